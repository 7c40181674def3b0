// The room's chat, its player list and kicks.

#include "online/lobby/lobby_manager.h"
#include "online/lobby/lobby_panels.h"
#include "online/lobby/room_helpers.h"
#include "platform/net/network_view.h"
#include "platform/ui/input_field.h"

namespace {

/// The lobby's chat panel keeps this many lines.
constexpr std::size_t kChatLines = 7;

}  // namespace

void Solvar_NimbraManager::Chat(InputField& input) {
    view->RPC("RPCChat", RpcTarget::All, The<Rooms>().NickName(), input.GetText());
    input.SetText("");
}

void Solvar_NimbraManager::RPCChat(std::string nickName, std::string text) {
    if (!chatLinesContent || !chatLine) return;
    const std::optional<std::string> speaker = SpeakerName(*view, std::move(nickName));
    if (!speaker) return;
    Instantiate("Chat line", chatLine, {}, chatLinesContent)->Get<Solvar_NimbraUIChatLine>()->Line(*speaker, text);
    std::vector<Object*> lines = chatLinesContent->Children();
    std::erase_if(lines, [](Object* line) { return !line->Get<Solvar_NimbraUIChatLine>(); });
    // Destruction waits for the end of the frame, so the count is of the lines that remain.
    for (std::size_t index = 0; index + kChatLines < lines.size(); ++index) lines[index]->Destroy();
    if (const auto newest = lines.back()->Get<Solvar_NimbraUIChatLine>(); newest && newest->text)
        WriteIf(chat_Text, newest->text->GetText());
}

void Solvar_NimbraManager::KickSelectedPlayer(int selectedIndex) {
    if (!The<Rooms>().IsMasterClient()) {
        LogWarning("Sadece odanın sahibi oyuncuları atabilir.");
        return;
    }
    if (selectedIndex < 0 || selectedIndex >= std::ssize(playersInRoom)) {
        LogWarning("Geçersiz oyuncu seçimi.");
        return;
    }
    KickPlayer(playersInRoom[selectedIndex]);
}

void Solvar_NimbraManager::KickPlayer(const RoomPlayer& player) {
    const RoomPlayer kicked = player;  // the list that holds it is rebuilt below
    Rooms& rooms = The<Rooms>();
    rooms.DestroyPlayerObjects(kicked.actorNumber);
    view->RPC("NotifyKicked", kicked, std::string("Odadan atıldınız!"));
    rooms.CloseConnection(kicked.actorNumber);
    LogInfo("{} odadan atıldı.", kicked.nickName);
    UpdatePlayerList();
}

void Solvar_NimbraManager::UpdatePlayerList() { playersInRoom = The<Rooms>().PlayerList(); }

void Solvar_NimbraUIChatLine::Awake() { text = Owner().Get<Text>(); }

void Solvar_NimbraUIChatLine::Line(std::string_view nickName, std::string_view message) {
    if (!text) text = Owner().Get<Text>();  // a line made in a hidden panel has not woken yet
    text->SetText(fmt::format("<color=yellow>{}</color>: <color=white>{}</color>", EscapeRichText(nickName),
                              EscapeRichText(message)));
}
