#pragma once

#include <deque>
#include <optional>

#include "platform/net/rooms.h"
#include "platform/prelude.h"

namespace platform {
class Button;
class InputField;
class NetworkView;
class ScrollView;
class Text;
}  // namespace platform

/// The name under which the room lists whoever sent the call that `view` is handling: what a chat line shows,
/// whatever name the call carries, so that no one speaks in another's name. `named` is taken when the game itself
/// makes the call; none, with a log line, for a sender whom the room does not list.
std::optional<std::string> SpeakerName(const NetworkView& view, std::string named);

/// The room chat of an online map, through one remote call.
class ChatManager : public RoomsCallbacks {
public:
    static constexpr std::size_t kKeptLines = 50;

    Ref<InputField> chatInput;
    Ref<Text> chatDisplay;  ///< the latest lines
    Ref<Text> chatUst;      ///< "chat top": the newest line alone
    Ref<ScrollView> chatScrollRect;

    void SendChatMessage();
    void ReceiveChatMessage(std::string senderName, std::string message);

private:
    void Awake() override;

    Ref<NetworkView> view;
    std::deque<std::string> lines;
};

/// Shows a warning while the device has no network.
class internet_Checker : public Component {
public:
    Ref<Object> uyariPaneli;  ///< "warning panel"

private:
    void Start() override;
    void Check();
};

/// Keeps the player's nickname, under "playerName".
class PlayerName_Save : public Component {
public:
    static constexpr std::string_view kPlaceholder = "İsim Alanı";  ///< "name field": no name yet

    Ref<Object> panel;  ///< asks for a name, until one is stored
    Ref<Button> saveNameButton;
    Ref<InputField> nickPanel;  ///< the name typed in `panel`
    Ref<InputField> nicks;      ///< the lobby's name field
    Ref<Object> dilPanel;       ///< "language panel"; optional

    /// "Check the name": the save button works once a name is typed.
    void isim_denetle();
    void saveName();
    /// "Save": stores the lobby field's name.
    void Kaydet();
    void UpdateName();

private:
    void Start() override;
    void Save(const std::string& name);
    static bool IsName(std::string_view text) { return !text.empty() && text != kPlaceholder; }
};
