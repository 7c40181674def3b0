/*
 * Works the doors, seat, tea glass, emojis and cargo of a vehicle. Offline, a method changes the
 * animators and objects here; online, it sends a call to the whole room and the receivers do the
 * showing. The doors share the kDoors table, whose member pointers lead from an index to the
 * animator and open flag of this vehicle.
 */
#include "online/sync/doors.h"
#include "platform/anim/animator.h"
#include "platform/net/network_view.h"
#include "vehicle/object_extensions.h"

using Torvik::TransformExtensions::GetSafe;

// The animator's own parameter is the state here; the open flags used online stay untouched.
void CarModificationSync::Toggle(Ref<Animator> door, std::string_view parameter) {
    if (door) door->SetBool(parameter, !door->GetBool(parameter));
}

void CarModificationSync::ToggleOnline(int door) {
    const DoorInfo& info = kDoors[door];
    if (!View().IsMine()) return;
    const bool open = this->*info.open = !(this->*info.open);
    if (const Ref<Animator> animator = this->*info.animator) animator->SetBool(info.parameter, open);
    // The call also comes back to this copy. It carries the new state and not a flip, so setting
    // it a second time changes nothing.
    View().RPC(info.call, RpcTarget::All, open);
}

void CarModificationSync::ReceiveDoor(int door, bool newState) {
    const DoorInfo& info = kDoors[door];
    if (const Ref<Animator> animator = this->*info.animator; animator && FromOwner())
        animator->SetBool(info.parameter, newState);
}

// Needed when the flags change without a call, as when they come from the stream.
void CarModificationSync::Guncelle() {
    for (const DoorInfo& info : kDoors)
        if (const Ref<Animator> animator = this->*info.animator) animator->SetBool(info.parameter, this->*info.open);
}

void CarModificationSync::Seat(bool seated) {
    third_controller->_oturEnum = seated ? Otur::oturdu : Otur::ayakta;
    sandalye->SetActive(seated);
    _animator->SetBool("otur", seated);
}

void CarModificationSync::IcSingle(bool ic) {
    Bardak->SetActive(ic);
    // The glass shows or hides even for a standing character; only the drinking movement needs the
    // seat.
    if (third_controller->_oturEnum == Otur::oturdu) _animator->SetBool("Ic", ic);
}

/// Hidden from the list that showed it, wherever the driver is by then. Over the car, an emoji that ends takes any
/// other car emoji with it.
Routine CarModificationSync::ShowEmoji(int id) {
    const bool inCar = primset->_playerDurum == Durum::arabada;
    const Ref<Object> emoji = GetSafe(inCar ? ArabaEmojiler : KarakterEmojiler, id);
    SetActive({emoji}, true);
    co_await Seconds{2};
    if (inCar) SetActive(ArabaEmojiler, false);
    SetActive({emoji}, false);
}

void CarModificationSync::OnArabaInmeBinmeClicked() {
    View().RPC("UpdatePlayerState", RpcTarget::All, primsetInput->_playerDurum);
}
void CarModificationSync::OnoturClicked() { View().RPC("oturIcin", RpcTarget::All, third_controller->_oturEnum); }
void CarModificationSync::OnkalkClicked() { View().RPC("kalkIcin", RpcTarget::All, third_controller->_oturEnum); }
void CarModificationSync::Ic(bool ic) { View().RPC("CayIc", RpcTarget::All, ic); }
void CarModificationSync::Emojis(int id) {
    if (!The<Rooms>().InRoom()) return Emojil(id);
    View().RPC("Emoji", RpcTarget::All, id);
}
void CarModificationSync::OdadanCiktiArabadanIn() { View().RPC("OdadanCiktiInRPC", RpcTarget::All); }
// Outside a room the receiver is called directly, with the same two values that the call would
// carry.
void CarModificationSync::GorevAlindiRpc() {
    if (The<Rooms>().InRoom())
        View().RPC("GorevAlindi", RpcTarget::All, gorevId, gorevAlindi);
    else
        GorevAlindi(gorevId, gorevAlindi);
}
