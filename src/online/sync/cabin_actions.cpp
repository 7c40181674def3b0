#include "online/sync/modification_sync.h"
#include "platform/anim/animator.h"
#include "platform/net/network_view.h"
#include "vehicle/object_extensions.h"
#include "world/driver/car_player.h"
#include "world/driver/walker.h"
#include "world/driver/walker_input.h"

using Torvik::TransformExtensions::GetSafe;
using Seating = ThirdPersonController::oturEnum;

void CarModificationSync::Toggle(Ref<Animator> door, std::string_view parameter) {
    if (door) door->SetBool(parameter, !door->GetBool(parameter));
}

void CarModificationSync::OwnersToggle(Ref<Animator> door, std::string_view parameter) {
    if (Owner().Get<NetworkView>()->IsMine()) Toggle(door, parameter);
}

void CarModificationSync::OnArabaInmeBinmeClicked() {
    const bool onFoot = primset->_playerDurum == PrimsetInputs::player_Durum::disarida;
    const Car_Player& player = *Owner().Get<Car_Player>();
    player.FPS_KARAKTER->SetActive(onFoot);
    player.arabadakiKarakter->SetActive(!onFoot);
}

void CarModificationSync::SeatAsState() { Seat(third_controller->_oturEnum == Seating::oturdu); }

void CarModificationSync::Seat(bool seated) {
    third_controller->_oturEnum = seated ? Seating::oturdu : Seating::ayakta;
    sandalye->SetActive(seated);
    _animator->SetBool("otur", seated);
}

void CarModificationSync::IcSingle(bool ic) {
    Bardak->SetActive(ic);
    if (third_controller->_oturEnum == Seating::oturdu) _animator->SetBool("Ic", ic);
}

Routine CarModificationSync::ShowEmoji(int id) {
    const bool inCar = primset->_playerDurum == PrimsetInputs::player_Durum::arabada;
    const Ref<Object> emoji = GetSafe(inCar ? ArabaEmojiler : KarakterEmojiler, id);
    SetActive({emoji}, true);
    co_await Seconds{2};
    SetActive({emoji}, false);
    if (inCar) SetActive(ArabaEmojiler, false);
}

void CarModificationSync::GorevAlindiRpc() { SetActive({GetSafe(Saman, gorevId)}, gorevAlindi); }
