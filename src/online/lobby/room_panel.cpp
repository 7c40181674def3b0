/*
 * Shows the room's players with their kick buttons, and returns the player to the garage once his
 * vehicle or room is lost. The slots are drawn from the lobby manager's playersInRoom, and a
 * button's index goes back to the manager as an index into that same list. Update remembers
 * whether a vehicle and a room have been present, and a repeating check compares that with the
 * present state. On a loss the connection is closed through anamenu before the garage is loaded.
 */
#include "online/lobby/room_panel.h"

#include "online/lobby/lobby_manager.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/loading/scene_loading.h"

namespace {

constexpr std::string_view kGarageAddress = "Assets/Sahneler/Garage.vornu";
constexpr Color kNobody{1, 0, 0, 1};
constexpr Color kSomebody{0, 1, 0, 1};

}  // namespace

void OdadanAtma::Awake() {
    _odadanAtma = this;
    InvokeRepeating([this] { Denetle(); }, 1, 2);
}

void OdadanAtma::ListeGuncelle() {
    // Stands in for the list when there is no manager, so every slot is drawn as empty; it must
    // live as long as the reference taken below.
    const std::vector<RoomPlayer> none;
    const auto& players = Solvar_NimbraManager::Instance ? Solvar_NimbraManager::Instance->playersInRoom : none;
    const bool master = The<Rooms>().IsMasterClient();
    // With 3 players and 8 slots, slots 0 to 2 show names and the rest read as empty; players
    // beyond the last slot are not shown. The icon and button lists may be shorter than the name
    // list.
    for (std::size_t slot = 0; slot < oyuncuİsimler.size(); ++slot) {
        const RoomPlayer* player = slot < players.size() ? &players[slot] : nullptr;
        oyuncuİsimler[slot]->SetText(player ? EscapeRichText(player->nickName) : "OYUNCU YOK");
        if (slot < oyuncuWifi_Iconlar.size()) oyuncuWifi_Iconlar[slot]->color = player ? kSomebody : kNobody;
        // Only the room's master can use a button, and not the one on his own slot.
        if (slot < kickButtons.size()) kickButtons[slot]->interactable = master && player && !player->isLocal;
    }
}

void OdadanAtma::OdadanAt(int index) {
    if (Solvar_NimbraManager::Instance) Solvar_NimbraManager::Instance->KickSelectedPlayer(index);
    ListeGuncelle();
}

bool OdadanAtma::Driving() {
    if (!sceneManager) sceneManager = Solvar_SceneManager::Instance();
    return sceneManager->activePlayerVehicle.Get() != nullptr;
}

void OdadanAtma::Update() {
    // These flags are only ever set here, so a vehicle lost later still counts as having been
    // there.
    hadVehicle |= Driving();
    hadRoom |= The<Rooms>().InRoom();
}

void OdadanAtma::Denetle() {
    // A vehicle or a room that is still on its way is not a kick.
    if (!addresScene || !((hadVehicle && !Driving()) || (hadRoom && !The<Rooms>().InRoom()))) return;
    if (setting) setting->anamenu();
    addresScene->LoadScene(std::string(kGarageAddress));
    // The check goes on repeating; the empty reference makes it return at its first test.
    addresScene = nullptr;  // one load is enough
}

void setting::Start() {
    Invoke([this] { FindLobby(); }, 1);
}

void setting::FindLobby() {
    if (!nimbra && Solvar_NimbraManager::Instance) nimbra = Solvar_NimbraManager::Instance->nimbraObje;
}

void setting::anamenu() {
    // Start delays its own lookup by a second, so it is made again here; a reference already found
    // is kept.
    FindLobby();  // a player may leave within the first second
    // Without the lobby's object the method stops here, and the connection stays open.
    if (!nimbra) return;
    nimbra->Destroy();
    The<Rooms>().Disconnect();
}
