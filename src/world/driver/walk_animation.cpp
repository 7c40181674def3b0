/*
 * Feeds the local character's animator from the joystick, or from other devices while that is at
 * zero.
 */
#include "world/driver/walk_animation.h"

#include "platform/anim/animator.h"
#include "platform/net/network_view.h"
#include "world/driver/virtual_joystick.h"
#include "world/driver/walker_devices.h"

namespace {

constexpr float kFullPush = 3;

}  // namespace

// Outside a room every character is local; inside one, a missing network view means it is not.
bool Animator_Kontrol::IsMine() const { return !The<Rooms>().InRoom() || (nimbraNetwork && nimbraNetwork->IsMine()); }

void Animator_Kontrol::Update() {
    if ((!joystick && !devices) || !IsMine()) return;
    Vec2 stick = joystick ? Vec2{joystick->joystickXValue, joystick->joystickYValue} : Vec2{0};
    if (stick == Vec2{0} && devices) stick = devices->Stick();
    // Half a push gives 1.5.
    animator->SetFloat("Dikey", kFullPush * Clamp(stick.y, -1, 1));
    animator->SetFloat("Yatay", kFullPush * Clamp(stick.x, -1, 1));
}
