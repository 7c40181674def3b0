/*
 * Serves the map's chat, the network warning and the player's nickname. A chat text leaves
 * SendChatMessage as a remote call and is shown only when ReceiveChatMessage handles that call,
 * after SpeakerName has settled whose name stands before it. The network check runs by itself on a
 * timer and switches one panel. For the nickname, IsName guards both ways of saving; Save then
 * writes the preference first, and UpdateName copies it back into both fields.
 */
#include "online/lobby/room_helpers.h"

#include <fmt/ranges.h>

#include "platform/net/network_view.h"
#include "platform/net/rooms.h"
#include "platform/services/reachability.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace {

constexpr std::string_view kLanguageKey = "mevcut_Dil";  // the language manager's

}  // namespace

std::optional<std::string> SpeakerName(const NetworkView& view, std::string named) {
    const RoomPlayer* sender = view.Sender();
    if (!sender) return named;
    // The room's list outranks the name in the call: if the call says "Ada" and the room lists
    // that sender as "Can", the line shows "Can".
    if (const RoomPlayer* listed = The<Rooms>().FindPlayer(sender->actorNumber)) return listed->nickName;
    LogWarning("A chat line from player {}, who is not in the room, was dropped", sender->actorNumber);
    return std::nullopt;
}

void ChatManager::Awake() {
    if (chatDisplay) chatDisplay->SetText("");
    view = Owner().Get<NetworkView>();
    view->Bind("ReceiveChatMessage", this, &ChatManager::ReceiveChatMessage);
}

void ChatManager::SendChatMessage() {
    if (chatInput->GetText().empty()) return;
    view->RPC("ReceiveChatMessage", RpcTarget::All, The<Rooms>().NickName(), chatInput->GetText());
    // Emptied only after the text has been read into the call above.
    chatInput->SetText("");
    chatInput->Unfocus();  // as Enter does: the keys drive again
}

void ChatManager::ReceiveChatMessage(std::string senderName, std::string message) {
    const std::optional<std::string> speaker = SpeakerName(*view, std::move(senderName));
    if (!speaker) return;
    // Name and message are escaped before they enter the markup, so a tag typed in either cannot
    // restyle this line or the ones joined to it below.
    const std::string line = fmt::format("<b><color=white>{}:</color></b> <color=yellow>{}</color>",
                                         EscapeRichText(*speaker), EscapeRichText(message));
    if (chatUst) chatUst->SetText(line);
    lines.push_back(line);
    // Each call adds one line, so removing one is enough: the 51st pushes out the oldest and 50
    // remain.
    if (lines.size() > kKeptLines) lines.pop_front();
    if (chatDisplay) chatDisplay->SetText(fmt::format("{}", fmt::join(lines, "\n")));
    // Comes after the new text is set, so that the bottom scrolled to includes the new line.
    if (chatScrollRect) chatScrollRect->ScrollToBottom();
}

void internet_Checker::Start() {
    // The first check comes after one second, the following ones every two seconds.
    InvokeRepeating([this] { Check(); }, 1, 2);
}

void internet_Checker::Check() {
    switch (NetworkReachability()) {
        case Reachability::NotReachable:
            LogInfo("Not Available");
            uyariPaneli->SetActive(true);
            break;
        case Reachability::LocalNetwork:
            LogInfo("Network is Available");
            uyariPaneli->SetActive(false);
            break;
        case Reachability::CarrierData:
            LogInfo("Network is Data Available");
            uyariPaneli->SetActive(false);
            break;
    }
}

void PlayerName_Save::Start() {
    // Has to come first: it puts the stored name into nickPanel, and the next line hides the panel
    // on the strength of that text.
    UpdateName();
    if (panel && IsName(nickPanel->GetText())) panel->SetActive(false);
    if (dilPanel) dilPanel->SetActive(!Prefs().HasKey(kLanguageKey));
    // Sets the button to match the text that UpdateName has just placed in the field.
    isim_denetle();
}

void PlayerName_Save::isim_denetle() {
    if (saveNameButton) saveNameButton->interactable = IsName(nickPanel->GetText());
}

void PlayerName_Save::saveName() {
    // Tests the name again, so an empty text or the placeholder is not stored even when this is
    // called without the button's state being current.
    if (IsName(nickPanel->GetText())) Save(nickPanel->GetText());
}

void PlayerName_Save::Kaydet() {
    if (nicks && IsName(nicks->GetText())) Save(nicks->GetText());
}

/// The lobby hands the stored name to the service only as it connects; a name saved after that is handed over at once,
/// or the player would enter his first room nameless.
void PlayerName_Save::Save(const std::string& name) {
    // Stored before UpdateName runs, because that method reads the name back from the preferences.
    Prefs().SetString("playerName", name);
    if (The<Rooms>().IsConnected()) The<Rooms>().SetNickName(name);
    UpdateName();
}

void PlayerName_Save::UpdateName() {
    if (Prefs().HasKey("playerName")) nickPanel->SetTextQuietly(Prefs().GetString("playerName"));
    // Without a stored name the lobby's field repeats what nickPanel holds, so the two agree.
    if (nicks)
        nicks->SetTextQuietly(Prefs().HasKey("playerName") ? Prefs().GetString("playerName") : nickPanel->GetText());
}
