/*
 * Puts the buttons for the trunk and the front doors on a garage page. The trunk has two fixed
 * buttons that call the hub, while a single door button follows the car on show. In each
 * LateUpdate it takes over that car's door animators, picks the front door on the camera's side
 * and moves to it. Press works whichever door was picked last.
 */
#include "content/garage/shop_pages.h"
#include "content/screens/buttons.h"
#include "garage/hub/hub.h"
#include "garage/hub/shown_car.h"
#include "online/sync/modification_sync.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "world/hud/cabin_animations.h"
#include "world/hud/screen_helpers.h"

namespace content {
namespace {

using namespace theme;

void AddTrunkButton(View<> page, Ref<Main> hub) {
    const View<> row = AddRow(page).Width(2 * kTouch + kGap).At(kBottomLeft, {kRailEdge + kGap, kMargin});
    AddIconButton(row, "unarchive").Calls("arkayiAc", hub, &Main::arkayiAc);
    AddIconButton(row, "archive").Calls("arkayiKapat", hub, &Main::arkayiKapat);
}

/// Keeps its button over the front door that is nearer the camera, and works that door.
class DoorButton : public Component {
public:
    Ref<Animasyon_Yonetici> doors;
    Ref<WallButtonPlacer> placer;

    void Press() {
        if (right) return doors->OnSagToggle(!doors->onSagAnimator->GetBool("on_Sag"));
        doors->OnSolToggle(!doors->onSolAnimator->GetBool("on_Sol"));
    }

private:
    void LateUpdate() override {
        const Ref<CarModificationSync> car = OnShownCar<CarModificationSync>();
        const bool shown = car && car->onSol && car->onSag;
        // The component sits on the page and not on the button, so it keeps running while the
        // button is hidden and can show it again.
        placer->Owner().SetActive(shown);
        if (!shown) return;
        doors->onSolAnimator = car->onSol;
        doors->onSagAnimator = car->onSag;
        // Measured in the car's own space, so the car's heading plays no part: a camera at x = -2
        // picks the left door.
        right = car->Owner().InverseTransformPoint(Camera::Main()->Owner().Position()).x > 0;
        const Object& hinge = (right ? car->onSag : car->onSol)->Owner();
        // The target lies 0.6 behind the hinge, towards the handle.
        placer->wallTarget->SetPosition(hinge.Position() - car->Owner().Forward() * 0.6f);
        placer->PlaceButtonOnWall();
    }

    bool right = true;
};

void AddDoorButton(const Garage& garage, View<> page) {
    const Ref<DoorButton> door = page.Owner().Add<DoorButton>();
    const View<Button> button = AddIconButton(page, "meeting_room", Look::Secondary).At(kCenter).Hidden();
    button.Calls("Door", door, &DoorButton::Press).Owner().SetSiblingIndex(0);
    door->doors = garage.hub->Owner().Add<Animasyon_Yonetici>();
    door->placer = button.Owner().Add<WallButtonPlacer>();
    door->placer->myButton = button;
    door->placer->wallTarget = Object::Create("Door handle");
}

}  // namespace

void AddLidButtons(const Garage& garage, View<> page) {
    AddTrunkButton(page, garage.hub);
    AddDoorButton(garage, page);
}

}  // namespace content
