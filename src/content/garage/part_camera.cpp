#include "content/garage/part_camera.h"

#include "content/garage/customise_screen.h"
#include "garage/hub/hub.h"
#include "garage/hub/shown_car.h"
#include "garage/parts/part_views.h"
#include "garage/shop/selectors.h"
#include "platform/kits/solvar_camera.h"
#include "platform/render/camera.h"

namespace content {
namespace {

constexpr float kClosest = 0.7f;  ///< of a view's distance, which the player can zoom in to

struct Detail {
    ItemType type;
    void (Main::*show)();
};

/// In the order of Main::cameras.
constexpr std::array kDetails{
    Detail{ItemType::Steer, &Main::SetSteer},  Detail{ItemType::IcHoparlor, &Main::SetOnHoparlor},
    Detail{ItemType::Teyip, &Main::SetTeyip},  Detail{ItemType::Koltuk, &Main::SetKoltuk},
    Detail{ItemType::Saat, &Main::SetSaat},    Detail{ItemType::Saat1, &Main::SetSaat1},
    Detail{ItemType::Saat2, &Main::SetSaat_2}, Detail{ItemType::paspas, &Main::SetPaspas},
};

void Orbit(Main& hub, const Object& car, const PartView& view) {
    const Vec3 back = car.Rotation() * view.direction;
    hub.orbit->target->SetPosition(car.TransformPoint(view.point));
    hub.orbit->distanceRange.x = view.distance * kClosest;
    hub.SetHorizontal(glm::degrees(std::atan2(-back.x, -back.z)));
    hub.SetVertical(glm::degrees(std::asin(back.y)));
    hub.SetDistancee(view.distance);
}

/// Changes to the part's own camera, if it has one. The orbit's is switched off, or both would be drawn.
void CutToDetail(Main& hub, const Object& car, const PartView& view, ItemType type) {
    const auto detail = std::ranges::find(kDetails, type, &Detail::type);
    if (detail == kDetails.end()) return;
    const Pose pose = view.CameraPose();
    hub.cameras[detail - kDetails.begin()]->Owner().SetPose(
        {car.TransformPoint(pose.position), car.Rotation() * pose.rotation});
    (hub.*detail->show)();
    hub.cameraBakis->SetEnabled(false);
}

}  // namespace

void AddDetailCameras(const Garage& garage) {
    garage.hub->cameraBakis = garage.hub->orbit->Owner().Get<Camera>();
    for (Ref<Camera>& camera : garage.hub->cameras) {
        camera = Object::Create("Detail camera")->Add<Camera>();
        camera->fieldOfView = 48;
        camera->nearClip = 0.04f;
        camera->backdrop = Backdrop::SolidColor;
        camera->lensShift = CarView{}.lensShift;
        camera->SetEnabled(false);
    }
}

void LookAtPart(const Garage& garage, ItemType type) {
    const auto car = OnShownCar<PartViews>();
    if (!car) return;
    Orbit(*garage.hub, car->Owner(), car->views[type]);
    CutToDetail(*garage.hub, car->Owner(), car->views[type], type);
    if (type == ItemType::ArkaHoparlor) garage.hub->arkayiAc();
}

void LookAtWholeCar(const Garage& garage) {
    garage.hub->diger();
    garage.hub->arkayiKapat();
    ShowCarFrom(garage, {});
    if (const auto car = OnShownCar<Solvar_CarControllerV3>()) garage.hub->orbit->distanceRange.x = car->size.z / 2 + 1;
}

void AddFittingCorner(const Garage& garage, T_KarakterElbise_Selection& selector) {
    selector.solvarCam = garage.hub->orbit;
    selector.arabaPos = garage.hub->orbit->target;
    selector.SandalyePos = Object::Create("Stool's place");
    selector.camPos = selector.SandalyePos->AddChild("Driver's chest", {0, 0.7f, 0.3f});
}

void LookAtDriver(const Garage& garage, T_KarakterElbise_Selection& selector) {
    const auto car = OnShownCar<Solvar_CarControllerV3>();
    if (!car) return;
    const Quat outward = car->Owner().Rotation() * Euler(0, 70, 0);
    selector.SandalyePos->SetPose({car->Owner().TransformPoint({car->size.x / 2 + 0.7f, 0, 0.4f}), outward});
    selector.KarakterSandalye();
    garage.hub->orbit->distanceRange.x = garage.hub->orbit->distance * kClosest;
    garage.hub->SetHorizontal(EulerAngles(outward).y + 160);
    garage.hub->SetVertical(8);
}

}  // namespace content
