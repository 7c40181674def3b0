/*
 * Tracks which character stands in a trigger and shows the button for the local one only.
 */
#include "world/driver/interaction_zone.h"

#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "world/driver/walk_animation.h"
#include "world/driver/walker.h"

namespace {

bool IsWalker(const Object& object) { return object.tag == "Player"; }

// The tag is tested first because only then is the animation component dereferenced.
bool IsLocalWalker(const Object& object) { return IsWalker(object) && object.Get<Animator_Kontrol>()->IsMine(); }

}  // namespace

void Karakter_Denetleyici::OnTriggerStay(Collider& other) {
    if (IsWalker(other.Owner())) karakter = &other.Owner();
    if (!IsLocalWalker(other.Owner())) return;
    interactionButton->Owner().SetActive(true);
    // Kept after the exit, so the character can still be held from outside.
    controll = karakter->Get<ThirdPersonController>();
}

void Karakter_Denetleyici::OnTriggerExit(Collider& other) {
    karakter = nullptr;
    if (IsLocalWalker(other.Owner())) interactionButton->Owner().SetActive(false);
}

Routine Karakter_Denetleyici::HoldStill(Ref<ThirdPersonController> character) {
    if (character) character->SetEnabled(false);
    co_await Seconds{2};
    // Tested again, as the character may have gone during the wait.
    if (character) character->SetEnabled(true);
}
