/*
 * Builds the online lobby on its own canvas and ties each widget to the lobby manager or the
 * nickname component, which sit on that same canvas object. AddLobbyScreen makes the components
 * first; the helpers then create the widgets, store them in the components' fields and point the
 * buttons at their methods. The manager outlives the garage that made it, so a later call finds it
 * through Solvar_NimbraManager::Instance, hooks the new garage's menu to the existing screens and
 * builds nothing. The chat's views can be lent to an online map, and GarageChat keeps the garage's
 * own set for taking it back.
 */
#include "content/online/lobby_screen.h"

#include "content/garage/garage.h"
#include "content/online/lobby_parts.h"
#include "content/screens/fields.h"
#include "content/screens/lists.h"
#include "online/lobby/lobby_manager.h"
#include "online/lobby/room_helpers.h"
#include "platform/net/network_view.h"
#include "platform/scene/loading.h"
#include "shell/main_menu.h"

namespace content {
namespace {

using namespace theme;

/// The lobby's own remote calls go through this scene view.
constexpr int kLobbyView = 1;
// The height is shared by both cards and the row that holds them; the width is the player card's
// alone.
constexpr float kCardWidth = 430, kCardHeight = 500;
/// Over the garage's screens, under the offers.
constexpr int kLobbyOrder = 10;
/// Beside the regions of the settings, in their order; the first is this computer's.
constexpr std::string_view kRegionIcons[] = {"computer", "public", "language", "travel_explore", "satellite_alt"};

// This field is names.nicks, saved by Kaydet. The name prompt has a field of its own,
// names.nickPanel, saved by saveName.
void AddNickname(View<> card, PlayerName_Save& names) {
    const View<StackLayout> row = AddRow(card);
    AddIcon(row, "badge", 30, kAccent);
    names.nicks = AddTextField(row, "Your name", 24).Flex().Named("nicks");
    AddIconButton(row, "check", Look::Primary).Calls("Kaydet", Ref<PlayerName_Save>(&names), &PlayerName_Save::Kaydet);
}

// Fills serverNames and serverSprites in step, so one index means the same region in both. The
// icon buttons pass the region's code to ChangeServer, not its index.
void AddRegions(View<> card, Solvar_NimbraManager& lobby) {
    const View<StackLayout> current = AddRow(card);
    lobby.serverIcon = AddIcon(current, kRegionIcons[0], 30, kAccent);
    lobby.currentServer = AddLabel(current, "").Flex();
    lobby.loadingServer = AddIcon(current, "sync", 30, kMuted).Named("loadingServer").Hidden();
    const View<StackLayout> choices = AddRow(card);
    for (int index = 0; const Region& region : The<Rooms>().Regions()) {
        // Regions beyond the icon list share the last icon: with five icons, a sixth region has
        // index 5, which is cut to 4. The index goes up here, so below this line it counts from 1.
        const std::string_view icon = kRegionIcons[std::min<std::size_t>(index++, std::size(kRegionIcons) - 1)];
        lobby.serverNames.push_back(region.code);
        lobby.serverSprites.emplace_back(icon);
        const auto button = AddIconButton(choices, icon)
                                .Calls("ChangeServer", Ref<Solvar_NimbraManager>(&lobby),
                                       &Solvar_NimbraManager::ChangeServer, region.code);
        // True for the first region only, as the index has already moved on. Its name fills the
        // label that was made blank above.
        if (index == 1) lobby.currentServer->SetSource(region.name);
        // A region without a code is told apart by its name instead, so its button does not end up
        // as "ChangeServer()".
        button.Owner().name = fmt::format("ChangeServer({})", region.code.empty() ? region.name : region.code);
    }
}

void AddCounters(View<> card, Solvar_NimbraManager& lobby) {
    // Gives back the label alone, blank for now, since the row and its icon are not touched again.
    const auto counter = [&](std::string_view icon, std::string_view name) {
        const View<StackLayout> row = AddRow(card, 34);
        AddIcon(row, icon, 26, kMuted);
        return AddLabel(row, "", kCaption, kMuted).Flex().Named(std::string(name));
    };
    lobby.totalOnlinePlayers = counter("group", "totalOnlinePlayers");
    lobby.totalRooms = counter("meeting_room", "totalRooms");
    lobby.region = counter("place", "region");
}

void AddStatus(View<> card, Solvar_NimbraManager& lobby) {
    const View<StackLayout> row = AddRow(card, 40);
    AddIcon(row, "wifi_tethering", 26, kGood);
    lobby.status = AddLabel(row, "", kBody).Flex().Named("status");
    lobby.informer = AddLabel(card, "", kCaption, kAccent).Named("informer");
}

/// The left card: who and where the player is.
void AddPlayerCard(View<> row, Solvar_NimbraManager& lobby, PlayerName_Save& names) {
    // The helpers append to the card in turn, so the order of these calls is the order of the rows
    // on it.
    const View<StackLayout> card = AddPanel(row, "Player card", kCardWidth, kCardHeight);
    AddNickname(card, names);
    AddRegions(card, lobby);
    AddCounters(card, lobby);
    AddStatus(card, lobby);
}

/// The right card: the rooms, or the room's chat once in one.
void AddRoomsCard(View<> row, Ref<Object> newRoom, Solvar_NimbraManager& lobby) {
    const View<StackLayout> rooms =
        AddPanel(row, "browseRoomsPanel", 0, kCardHeight).Flex();  // what the player card leaves
    lobby.browseRoomsPanel = rooms;
    const View<StackLayout> tools = AddRow(rooms);
    AddIcon(tools, "search", 30, kMuted);
    lobby.roomNameInput = AddTextField(tools, "Find a room", 24).Flex().Named("roomNameInput");
    // The click keeps its own copy of the dialog's reference, because the parameter is gone by the
    // time the button is pressed.
    lobby.createRoomButton =
        AddButton(tools, "New room", "add", Look::Primary).Width(190).Named("multiplayer_1").OnClick([newRoom] {
            newRoom->SetActive(true);
        });
    const auto list = AddScrollList(rooms);
    list.view.Flex();
    lobby.roomsContent = list.content;
    lobby.rectTransform = &list.content.GetRect();
    // Laid over the list's view rather than put in its content, so it is not one of the rows.
    lobby.noRoomsYet = AddLabel(list.view, "No rooms yet. Make one!", kBody, kMuted).Named("noRoomsYet").Cover();
    lobby.noRoomsYet->Get<Text>()->alignment = kCenter;
    // This stores the function, not a row: no row is built here.
    lobby.roomRow = BuildRoomRow;
}

/// The garage's place for the room's chat, which the lobby takes back from a map whenever a garage opens.
class GarageChat : public Component {
public:
    // Set once by AddChatCard and read again when a later garage opens.
    ChatViews views;
};

/// The room's chat, while in one.
void AddChatCard(View<> canvas, Solvar_NimbraManager& lobby) {
    const View<StackLayout> chat = AddPanel(canvas, "chatLinesPanel", 440, 360).Dock(kMiddleRight).Hidden();
    lobby.chatLinesPanel = chat;
    const View<StackLayout> lines = AddColumn(chat);
    lines.Flex();
    // Flex gives the column the card's spare height. Fitted to its lines instead, it would have no
    // room left for the bottom alignment to act on.
    lines->fitHeight = false;
    lines->alignment = kBottomLeft;  // the newest line sits over the field
    lobby.chatLinesContent = lines;
    lobby.chatLine = BuildChatLine;
    lobby.chat_Text = AddLabel(chat, "", kCaption, kMuted).Named("chat_Text");
    const View<StackLayout> send = AddRow(chat);
    const View<InputField> input = AddTextField(send, "Say something", 120).Flex().Named("chatInput");
    // The manager is looked up at the moment of the click, and without one the press does nothing.
    // Chat gets the field itself, not just its text.
    AddIconButton(send, "send", Look::Primary).Named("Chat").OnClick([input = Ref<InputField>(input)] {
        if (Solvar_NimbraManager::Instance) Solvar_NimbraManager::Instance->Chat(*input);
    });
    lobby.exitRoomButton = AddButton(chat, "Leave room", "logout", Look::Danger)
                               .Calls("ExitRoom", Ref<Solvar_NimbraManager>(&lobby), &Solvar_NimbraManager::ExitRoom)
                               .Hidden();
    // Filled by position, so the order must follow ChatViews: panel, lines, newest, leave.
    canvas.Owner().Add<GarageChat>()->views = {chat, lines, lobby.chat_Text, lobby.exitRoomButton};
}

// Needs lobby.bg to be set already: the Reconnect click copies that reference when the button is
// made, not when it is pressed.
void AddConnectionWarning(View<> parent, Solvar_NimbraManager& lobby) {
    const Dialog warning = AddClosableDialog(parent, "uyarıPanel", "Connection lost", 480);
    lobby.uyarıPanel = warning.root;
    AddParagraph(warning.body, "The game server does not answer. Check your connection and try again.");
    // Back online, the player picks a room again: the online page opens with the lobby.
    AddButton(warning.body, "Reconnect", "refresh", Look::Primary)
        .Calls("RefreshOnlinePlayers", Ref<Solvar_NimbraManager>(&lobby), &Solvar_NimbraManager::RefreshOnlinePlayers)
        .OnClick([page = lobby.bg] { page->SetActive(true); });
}

void AddKickedNotice(View<> parent, Solvar_NimbraManager& lobby) {
    const Dialog notice = AddDialog(parent, "kickedPanel", "Removed from the room", 480);
    lobby.kickedPanel = notice.root;
    AddParagraph(notice.body, "The room's owner removed you. Any other room is open to you, and this one too.");
    // The click holds the root by its own reference, as the local dialog ends with this function.
    AddButton(notice.body, "OK", "check", Look::Primary)
        .Named("CloseKicked")
        .OnClick([root = Ref<Object>(notice.root)] { root->SetActive(false); });
}

void AddNamePrompt(View<> parent, PlayerName_Save& names) {
    const Dialog prompt = AddDialog(parent, "nickPanel_Panel", "What shall we call you?", 480);
    names.panel = prompt.root;
    // Switched on from the start, yet seen only while the online page around it is shown.
    prompt.root.Owner().SetActive(true);
    names.nickPanel = AddTextField(prompt.body, "Your name", 24).Named("nickPanel");
    // The check runs on each change of the text. The captured component sits on the canvas that
    // also holds this field.
    names.nickPanel->onValueChanged.Subscribe(&names, [&names](const std::string&) { names.isim_denetle(); });
    names.saveNameButton = AddButton(prompt.body, "Save", "check", Look::Primary).Named("saveName").OnClick([&names] {
        names.saveName();
        names.panel->SetActive(false);
    });
}

}  // namespace

// The order of the steps matters: the components come before the helpers that write to them,
// lobby.bg before the connection warning that copies it, and the new room dialog before the card
// whose button opens it.
void AddLobbyScreen(const Garage& garage) {
    // The lobby lives on from the first garage, with its screens: a later garage opens that one.
    if (const Ref<Solvar_NimbraManager> living = Solvar_NimbraManager::Instance) {
        garage.menu->nimbraManager = living;
        garage.menu->multiplayerPanel = living->bg;
        // Found by name, because the manager keeps no reference to the dialog here; the dialog's
        // object must go on being called "multi".
        garage.menu->multi = living->Owner().Find("multi");
        if (const Ref<GarageChat> chat = living->Owner().Get<GarageChat>()) LendChat(chat->views);
        return;
    }
    const View<> canvas = AddCanvas("Lobby", kLobbyOrder);
    Object& office = canvas.Owner();
    office.Add<NetworkView>()->SetSceneViewId(kLobbyView);
    Solvar_NimbraManager& lobby = *office.Add<Solvar_NimbraManager>();
    lobby.nimbraObje = &office;
    garage.menu->nimbraManager = &lobby;
    PlayerName_Save& names = *office.Add<PlayerName_Save>();

    const Dialog page = AddClosableDialog(canvas, "multiplayerPanel", "Online", 1120);
    // The menu and the manager share one page object, so either can show or hide it.
    garage.menu->multiplayerPanel = lobby.bg = page.root;
    // Closing the online page leaves the lobby: its room list is not needed until the page opens again.
    View<Button>(page.root.Owner().Find("Close")->Get<Button>())
        .Calls("ExitLobby", Ref<Solvar_NimbraManager>(&lobby), &Solvar_NimbraManager::ExitLobby);
    const View<StackLayout> row = AddRow(page.body, kCardHeight);
    row->alignment = kTopLeft;
    row->spacing = kMargin;
    // Inside the page, so that it goes with the page once in a room.
    const Ref<Object> newRoom = garage.menu->multi = AddNewRoomDialog(page.root, lobby);
    AddPlayerCard(row, lobby, names);
    AddRoomsCard(row, newRoom, lobby);
    // The chat, the warning and the notice hang on the canvas, so they can show while the online
    // page is closed. The name prompt goes inside the page and closes with it.
    AddChatCard(canvas, lobby);
    AddConnectionWarning(canvas, lobby);
    AddKickedNotice(canvas, lobby);
    AddNamePrompt(page.root, names);
}

}  // namespace content
