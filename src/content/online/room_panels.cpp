#include "content/online/room_panels.h"

#include "content/online/lobby_parts.h"
#include "content/screens/fields.h"
#include "content/screens/lists.h"
#include "online/lobby/lobby_manager.h"
#include "online/lobby/room_helpers.h"
#include "online/lobby/room_panel.h"
#include "platform/net/network_view.h"

namespace content {
namespace {

using namespace theme;

constexpr int kChatView = 2;  ///< the scene view of the map's chat
constexpr int kSlots = 10;    ///< the largest room

/// The map's own chat: its history, a field and the send button.
View<> AddMapChat(View<> panel, ChatManager& chat) {
    const View<StackLayout> page = AddColumn(panel, 0);
    page.Flex();
    page->fitHeight = false;
    const auto history = AddScrollList(page);
    history.view.Flex();
    chat.chatScrollRect = history.view;
    chat.chatDisplay = AddParagraph(history.content, "").Named("chatDisplay");
    chat.chatDisplay->color = kInk;
    const View<StackLayout> send = AddRow(page);
    chat.chatInput = AddTextField(send, "Say something", 120).Flex().Named("chatInput");
    AddIconButton(send, "send", Look::Primary)
        .Calls("SendChatMessage", Ref<ChatManager>(&chat), &ChatManager::SendChatMessage);
    return page;
}

/// The lobby's chat, which its manager fills while in a room: the newest lines over a field and the send button.
View<> AddLobbyChat(View<> panel, ChatViews& views) {
    const View<StackLayout> page = AddColumn(panel, 0);
    page.Flex();
    page->fitHeight = false;
    const View<StackLayout> room = AddColumn(page, 0);
    room.Flex();
    room->fitHeight = false;
    const View<StackLayout> lines = AddColumn(room, 0);
    lines.Flex();
    lines->fitHeight = false;
    lines->alignment = kBottomLeft;  // the newest line sits over the field
    const View<StackLayout> send = AddRow(room);
    const View<InputField> input = AddTextField(send, "Say something", 120).Flex().Named("lobbyChatInput");
    AddIconButton(send, "send", Look::Primary).Named("Chat").OnClick([input = Ref<InputField>(input)] {
        if (Solvar_NimbraManager::Instance) Solvar_NimbraManager::Instance->Chat(*input);
    });
    views.panel = room;
    views.lines = lines;
    return page;
}

/// Beside the chat button, the newest line of each chat; under it, the two chats on tabs.
Ref<ChatManager> AddChat(View<> parent, ChatViews& lobby) {
    const View<> corner = AddColumn(parent, 460);
    corner.Owner().name = "Chat";
    const Ref<ChatManager> chat = corner.Owner().Add<ChatManager>();
    corner.Owner().Add<NetworkView>()->SetSceneViewId(kChatView);
    const View<StackLayout> top = AddRow(corner);
    const View<StackLayout> panel = AddPanel(corner, "chatPanel", 460, 300).Hidden();
    AddIconButton(top, "chat", Look::Secondary).Named("ToggleChat").OnClick([panel = Ref<Object>(panel)] {
        panel->SetActive(!panel->ActiveSelf());
    });
    const View<StackLayout> newest = AddColumn(top, 0);
    newest.Flex();
    newest->spacing = 0;
    chat->chatUst = AddLabel(newest, "", kCaption).Named("chatUst");
    lobby.newest = AddLabel(newest, "", kCaption).Named("chat_Text");
    const View<> tabs = AddColumn(panel, 0);
    AddTabs(tabs, {{"Map chat", AddMapChat(panel, *chat)}, {"Lobby chat", AddLobbyChat(panel, lobby)}});
    return chat;
}

/// Fills the players' dialog. Its component sits on `host`, which is always shown, so that it looks for the way home
/// whether or not the dialog was ever opened.
Ref<OdadanAtma> AddPlayers(const Dialog& dialog, Object& host) {
    const Ref<Object> root = dialog.root;
    AddIconButton(dialog.body, "close").Dock(kTopRight, 14).Named("Close").OnClick([root] { root->SetActive(false); });
    const Ref<OdadanAtma> players = host.Add<OdadanAtma>();
    const View<GridLayout> slots = AddView<GridLayout>(dialog.body, "Slots", {472, 5 * (kTouch + kGap)});
    slots->cellSize = {230, kTouch};
    slots->spacing = kGap;
    for (int slot = 0; slot < kSlots; ++slot) {
        const View<StackLayout> row = AddRow(slots);
        players->oyuncuWifi_Iconlar.push_back(AddIcon(row, "wifi", 24));
        players->oyuncuİsimler.push_back(AddLabel(row, "", kCaption).Flex());
        players->kickButtons.push_back(
            AddIconButton(row, "person_remove", Look::Danger).Calls("OdadanAt", players, &OdadanAtma::OdadanAt, slot));
    }
    return players;
}

/// Asks before the player leaves: coming back costs a trip's ticket. Out of the room is out of the map, so leaving
/// goes straight back to the garage.
View<Button> AddLeave(View<> canvas, View<> bar, const RoomPanels& panels) {
    const Dialog ask = AddDialog(canvas, "Leave room", "Leave the room?", 480);
    const Ref<Object> root = ask.root;
    AddParagraph(ask.body, "Your car leaves the room with you. Coming back takes a ticket.");
    const View<StackLayout> answers = AddRow(ask.body);
    AddButton(answers, "Stay").Flex().Named("Stay").OnClick([root] { root->SetActive(false); });
    AddButton(answers, "Leave", "logout", Look::Danger)
        .Flex()
        .OnClick([] {  // out of the room first, so that the others see the player go at once
            if (Solvar_NimbraManager::Instance) Solvar_NimbraManager::Instance->ExitRoom();
        })
        .Calls("anamenu", panels.leave, &setting::anamenu)
        .OnClick([players = panels.players] { players->Denetle(); });
    return AddIconButton(bar, "logout", Look::Danger).Named("Leave").OnClick([root] {
        root->SetSiblingIndex(std::numeric_limits<int>::max());
        root->SetActive(true);
    });
}

/// Below the drawer and the answers to a race.
Ref<internet_Checker> AddReachability(View<> canvas) {
    const View<StackLayout> banner =
        AddRow(canvas, 52).Width(420).At(kTopCenter, {0, -176}).Named("uyariPaneli").Hidden();
    banner->padding = Edges::Sides(18, 0);
    AddFace(banner, kDanger.WithAlpha(0.9f), kControlRadius);
    AddIcon(banner, "wifi_off", 28);
    AddLabel(banner, "No network. Online play waits for it.", kCaption).Flex();
    const Ref<internet_Checker> checker = canvas.Owner().Add<internet_Checker>();
    checker->uyariPaneli = banner;
    return checker;
}

}  // namespace

RoomPanels AddRoomPanels(View<> canvas, Ref<Solvar_SceneManager> sceneManager, Ref<AddressSceneLoader> loader) {
    // Down the side of the small map, clear of the drawer that slides from the top and of the top right actions.
    const View<StackLayout> bar = AddColumn(canvas, 460).At(kTopLeft, {200, -28});
    bar->stretch = false;
    const View<Button> people = AddIconButton(bar, "group").Named("Players");
    const Dialog players = AddDialog(canvas, "OdadanAtma", "Players", 520);
    RoomPanels panels{.players = AddPlayers(players, bar.Owner())};
    people.OnClick([root = Ref<Object>(players.root)] {
        root->SetSiblingIndex(std::numeric_limits<int>::max());  // over whatever the map added later
        root->SetActive(true);
    });
    panels.leave = bar.Owner().Add<setting>();
    ChatViews lobby{.leave = AddLeave(canvas, bar, panels)};
    panels.chat = AddChat(bar, lobby);
    LendChat(lobby);
    panels.players->sceneManager = sceneManager;
    panels.players->addresScene = loader;
    panels.players->setting = panels.leave;
    panels.reachability = AddReachability(canvas);
    return panels;
}

}  // namespace content
