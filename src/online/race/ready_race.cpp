/*
 * Runs a race that the whole room joins. Joining is broadcast, so each client builds its own list
 * of racers; a `PlayerReady` call then starts the countdown once that list is as long as the
 * room's. Each client holds, places and releases the racers' vehicles itself.
 */
#include "online/race/ready_race.h"

#include "online/race/race_vehicles.h"
#include "platform/net/network_view.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

void OnlineRace2::Awake() {
    view = Owner().Get<NetworkView>();
    view->Bind("UpdateRaceList", this, &OnlineRace2::UpdateRaceList);
    view->Bind("PlayerReady", this, &OnlineRace2::PlayerReady);
    view->Bind("StartTheRace", this, &OnlineRace2::StartTheRace);
}

void OnlineRace2::Start() {
    joinRaceButton->onClick.Subscribe(this, [this] { OnJoinRace(); });
    readyButton->onClick.Subscribe(this, [this] { OnReady(); });
    readyButton->Owner().SetActive(false);
    raceUI->SetActive(false);
}

bool OnlineRace2::Listed(int actorNumber) const {
    return std::ranges::find(racePlayers, actorNumber, &RoomPlayer::actorNumber) != racePlayers.end();
}

void OnlineRace2::OnJoinRace() {
    const int local = The<Rooms>().LocalActor();
    if (Listed(local)) return;
    view->RPC("UpdateRaceList", RpcTarget::All, local);
    // The call above has already run here, so the list counts this player: alone he sees no ready
    // button, with a second racer he does.
    readyButton->Owner().SetActive(racePlayers.size() > 1);
}

void OnlineRace2::OnReady() { view->RPC("PlayerReady", RpcTarget::All, The<Rooms>().LocalActor()); }

void OnlineRace2::UpdateRaceList(int actorNumber) {
    // No sender means the call came from this client itself.
    const RoomPlayer* sender = view->Sender();
    const RoomPlayer* player = The<Rooms>().FindPlayer(actorNumber);
    // Each player joins for himself.
    if (!player || (sender && sender->actorNumber != actorNumber) || Listed(actorNumber)) return;
    racePlayers.push_back(*player);
    // Updates the button for those who joined earlier, when a later player makes the race
    // possible; players not on the list do not get it.
    if (Listed(The<Rooms>().LocalActor())) readyButton->Owner().SetActive(racePlayers.size() > 1);
}

void OnlineRace2::PlayerReady(int actorNumber) {
    const RoomPlayer* player = The<Rooms>().FindPlayer(actorNumber);
    if (!player) return;
    LogInfo("{} is ready", player->nickName);
    // A ready call that arrives during the countdown is ignored, since a second routine would move
    // the cars back to the start.
    if (racePlayers.size() != The<Rooms>().PlayerList().size() || countingDown) return;
    LogInfo("All players ready, starting the race...");
    HoldRacers(true);
    StartRoutine(StartRace());
}

void OnlineRace2::OnPlayerLeftRoom(const RoomPlayer& player) {
    std::erase_if(racePlayers, [&](const RoomPlayer& each) { return each.actorNumber == player.actorNumber; });
}

void OnlineRace2::HoldRacers(bool held) {
    // Racers whose vehicle is not present here are passed over.
    for (const RoomPlayer& racer : racePlayers)
        if (const Ref<Object> vehicle = VehicleOf(racer.actorNumber)) HoldVehicle(*vehicle, held);
}

Routine OnlineRace2::StartRace() {
    countingDown = true;
    // Start positions go by order in the list, up to the shorter of the two: with three racers and
    // two positions, the third is held where he stands.
    for (std::size_t place = 0; place < racePlayers.size() && place < startPositions.size(); ++place)
        if (const Ref<Object> vehicle = VehicleOf(racePlayers[place].actorNumber))
            PlaceVehicle(*vehicle, startPositions[place]);
    raceUI->SetActive(true);
    for (const char* count : {"3", "2", "1", "Go!"}) {
        countdownText->SetText(count);
        co_await Seconds{1};
    }
    raceUI->SetActive(false);
    // Comes after all four texts, so the cars are held for about four seconds, "Go!" included.
    HoldRacers(false);
    countingDown = false;
    view->RPC("StartTheRace", RpcTarget::All);
}
