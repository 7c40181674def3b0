/*
 * Carries a one-against-one challenge from the offer to the moment the cars are let go. Offers,
 * acceptance and withdrawal travel as remote calls to everyone, the sender included, so each
 * client keeps its own copy of the match and checks later calls against it. An accepted offer
 * makes the two racers' clients each run the countdown routine, which holds that client's car,
 * places it and releases it. From then on the finish trigger and the reports decide the rest, and
 * their handlers may stop the countdown early.
 */
#include "online/race/online_race.h"

#include "online/race/race_vehicles.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/net/network_view.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "world/motorbike/bike_control.h"

void OnlineRace::Awake() {
    // Handlers are found by these strings, so each must match the name given to `Send`, and the
    // parameters must match its arguments.
    view = Owner().Get<NetworkView>();
    view->Bind("SendRaceRequest", this, &OnlineRace::SendRaceRequest);
    view->Bind("SetRaceFinished", this, &OnlineRace::SetRaceFinished);
    view->Bind("StartRace", this, &OnlineRace::StartRace);
    view->Bind("iptalButons", this, &OnlineRace::iptalButons);
    view->Bind("SetYariObjelerActive", this, &OnlineRace::SetYariObjelerActive);
    view->Bind("OnRaceFinished", this, &OnlineRace::OnRaceFinished);
    view->Bind("OnRaceFinishedAyrilan", this, &OnlineRace::OnRaceFinishedAyrilan);
    view->Bind("isRacerequests", this, &OnlineRace::isRacerequests);
    view->Bind("TeklifAt", this, &OnlineRace::TeklifAt);
    view->Bind("TeklifGeriCek", this, &OnlineRace::TeklifGeriCek);
    if (!sceneManager) sceneManager = Solvar_SceneManager::Instance();
}

void OnlineRace::Start() {
    FillDropdownWithNicknames();
    yapLa();
}

bool OnlineRace::RaceUnderWay() const {
    // Counts whatever the departure handler would have to undo, such as a visible button or a car
    // still held, and not just a running match.
    return !raceFinished || isRaceRequestActive || match.running || !match.offers.empty() || waitingForOffer ||
           heldAtStart || starting.Running() || (iptalButon && iptalButon->ActiveSelf()) ||
           (kabulButon && kabulButon->ActiveSelf());
}

int OnlineRace::SenderActor() const {
    const RoomPlayer* sender = view->Sender();
    return sender ? sender->actorNumber : Local();
}

void OnlineRace::Update() { UpdateButtons(); }

void OnlineRace::UpdateButtons() {
    // Tells why the offer is not open, to players who came in during a race as well.
    if (YarisVar) YarisVar->SetActive(!raceFinished);
    const Ref<Solvar_CarControllerV3> vehicle = sceneManager->activePlayerVehicle;
    // Without a vehicle both buttons keep the state they last had.
    if (!vehicle) return;
    if (teklifButton) teklifButton->interactable = raceFinished && vehicle->speed < 1;
    const Ref<BikeControl> bike = vehicle->Owner().Get<BikeControl>();
    const float speed = bike ? bike->speed : vehicle->speed;
    // A speed of exactly 1 leaves the button as it was: 0.5 enables it, 3 disables it.
    if (kabuluton && speed != 1) kabuluton->interactable = speed < 1;
}

// Gives the place in the room's present list, not the actor number: with actors 2, 5 and 7 in the
// room, id 5 gives 1. The place can change when someone leaves.
int OnlineRace::GetPlayerIndexById(int playerId) const {
    const auto& players = The<Rooms>().PlayerList();
    const auto found = std::ranges::find(players, playerId, &RoomPlayer::actorNumber);
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

int OnlineRace::ChosenActor() const {
    const auto& players = The<Rooms>().PlayerList();
    const int chosen = playerDropdown ? playerDropdown->Value() : -1;
    return chosen >= 0 && chosen < std::ssize(players) ? players[chosen].actorNumber : 0;
}

bool OnlineRace::OnRaceRequestButtonPressed() {
    const int target = ChosenActor();
    // Worked out before anything is sent, because `SetRaceFinished` also runs here at once and
    // clears `raceFinished`.
    const bool offered = raceFinished && target != 0;
    if (offered && target == Local()) {
        LogInfo("Kendinize yarış teklifi atamazsınız!");
        return false;
    }
    if (offered) {
        LogInfo("Yarış teklifi gönderiliyor: Hedef Oyuncu ID: {}", target);
        Send("SendRaceRequest", target, Local());
    }
    Send("SetRaceFinished", false);
    return offered;
}

void OnlineRace::kontrolKapa() {
    const Ref<Solvar_CarControllerV3> vehicle = sceneManager->activePlayerVehicle;
    if (!vehicle) return;
    // This runs `TeklifAt` here before it returns, so the test of `isRaceRequestActive` below
    // already sees its effect.
    Send("TeklifAt", true);
    // The car waits only beside the bar that withdraws the offer, so that the player can always let it go.
    const int chosen = ChosenActor();
    if (!isRaceRequestActive || chosen == 0 || chosen == Local() || !iptalButon) return;
    waitingForOffer = vehicle->Owner().Get<Rigidbody>();
    if (waitingForOffer) waitingForOffer->isKinematic = true;
    ShowWithdraw(true);
}

// Showing the bar leaves the car alone; hiding it also unfreezes the car. The reference is dropped
// afterwards, so hiding twice cannot release a car that something else has since taken hold of.
void OnlineRace::ShowWithdraw(bool shown) {
    if (iptalButon) iptalButon->SetActive(shown);
    if (shown || !waitingForOffer) return;
    waitingForOffer->isKinematic = false;
    waitingForOffer = nullptr;
}

void OnlineRace::kontrolAc() {
    const Ref<Solvar_CarControllerV3> vehicle = sceneManager->activePlayerVehicle;
    if (!vehicle) return;
    if (const Ref<Rigidbody> body = vehicle->Owner().Get<Rigidbody>()) body->isKinematic = false;
    Send("TeklifGeriCek", false);
}

void OnlineRace::AcceptRaceRequest() {
    if (!isRaceRequestActive) return;
    isRaceRequestActive = false;
    Send("SetRaceFinished", false);
    if (kabulButon) kabulButon->SetActive(false);
    // The accepting player goes first and the offerer second, since `StartRace` looks the offer up
    // by its target. If 2 challenged 5, the offers hold 5 -> 2: (5, 2) starts the race, while (2,
    // 5) finds no entry for 2 and is ignored.
    Send("StartRace", Local(), raceSenderId);
}

void OnlineRace::ResetRaceState() { player1Finished = player2Finished = isRaceRequestActive = false; }

void OnlineRace::SendRaceRequest(int targetPlayerId, int senderId) {
    if (SenderActor() != senderId || match.running) return;
    // Bystanders store the offer too, as they need it to check `StartRace`. A later offer to the
    // same target replaces the earlier one, and `raceSenderId` below follows it.
    match.offers[targetPlayerId] = senderId;
    if (Local() != targetPlayerId) return;
    LogInfo("Yarış isteği alındı. Gönderen ID: {}", senderId);
    raceSenderId = senderId;
    isRaceRequestActive = true;
    if (kabulButon) kabulButon->SetActive(true);
}

void OnlineRace::StartRace(int player1ActorNumber, int player2ActorNumber) {
    // Only the target of an offer that waits can start it, and only against its offerer.
    const auto offer = match.offers.find(player1ActorNumber);
    if (SenderActor() != player1ActorNumber || offer == match.offers.end() || offer->second != player2ActorNumber ||
        match.running)
        return;
    // Replaces the whole match, which drops all other waiting offers and old reports. It happens
    // before the bystanders return, so that they too refuse new offers while the race runs and can
    // check the racers' reports.
    match = {.first = player1ActorNumber, .second = player2ActorNumber, .running = true};
    if (Local() != player1ActorNumber && Local() != player2ActorNumber) return;
    raceSenderId = Local() == player1ActorNumber ? player2ActorNumber : player1ActorNumber;
    player1Finished = player2Finished = false;
    waitingForOffer = nullptr;  // the start holds the car from here
    starting = StartRoutine(SpawnPlayersAndStartCountdown(player1ActorNumber, player2ActorNumber));
}

void OnlineRace::iptalButons(bool geriCek) { ShowWithdraw(geriCek); }

Routine OnlineRace::SpawnPlayersAndStartCountdown(int first, int second) {
    // On the racers' clients `waitingForOffer` is already empty, so this hides the bar without
    // unfreezing the car. A third player whose own offer was waiting gets his car back through it.
    Send("iptalButons", false);
    heldAtStart = sceneManager->activePlayerVehicle ? &sceneManager->activePlayerVehicle->Owner() : nullptr;
    if (heldAtStart) HoldVehicle(*heldAtStart, true);
    co_await Seconds{1.5f};
    SpawnPlayer();
    co_await NextFrame{};
    // Comes after the move to the start, so this client does not turn on the finish trigger before
    // its own car has been placed. The call is accepted because its sender is one of the two
    // racers.
    Send("SetYariObjelerActive", true, first, second);
    for (int count = 3; count > 0; --count) {
        countdownText->SetText(fmt::format("YARIŞ BAŞLAMASINA {}", count));
        co_await Seconds{1};
    }
    countdownText->SetText("GAZLAA!");
    co_await Seconds{1};
    countdownText->SetText("");
    LogInfo("Yarış başladı!");
    if (kabulButon) kabulButon->SetActive(false);
    // The car has been held for about 5.5 seconds by now: 1.5 before the placing, 3 of counting
    // and 1 for the last text.
    LetGoAtStart();
}

void OnlineRace::LetGoAtStart() {
    if (heldAtStart) HoldVehicle(*heldAtStart, false);  // also lets go of an offerer's frozen car
    heldAtStart = nullptr;
}

// Stopping the routine skips its remaining steps, so its text and its hold on the car are undone
// by hand. If the opponent leaves at "2", the number would otherwise stay on screen and the car
// stay frozen. Once the countdown is over this does nothing.
void OnlineRace::CallOffStart() {
    if (!starting.Running()) return;
    starting.Stop();
    countdownText->SetText("");
    LetGoAtStart();
}

void OnlineRace::SpawnPlayer() {
    const int index = GetPlayerIndexById(Local());
    const Ref<Solvar_CarControllerV3> vehicle = sceneManager->activePlayerVehicle;
    // Spawn points go by place in the room, not by role in the race, so the list needs one for
    // every place: the third player of the room uses index 2. Without one the car stays where it
    // is and the countdown goes on.
    if (index < 0 || index >= std::ssize(spawnPoints) || !vehicle) {
        LogError("Geçerli bir spawn noktası bulunamadı!");
        return;
    }
    PlaceVehicle(vehicle->Owner(), spawnPoints[index]);
    const Vec3 at = spawnPoints[index].position;
    LogInfo("Oyuncu spawn edildi: {} pozisyon: ({:.2f}, {:.2f}, {:.2f})", Local(), at.x, at.y, at.z);
}

// The second argument is not read, but it belongs to the call's signature; the request flag is set
// to the opposite of the first.
void OnlineRace::isRacerequests(bool geriCek, bool) {
    raceFinished = geriCek;
    isRaceRequestActive = !geriCek;
}

void OnlineRace::TeklifAt(bool geriCek) {
    // The choice compared is that of the client running this, not the sender's.
    if (ChosenActor() != Local()) isRaceRequestActive = geriCek;
}

void OnlineRace::TeklifGeriCek(bool geriCek) {
    isRaceRequestActive = geriCek;
    if (kabulButon) kabulButon->SetActive(geriCek);
    ShowWithdraw(geriCek);
    const int offerer = SenderActor();
    // Offers are keyed by target, so the offerer's are found by value: with 5 -> 2 and 7 -> 3, a
    // withdrawal by 2 leaves 7 -> 3.
    if (!match.running) std::erase_if(match.offers, [&](const auto& offer) { return offer.second == offerer; });
    raceFinished = true;  // every client runs this, so none needs telling
}
