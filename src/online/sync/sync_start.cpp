/*
 * Wires a vehicle for online play and re-sends its state. Awake finds the components and binds the
 * remote calls to their handlers; Start then launches a routine that sends the owner's state in
 * two batches, about five and ten seconds later. The flag firstBatchSent, shared by onlineYansit
 * and its routine, decides whether a further request is already served by a batch still to come.
 */
#include "control/network/replica_pose.h"
#include "online/sync/doors.h"
#include "platform/kits/hexel_vehicle.h"
#include "platform/net/network_view.h"
#include "platform/store/preferences.h"
#include "tuning/axles.h"
#include "tuning/differentials.h"
#include "tuning/gear_ratios.h"
#include "tuning/stance.h"
#include "tuning/wheels.h"
#include "vehicle/car_controller.h"
#include "world/driver/car_player.h"
#include "world/motorbike/bike_control.h"

namespace {

constexpr float kBestQuality = 2;  ///< of "quality_Slider", at which the owner's extra camera comes on

}  // namespace

// Dereferences without a check, so Awake and Start look the view up themselves before anything
// here relies on it.
NetworkView& CarModificationSync::View() const { return *Owner().Get<NetworkView>(); }
bool CarModificationSync::FromOwner() const { return ::FromOwner(View()); }
bool CarModificationSync::IsCopy() const { return FromRemoteOwner(View()); }
bool CarModificationSync::InRoomAsOwner() const { return The<Rooms>().InRoom() && View().IsMine(); }

void CarModificationSync::Awake() {
    FindParts();
    // FindParts runs even without a view, so the tuning components are known offline too.
    if (Owner().Get<NetworkView>()) BindCalls();
}

void CarModificationSync::FindParts() {
    Object& car = Owner();
    FindOn(car);
    hexelAwd = car.Get<Hexel_Awd>();
    hexelRatio = car.Get<Hexel_RatioSlider>();
    hexelRear = car.Get<Hexle_rear>();
    hexelWheel = car.Get<Hexel_Wheel>();
    // From here on a reference that is already set is kept, and only an empty one is looked up.
    if (!vekrinController) vekrinController = car.Get<Torvik::CarController>();
    if (!Vekrin_Suspansiyon) Vekrin_Suspansiyon = car.Get<::Vekrin_Suspansiyon>();
    if (!hexelVehicle) hexelVehicle = car.Get<Hexel_VehicleController>();
    if (!bikeKontrol) bikeKontrol = car.GetInChildren<BikeControl>(Inactive::Include);
    if (!primsetInput) primsetInput = primset;
}

void CarModificationSync::BindCalls() {
    NetworkView& view = View();
    BindTuning();
    // The name must equal the string given to RPC by the sender, and the handler's parameters must
    // match the values sent in number, type and order.
    view.Bind("SyncSelectedRoofID", this, &CarModificationSync::SyncSelectedRoofID);
    view.Bind("SyncSelectedColorsRGB", this, &CarModificationSync::SyncSelectedColorsRGB);
    view.Bind("SyncSelectedColorsSmooth", this, &CarModificationSync::SyncSelectedColorsSmooth);
    view.Bind("SyncSelectedColorsRGB_jant", this, &CarModificationSync::SyncSelectedColorsRGB_jant);
    view.Bind("SyncSelectedJantBoyaSmooth", this, &CarModificationSync::SyncSelectedJantBoyaSmooth);
    view.Bind("SyncSelectedColorsRGB_cam", this, &CarModificationSync::SyncSelectedColorsRGB_cam);
    view.Bind("TextureYansit", this, &CarModificationSync::TextureYansit);
    view.Bind("UpdatePlayerState", this, &CarModificationSync::UpdatePlayerState);
    view.Bind("IsimIcin", this, &CarModificationSync::IsimIcin);
    view.Bind("oturIcin", this, &CarModificationSync::oturIcin);
    view.Bind("kalkIcin", this, &CarModificationSync::kalkIcin);
    view.Bind("CayIc", this, &CarModificationSync::CayIc);
    view.Bind("Emoji", this, &CarModificationSync::Emoji);
    view.Bind("GorevAlindi", this, &CarModificationSync::GorevAlindi);
    view.Bind("OdadanCiktiInRPC", this, &CarModificationSync::OdadanCiktiInRPC);
    // Expands to one Bind for each entry of kDoors. The index is a template argument, so each door
    // gets a handler of its own, and a new entry is bound without a change here.
    [&]<std::size_t... door>(std::index_sequence<door...>) {
        (view.Bind(kDoors[door].call, this, &CarModificationSync::RpcDoor<door>), ...);
    }
    (std::make_index_sequence<kDoors.size()>{});
}

void CarModificationSync::Start() {
    onlineYansit();
    Invoke([this] { Guncelle(); }, 3);
    const Ref<NetworkView> view = Owner().Get<NetworkView>();
    // Without a view the rest of Start is skipped, the stored stance included.
    if (!view) return LogError("NimbraView is not properly attached to the object!");
    if (view->IsMine()) ShowBestCamera();
    // A replica announces itself under its owner's actor number.
    if (IsReplica(*view)) The<CarCopies>().Started.SafeInvoke(view->OwnerActor());
    Solvar_Suspan_Load();
}

void CarModificationSync::ShowBestCamera() const {
    const Ref<Car_Player> driver = Owner().Get<Car_Player>();
    if (driver && driver->cam && Prefs().GetFloat("quality_Slider") == kBestQuality) driver->cam->SetActive(true);
}

void CarModificationSync::onlineYansit() {
    // A request made before the first batch is dropped, as that batch will serve it. With a start
    // at 0 s, one at 3 s is covered by the batch at 5 s, while one at 7 s starts a new routine
    // that sends at 12 s.
    if (resending.Running() && !firstBatchSent) return;
    firstBatchSent = false;
    resending = StartRoutine(onlineYansitIenumator());
}

/// Every copy runs it; only the owner's, in a room, sends.
Routine CarModificationSync::onlineYansitIenumator() {
    co_await Seconds{5};
    firstBatchSent = true;  // whoever asks from now on may have missed this batch, and needs one of his own
    // Asked again after each wait, because the room or the ownership may have changed meanwhile.
    if (InRoomAsOwner()) {
        SendTuning();
        SendParts();
        SendDriver();
        SendPaint();
    }
    co_await Seconds{5};
    if (InRoomAsOwner()) {
        SendTuning();
        SendKitStance();
        if (gorevAlindi && !Saman.empty()) View().RPC("GorevAlindi", RpcTarget::All, gorevId, gorevAlindi);
        // The skin goes only with the second batch; a copy that already has the same bytes
        // recognises them by their hash and does not decode them again.
        SendSkin();
        SendPaint();
    }
}
