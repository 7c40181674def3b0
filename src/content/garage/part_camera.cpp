/*
 * Aims the garage's cameras at the part being chosen, and seats the driver beside the car.
 * LookAtPart either moves the mount made by AddCabinCameras and switches to a close-up, or steers
 * the orbit view through the hub. Poses are worked out from the shown car, and the cameras stay as
 * they are without one.
 */
#include "content/garage/part_camera.h"

#include "content/garage/customise_screen.h"
#include "garage/hub/hub.h"
#include "garage/hub/shown_car.h"
#include "garage/parts/part_views.h"
#include "garage/shop/selectors.h"
#include "platform/kits/solvar_camera.h"
#include "platform/render/camera.h"

namespace content {

void AddCabinCameras(Main& hub) {
    // Needs the hub's orbit camera, which BuildGarage sets before it adds the screens.
    hub.cameraBakis = hub.orbit->Owner().Get<Camera>();
    // Both positions are the same object, so moving one moves every cabin camera.
    const Ref<Object> mount = hub.kavor_Pos = hub.delvo131_Pos = Object::Create("Cabin cameras");
    for (Ref<Camera>& camera : hub.cameras) {
        camera = mount->AddChild("Cabin camera")->Add<Camera>();
        camera->fieldOfView = 52;
        camera->nearClip = 0.03f;
        camera->depth = 1;
        camera->backdrop = Backdrop::SolidColor;
        camera->lensShift = CarView{}.lensShift;
        camera->SetEnabled(false);
    }
}

void LookAtPart(Main& hub, ItemType type, void (Main::*closeUp)()) {
    const Ref<PartViews> car = OnShownCar<PartViews>();
    if (!car) return;
    const PartView& view = car->views[type];
    const Pose local = view.CameraPose();
    const Quat rotation = car->Owner().Rotation() * local.rotation;
    if (closeUp) {
        hub.kavor_Pos->SetPose({car->Owner().TransformPoint(local.position), rotation});
        return (hub.*closeUp)();
    }
    hub.orbit->target->SetPosition(car->Owner().TransformPoint(view.point));
    hub.SetHorizontal(EulerAngles(rotation).y);
    // Brings the pitch into the range around zero: 350 becomes -10, a slight upward look instead
    // of a huge angle.
    hub.SetVertical(DeltaAngle(0, EulerAngles(rotation).x));
    hub.SetDistancee(view.distance * 1.35f);
}

void SeatDriver(T_KarakterElbise_Selection& outfit) {
    outfit.FindYeniModifiye();
    const Ref<Solvar_CarControllerV3> car = OnShownCar<Solvar_CarControllerV3>();
    if (!car) return;
    const Vec3 side = ProjectOnPlane(car->Owner().Right(), kUp);
    // A car 1.8 wide puts the seat 1.8 from the turntable's centre.
    outfit.SandalyePos->SetPose({side * (car->size.x / 2 + 0.9f), LookRotation(side)});
    outfit.KarakterSandalye();
    outfit.solvarCam->orbitX = EulerAngles(LookRotation(-side)).y + 25;
    outfit.solvarCam->orbitY = 10;
    outfit.solvarCam->distance = 2.6f;
}

}  // namespace content
