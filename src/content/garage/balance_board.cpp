/*
 * Builds the board on which the centre of mass of the car on show is dragged, and ties it to the
 * hub's editor. `AddBalanceBoard` lays out the picture, the bar behind the track, the track and
 * its handle. Each time the board is enabled, BalanceBoard first fits these to the current car and
 * then opens the editor; disabling it closes the editor again.
 */
#include "content/garage/tuning_pages.h"
#include "content/vehicles/icon.h"
#include "garage/hub/hub.h"
#include "garage/hub/shown_car.h"
#include "garage/parts/part_slots.h"
#include "tuning/center_handle.h"

namespace content {
namespace {

using namespace theme;

constexpr float kPictureWidth = 316;
constexpr float kHandle = 40;
constexpr float kReach = 0.36f;  ///< the share of the car's length that the handle can cover, well within the axles

/// The handle's units are fixed by the metre, so the track is scaled until they match the picture.
void FitToShownCar(CenterPointDrag& drag, Image& picture) {
    const Ref<Solvar_CarControllerV3> car = OnShownCar<Solvar_CarControllerV3>();
    if (!car) return;
    picture.sprite = VehicleIcon(OnShownCar<Yeni_Modifiye>()->carID);
    // Picture units for each unit of the handle. If the icon spanned 5 m at 100 units to the
    // metre, this would be 316 / 500 = 0.632.
    const float zoom = kPictureWidth / (IconSpan(car->size) * CenterPointDrag::kUnitsPerMetre);
    const float length = car->size.z * kReach * CenterPointDrag::kUnitsPerMetre;
    drag.carImage->SetSize({length, 0});
    drag.carImage->Owner().SetLocalScale(Vec3{zoom});
    // The handle sits inside the scaled track, so the inverse scale keeps it at its own size.
    drag.centerPoint->Owner().SetLocalScale(Vec3{1 / zoom});
    // The bar is a child of the board and not of the track, so its length takes the zoom here. It
    // is found by the name that `AddBalanceBoard` gives it.
    drag.Owner().Find("Reach")->Get<UiRect>()->SetSize({length * zoom + 12, 12});
}

/// Keeps the editor open while the board shows.
class BalanceBoard : public Component {
public:
    Ref<Main> hub;
    Ref<Image> picture;

private:
    void OnEnable() override {
        FitToShownCar(*hub->centerPoint, *picture);
        hub->CenterAktif();
    }
    void OnDisable() override {
        if (hub) hub->CenterDeAktif();
    }
};

}  // namespace

void AddBalanceBoard(const Garage& garage, View<> panel) {
    const View<Image> board = AddView<Image>(panel, "Balance board", {0, 200});
    board->color = kClear;
    AddBox(board, kSunken).Cover();
    // `OnEnable` reads the hub, the picture and the hub's `centerPoint`, so all three have to be
    // set before the board first shows.
    const Ref<BalanceBoard> editor = board.Owner().Add<BalanceBoard>();
    editor->hub = garage.hub;
    editor->picture = AddView<Image>(board, "Picture", {kPictureWidth, kPictureWidth / 2});
    AddBox(board, kPanel, kFullyRound).Named("Reach");

    const Ref<CenterPointDrag> drag = garage.hub->centerPoint = board.Owner().Add<CenterPointDrag>();
    drag->carImage = AddView<UiRect>(board, "Track", {});
    const View<Image> handle = AddBox(drag->carImage, kAccent, kFullyRound).Size(kHandle, kHandle).Named("centerPoint");
    AddIcon(handle, "code", 28, kOnAccent);
    drag->centerPoint = &handle.GetRect();
    AddParagraph(panel, "Drag the centre of mass. Forward is steadier; further back turns in and slides more readily.");
}

}  // namespace content
