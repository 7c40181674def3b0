/*
 * Shows the driver's state, name, seat, tea, emoji and cargo as the owner's calls report them, and
 * sends the first three again in SendDriver. Each receiver first checks with FromOwner that the
 * call is the owner's. The calls reach the owner's copy as well, which for the driver's state and
 * name prefers its own present values to the sent ones.
 */
#include "online/sync/modification_sync.h"
#include "online/sync/part_call.h"
#include "platform/anim/animator.h"
#include "platform/net/network_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "vehicle/object_extensions.h"
#include "world/driver/car_player.h"

using Torvik::TransformExtensions::GetSafe;

namespace {

// An enum from the network can hold any number, so only the two values that both Durum and Otur
// use pass: 0 and 1 are taken, 2 is logged and dropped.
template <class Enum>
bool Known(Enum value) {
    if (value == Enum{0} || value == Enum{1}) return true;
    LogWarning("An unknown state {} was dropped", static_cast<int>(value));
    return false;
}

}  // namespace

void CarModificationSync::UpdatePlayerState(Durum durum) {
    if (!FromOwner() || !Known(durum)) return;
    // A copy stores the sent state, while the owner's keeps its own: a call still on its way when
    // the driver gets out must not put him back in.
    if (IsCopy() && primsetInput) primsetInput->_playerDurum = durum;
    if (!IsCopy() && primsetInput) durum = primsetInput->_playerDurum;
    // The stream carries the car alone: another player's character stands where it got out, beside its door.
    const Ref<Car_Player> car = Owner().Get<Car_Player>();
    // This has to come before the character is switched on below. While it is still hidden it has
    // just got out and is placed at the door; once it is active, a repeated call leaves it where
    // it stands.
    if (IsCopy() && player && durum == Durum::disarida && car && car->FPS_SPAWN_POS && !player->ActiveSelf())
        player->SetPose({car->FPS_SPAWN_POS->Position(), car->FPS_SPAWN_POS->Rotation()});
    SetActive({player}, durum == Durum::disarida);
    SetActive({arabadakiKarakter}, durum != Durum::disarida);
}

void CarModificationSync::IsimIcin(std::string _text, std::string idText) {
    if (!The<Rooms>().InRoom() || !FromOwner() || !Isim_Text || !ID_Text) return;
    if (!IsCopy()) {
        _text = The<Rooms>().NickName();
        idText = std::to_string(The<Rooms>().LocalActor());
    }
    if (_text.size() > kLongestSentText || idText.size() > kLongestSentText)
        return LogWarning("A long name was dropped");
    // What a player typed shows as typed, never as markup that would blow the label up or recolour it.
    Isim_Text->SetText(EscapeRichText(_text));
    ID_Text->SetText(EscapeRichText(idText));
}

void CarModificationSync::oturIcin(Otur OturEnum) {
    if (!third_controller || !FromOwner() || !Known(OturEnum)) return;
    if (!View().IsMine() && !The<Rooms>().InRoom()) return;
    third_controller->_oturEnum = OturEnum;
    SetActive({sandalye}, OturEnum == Otur::oturdu);
    // Only a seated state touches the animator; kalkIcin is what clears the parameter.
    if (third_controller->_oturEnum == Otur::oturdu && _animator) _animator->SetBool("otur", true);
}

void CarModificationSync::kalkIcin(Otur OturEnum) {
    if (!third_controller || !The<Rooms>().InRoom() || !FromOwner() || !Known(OturEnum)) return;
    if (_animator) _animator->SetBool("otur", false);
    third_controller->_oturEnum = OturEnum;
    SetActive({sandalye}, OturEnum != Otur::ayakta);
}

void CarModificationSync::CayIc(bool ic) {
    if (!FromOwner()) return;
    SetActive({Bardak}, ic);
    if (third_controller && third_controller->_oturEnum == Otur::oturdu && _animator) _animator->SetBool("Ic", ic);
}

void CarModificationSync::Emoji(int emojiId) {
    if (FromOwner()) Emojil(emojiId);
}

void CarModificationSync::GorevAlindi(int id, bool shown) {
    if (FromOwner()) SetActive({GetSafe(Saman, id)}, shown);
}

void CarModificationSync::OdadanCiktiInRPC() {
    if (!FromOwner() || !primsetInput) return;
    // Set before the call below, which reads the state from primsetInput and sends it on.
    primsetInput->_playerDurum = Durum::arabada;
    OnArabaInmeBinmeClicked();
}

// The state and the seat are left out when their component is missing; the name always goes.
void CarModificationSync::SendDriver() {
    NetworkView& view = View();
    if (primsetInput) view.RPC("UpdatePlayerState", RpcTarget::All, primsetInput->_playerDurum);
    view.RPC("IsimIcin", RpcTarget::All, The<Rooms>().NickName(), std::to_string(The<Rooms>().LocalActor()));
    if (third_controller) view.RPC("oturIcin", RpcTarget::All, third_controller->_oturEnum);
    if (miniMap_icon) miniMap_icon->color = Color{0, 1, 0, 1};
}
