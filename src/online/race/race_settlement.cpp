// The end of a challenge: the finish, the two racers' reports, the money, and players who leave.

#include "garage/wallet/wallet.h"
#include "online/race/online_race.h"
#include "platform/net/network_view.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"

void OnlineRace::OnTriggerEnter(Collider& other) {
    const Ref<NetworkView> car = other.Owner().GetInParent<NetworkView>();
    if (!car || car->Owner().tag != "FM" || !match.running || (player1Finished && player2Finished)) return;
    const int actor = car->OwnerActor();
    if (!player1Finished && actor == raceSenderId) {
        player1Finished = true;
        if (!player2Finished) Send("OnRaceFinished", raceSenderId, Local());
    } else if (actor == Local() && !player2Finished) {
        player2Finished = true;
        if (!player1Finished) Send("OnRaceFinished", Local(), raceSenderId);
    }
}

void OnlineRace::OnRaceFinished(int winnerId, int loserId) {
    if (winnerId == loserId) {
        LogWarning("Kazanan ve kaybeden aynı oyuncu olamaz!");
        return;
    }
    // A report counts once from each of the two racers, and names them both.
    const int sender = SenderActor();
    const bool named = std::set{winnerId, loserId} == std::set{match.first, match.second};
    if (!match.Races(sender) || !named || !match.reported.insert(sender).second) return;
    Settle(winnerId, loserId);
    // A racer goes on watching the finish until it has reported itself, so that both reports arrive.
    if (sender == Local()) player1Finished = player2Finished = true;
    if (sender == Local()) ShowFinish(false);
    if (match.reported.size() == 2) EndRace();
}

void OnlineRace::Settle(int winnerId, int loserId) {
    if (Local() == winnerId) {
        tmoney->ChangeMoney(kStake);
        LogInfo("Player {} yarışı kazandı ve 5555 para kazandı!", winnerId);
        raceResultText->SetText("+250 Kazandın!");
    } else if (Local() == loserId) {
        tmoney->ChangeMoney(-kStake);
        LogInfo("Player {} yarışı kaybetti ve 5555 para kaybetti!", loserId);
        raceResultText->SetText("-250 Kaybettin!");
    }
    if (raceResultPanel) raceResultPanel->SetActive(true);
    StartRoutine(HideResult());
}

void OnlineRace::EndRace() {
    // To everyone: a player who came in during the race follows none, and learns from this that it is over.
    Send("SetRaceFinished", true);
    CallOffStart();
    ShowRaceObjects(false);
    match = {};
    ResetRaceState();
}

void OnlineRace::OnRaceFinishedAyrilan(int winnerId, int loserId) {
    if (Local() == winnerId) LogInfo("Player {} yarışı kazandı ve 5555 para kazandı!", winnerId);
    if (Local() == loserId) LogInfo("Player {} yarışı kaybetti ve 5555 para kaybetti!", loserId);
    raceFinished = true;
    CallOffStart();
    ShowRaceObjects(false);
    if (kabulButon) kabulButon->SetActive(false);
    ShowWithdraw(false);
    match = {};
    ResetRaceState();
    StartRoutine(HideResult());
}

void OnlineRace::SetYariObjelerActive(bool active, int player1Id, int player2Id) {
    const int sender = SenderActor();
    if ((Local() == player1Id || Local() == player2Id) && (sender == player1Id || sender == player2Id))
        ShowRaceObjects(active);
}

void OnlineRace::ShowRaceObjects(bool shown) {
    if (yariObjeler) yariObjeler->SetActive(shown);
    ShowFinish(shown);
}

void OnlineRace::ShowFinish(bool shown) {
    if (finishRender) finishRender->SetEnabled(shown);
    if (const Ref<Collider> trigger = Owner().Get<Collider>()) trigger->SetEnabled(shown);
}

void OnlineRace::OnPlayerLeftRoom(const RoomPlayer& player) {
    FillDropdownWithNumbers();
    // Whoever leaves, a race or an offer that was under way ends without money.
    if (RaceUnderWay()) Send("OnRaceFinishedAyrilan", Local(), raceSenderId);
    RemoveDepartedRows();
    LogInfo("Ayrılan oyuncu ID: {}", player.actorNumber);
}

Routine OnlineRace::HideResult() {
    co_await Seconds{3};
    if (raceResultPanel) raceResultPanel->SetActive(false);
}
