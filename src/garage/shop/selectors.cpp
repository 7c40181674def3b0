#include "garage/shop/selectors.h"

#include "garage/hub/shown_car.h"
#include "online/sync/modification_sync.h"
#include "platform/kits/solvar_camera.h"
#include "platform/physics/character_controller.h"
#include "world/driver/car_player.h"

namespace {

template <class... Selectors>
constexpr std::array kAdders{+[](Object& panel) -> Ref<PartSelector> { return panel.Add<Selectors>(); }...};

/// In the order of ItemType.
constexpr auto kSelectors =
    kAdders<T_RingSelection, T_RoofSelection, T_SpoilerSelection, T_FrontBumperSelection, T_FrontPanjurSelection,
            T_SteerSelection, T_IcHoparlorSelection, T_TeyipSelection, T_KoltukSelection, T_ArkaHoparlorSelection,
            T_FrontKaputSelection, T_RearBumperSelection, T_SaatSelection, T_SaatSelection_1, T_SaatSelection_2,
            T_EgzozSelection, T_ArkaAntenSelection, T_PaspasSelection, T_YanCamSelection, T_OnAntenSelection,
            T_SapkaSelection, T_FarSelection, T_VitesSelection_1, T_KarlikSelection, T_AynaSelection, T_GogusSelection,
            T_KarakterElbise_Selection>;
static_assert(kSelectors.size() == kParts.size());

}  // namespace

Ref<PartSelector> AddSelector(Object& panel, ItemType type) {
    return kSelectors[static_cast<std::size_t>(type)](panel);
}

void T_KarakterElbise_Selection::KarakterSandalye() {
    solvarCam->target = camPos;
    solvarCam->distance = 2;
    const auto car = OnShownCar<Car_Player>();
    if (!car || !car->FPS_KARAKTER) return;
    car->FPS_KARAKTER->Get<CharacterController>()->SetEnabled(false);
    car->FPS_KARAKTER->SetActive(true);
    car->FPS_KARAKTER->SetPose(SandalyePos->GetPose());
    TellShownCar(&CarModificationSync::SingleoturClicked);
}

void T_KarakterElbise_Selection::ArabayDon() {
    solvarCam->target = arabaPos;
    solvarCam->distance = 8;
    if (const auto car = OnShownCar<Car_Player>()) SetActive({car->FPS_KARAKTER}, false);
}
