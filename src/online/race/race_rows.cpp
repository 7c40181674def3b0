// The race panel's list of players, and the zone that shows the race button.

#include "online/race/online_race.h"
#include "online/race/race_vehicles.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/net/network_view.h"
#include "platform/physics/collider.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/driver/car_player.h"

namespace {

std::string ListedName(const RoomPlayer& player) {
    return player.nickName.empty() ? fmt::format("Player {}", player.actorNumber) : player.nickName;
}

// For the dropdown, whose options are filled with the label as it is. Rows take the plain
// `ListedName` instead, because `PlayerName::Check` escapes it and would otherwise do so a second
// time.
std::string ShownName(const RoomPlayer& player) { return EscapeRichText(ListedName(player)); }

std::string NumberedName(const RoomPlayer& player) { return fmt::format("Oyuncu {}", player.actorNumber); }

}  // namespace

void OnlineRace::FillDropdownWithNicknames() { FillDropdown(ShownName); }

void OnlineRace::FillDropdownWithNumbers() { FillDropdown(NumberedName); }

void OnlineRace::FillDropdown(std::string (*label)(const RoomPlayer&)) {
    if (!playerDropdown) return;
    const int value = playerDropdown->Value();
    // The old choice is turned into an actor number before the lists are cleared, since positions
    // shift. With actors 2, 5, 7 and 7 chosen, the value is 2; once 5 has left, 7 is found again
    // at 1. A value out of range gives 0, meaning no choice.
    const int chosen = value >= 0 && value < std::ssize(listedActors) ? listedActors[value] : 0;
    playerDropdown->options.clear();
    listedActors.clear();
    for (const RoomPlayer& player : The<Rooms>().PlayerList()) {
        playerDropdown->options.push_back(label(player));
        // Filled in step with the options, so that an option's position finds its player at the
        // next refill.
        listedActors.push_back(player.actorNumber);
    }
    // The choice stays with its player while others come and go, and never rests on this player while there is
    // someone to challenge: the list opens on the first other player.
    auto pick = std::ranges::find(listedActors, chosen);
    if (pick == listedActors.end() || chosen == Local())
        pick = std::ranges::find_if(listedActors, [&](int actor) { return actor != Local(); });
    // With nobody else in the room, or no players at all, the value falls back to 0.
    playerDropdown->SetValueQuietly(pick == listedActors.end() ? 0 : static_cast<int>(pick - listedActors.begin()));
}

void OnlineRace::OnPlayerEnteredRoom(const RoomPlayer&) {
    FillDropdownWithNumbers();
    FillDropdownWithNicknames();
    yapLa();
    if (RaceUnderWay()) Send("isRacerequests", raceFinished, isRaceRequestActive);
}

Routine OnlineRace::AddPlayerToUIWithDelay() {
    std::set<int> listed;
    for (const auto& [actor, row] : rows) listed.insert(actor);
    // A copy, because players may come and go while this routine waits between rows.
    const std::vector<RoomPlayer> players = The<Rooms>().PlayerList();
    for (const RoomPlayer& player : players) {
        // `rows` is asked again besides the snapshot: several runs of this routine can overlap,
        // one for each arrival or refresh, and another may have added the row during a wait.
        if (listed.contains(player.actorNumber) || rows.contains(player.actorNumber) || !content || !playerRow)
            continue;
        const Ref<Object> row = Instantiate("Racer " + std::to_string(player.actorNumber), playerRow, {}, content);
        // Entered before the first wait, so that an overlapping run sees the row and does not
        // build a second one.
        rows[player.actorNumber] = row;
        const Ref<PlayerName> named = row->Get<PlayerName>();
        named->Check(ListedName(player), nullptr);
        co_await Seconds{0.1f};
        // The player may have left during the pause, and `RemoveDepartedRows` then destroyed the
        // row.
        if (!row) continue;
        const Ref<Object> car = VehicleOf(player.actorNumber);
        // A missing car is no failure of the row: it stays without a picture until
        // `RefreshPlayers` tries again.
        if (!car)
            LogWarning("Geçersiz oyuncu indeksi: {}", player.actorNumber);
        else if (!car->Get<Car_Player>())
            LogWarning("Car_Player bileşeni bulunamadı: {}", player.actorNumber);
        else
            ShowCarPicture(player.actorNumber, *row);
    }
}

bool OnlineRace::ShowCarPicture(int actorNumber, Object& row) const {
    // The picture is that of the car this player owns, once his car has arrived.
    const Ref<Object> car = VehicleOf(actorNumber);
    const Ref<Car_Player> driver = car ? car->Get<Car_Player>() : nullptr;
    const Ref<PlayerName> named = row.Get<PlayerName>();
    if (!driver || !named || !named->carImage) return false;
    // A driver without an icon leaves the row's sprite as it was, and the result is still true.
    if (driver->arabaIconlar) named->carImage->sprite = *driver->arabaIconlar;
    named->carImage->color = kWhite;
    return true;
}

void OnlineRace::RefreshPlayers() {
    FillDropdownWithNicknames();
    // Rows that exist only need their picture brought up to date; `yapLa` then builds the missing
    // ones over the following moments.
    for (const auto& [actor, row] : rows)
        if (row) ShowCarPicture(actor, *row);
    yapLa();
}

void OnlineRace::RemoveDepartedRows() {
    std::erase_if(rows, [](const auto& entry) {
        const bool gone = !The<Rooms>().FindPlayer(entry.first);
        // The row's object is destroyed along with its map entry; dropping the entry alone would
        // leave the row on the panel.
        if (gone && entry.second) entry.second->Destroy();
        return gone;
    });
    // Also puts the names back after `OnPlayerLeftRoom` has filled the dropdown with numbers.
    FillDropdownWithNicknames();
}

void PlayerName::Check(std::string_view name, const Sprite* carImages) {
    // A null picture keeps the present one; new rows are made that way, before their car is looked
    // up.
    if (carImages && carImage) carImage->sprite = *carImages;
    if (playerName) playerName->SetText(EscapeRichText(name));
}

void ButonKontrol::Refresh(Collider& other) {
    const Ref<Solvar_CarControllerV3> vehicle =
        (sceneManager ? sceneManager : Solvar_SceneManager::Instance())->activePlayerVehicle;
    // Looked up through the parents, so a collider on a part of the car counts as the car.
    const Ref<NetworkView> entering = other.Owner().GetInParent<NetworkView>();
    // The collider must belong to the vehicle now being driven as well as to this client, so other
    // players' cars do not bring the button up.
    if (vehicle && entering && &entering->Owner() == &vehicle->Owner() && entering->IsMine())
        yarisButonu->SetActive(true);
}

void ButonKontrol::OnTriggerExit(Collider& other) {
    // Another car leaving hides nothing; the player's own shows it again at the next step if it is still inside.
    const Ref<NetworkView> leaving = other.Owner().GetInParent<NetworkView>();
    if (leaving && leaving->IsMine()) yarisButonu->SetActive(false);
}
