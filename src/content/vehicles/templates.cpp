/*
 * Turns catalogue entries into vehicles. RegisterVehicles gives the library a template for each
 * entry, and running one calls BuildVehicle, which puts the shared components on the root, builds
 * the body, dresses it with paint, people and parts, and then lets the vehicle's kind choose the
 * mechanics. BuildTrafficCar takes a shorter way to a kit car, without paintwork, player, parts or
 * network components.
 */
#include "content/vehicles/templates.h"

#include "content/figures/pedestrian.h"
#include "content/figures/seated_driver.h"
#include "content/parts/fit_parts.h"
#include "content/vehicles/bike/motorbike.h"
#include "content/vehicles/drive_car.h"
#include "content/vehicles/extras.h"
#include "content/vehicles/icon.h"
#include "content/vehicles/kit_car.h"
#include "content/vehicles/paintwork.h"
#include "content/vehicles/traffic_box.h"
#include "content/vehicles/trailer.h"
#include "control/network/vehicle_networks.h"
#include "garage/parts/part_slots.h"
#include "online/sync/vehicle_network.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/kits/solvar_settings.h"
#include "platform/net/network_view.h"
#include "platform/scene/loading.h"
#include "tuning/axles.h"
#include "tuning/differentials.h"
#include "tuning/gear_ratios.h"
#include "tuning/stance.h"
#include "tuning/wheels.h"
#include "world/driver/car_player.h"
#include "world/play/online_play.h"

namespace content {
namespace {

// The feet are at 0 and the head at 1.8. ShowToTraffic widens the 0.6 of width and depth to 1.2.
constexpr Bounds kWalkerBounds{{-0.3f, 0, -0.3f}, {0.3f, 1.8f, 0.3f}};

// Two figures stand for the player, one in the seat and one on foot. Both offer their clothes to
// the same parts.
void AddPeople(const Body& body, const Figure& driver, Yeni_Modifiye& parts) {
    const Figure walker = AddWalker(*body.root);
    ShowToTraffic(*walker.root, kWalkerBounds);
    driver.OfferClothes(parts);
    walker.OfferClothes(parts);
    const Ref<Car_Player> player = body.root->Add<Car_Player>();
    player->arabadakiKarakter = driver.root;
    // The three fields each get the same list, which holds just the seated figure's animator.
    player->karakterAnim = player->_ayakAnim = player->radyoAnimator = {driver.animator};
    player->FPS_KARAKTER = walker.root;
    player->FPS_SPAWN_POS = body.cabin.exit;
    player->skinTexture = true;
}

// At most one flag of the kind and one of the delivery come out true. A delivery that is not named
// here leaves all six of its flags false.
void FlagKinds(Solvar_NimbraNetwork& network, const VehicleSpec& spec) {
    network.isVekrin = spec.kind == VehicleKind::isVekrin;
    network.Vehicle = spec.kind == VehicleKind::Vehicle;
    network.hexel_car = spec.kind == VehicleKind::hexel_car;
    network.bike = spec.kind == VehicleKind::bike;
    network.isTir = spec.delivery == Delivery::Truck;
    network.isTractor = spec.delivery == Delivery::Tractor;
    network.isUzunTir = spec.delivery == Delivery::LongTruck;
    network.isTransit = spec.delivery == Delivery::Van;
    network.isKapaliTransit = spec.delivery == Delivery::ClosedVan;
    network.isMagir = spec.delivery == Delivery::OtherTruck;
}

void AddViews(Solvar_CarControllerV3& vehicle, const Body& body) {
    const BodyWheel& wheel = body.wheels.front();
    // Outside the body on its low x side, and 4.5 wheel radii behind the first wheel: with a
    // radius of 0.33 that is 1.49 back and 0.63 up.
    const Vec3 besideWheel{body.bounds.min.x - 0.45f, wheel.radius * 1.9f, wheel.position.z - wheel.radius * 4.5f};
    // The factor drops the lower y bound, so height counts from the ground and not from the
    // underside. Bounds from 0.15 to 1.45 give 1.45.
    vehicle.size = body.bounds.max - body.bounds.min * Vec3{1, 0, 1};
    vehicle.cockpitView = body.cabin.eye;
    vehicle.wheelView = body.root->AddChild("Wheel view", besideWheel, Euler(-2, 6, 0));
}

// A kit car is what remains after the other three kinds have returned, and only it gets the
// network component here.
void Assemble(const VehicleSpec& spec, const Body& body) {
    if (spec.kind == VehicleKind::Vehicle) return AssembleSolvarCar(spec, body);
    if (spec.kind == VehicleKind::hexel_car) return AssembleHexelCar(spec, body);
    if (spec.kind == VehicleKind::bike) return AssembleMotorbike(spec, body);
    AssembleKitCar(spec, body);
    body.root->Add<Torvik::CarNetworkss>();
}

// A bike gets none of these.
void AddTuners(Object& root, VehicleKind kind) {
    if (kind == VehicleKind::isVekrin) root.Add<Vekrin_Suspansiyon>();
    if (kind == VehicleKind::Vehicle) root.Add<SolvarStance>();
    if (kind != VehicleKind::hexel_car) return;
    root.Add<Hexel_Awd>();
    root.Add<Hexel_RatioSlider>();
    root.Add<Hexle_rear>();
    root.Add<Hexel_Wheel>();
}

/// The root's origin is on the ground, under the middle of the vehicle.
void BuildVehicle(Object& root, const VehicleSpec& spec) {
    root.tag = "FM";
    root.SetLayer(Layer::Vehicle);
    root.Add<NetworkView>();
    FlagKinds(*root.Add<Solvar_NimbraNetwork>(), spec);
    const Ref<Solvar_CarControllerV3> vehicle = root.Add<Solvar_CarControllerV3>();
    const Ref<Yeni_Modifiye> parts = root.Add<Yeni_Modifiye>();
    parts->carID = spec.id;
    // Everything below works on this body. AddPaintwork still adds to it, so it comes before
    // Assemble, which reads it.
    Body body = BuildBody(&root, spec.body);
    AddPaintwork(spec, body);
    AddPeople(body, spec.kind == VehicleKind::bike ? AddRider(body) : AddSeatedDriver(body.cabin), *parts);
    // The pictures live as long as the engine does; the vehicle only points at its own.
    body.root->Get<Car_Player>()->arabaIconlar = {std::shared_ptr<void>{}, &VehicleIcon(spec.id)};
    if (spec.kind != VehicleKind::bike) AddParts(body, *parts);
    AddViews(*vehicle, body);
    Assemble(spec, body);
    // A kit car makes its own box, and a second one would show it to traffic twice.
    if (spec.kind != VehicleKind::isVekrin) ShowToTraffic(root, body.bounds);
    AddTuners(root, spec.kind);
    AddExtras(spec, body);
}

}  // namespace

void BuildTrafficCar(Object& root, const DataNode& model, Color paint) {
    // A copy, so that the new paint and the missing hitch do not reach the catalogue.
    VehicleSpec spec = Catalogue()[model.Int(0, int(Catalogue().size()) - 1)];
    // AssembleKitCar is called directly below, whatever the kind, so other kinds are turned away
    // first.
    if (spec.kind != VehicleKind::isVekrin) model.Fail("only kit cars can be traffic");
    spec.body.paint = paint;
    spec.hitch = false;
    root.SetLayer(Layer::Vehicle);
    const Body body = BuildBody(&root, spec.body);
    AddSeatedDriver(body.cabin);
    AssembleKitCar(spec, body);
}

void RegisterVehicles() {
    The<Library>().AddTemplate(std::string(kTrailerAddress), {BuildTrailer});
    for (const VehicleSpec& spec : Catalogue()) {
        // The template keeps a reference to the entry and not a copy. The catalogue must stay in
        // place for as long as the template can be used.
        The<Library>().AddTemplate(spec.Address(), {[&spec](Object& root) { BuildVehicle(root, spec); }});
        The<Solvar_DemoVehicles>().vehicles.push_back(spec.name);
        The<Solvar_NimbraDemoVehicles>().vehicles.push_back(spec.name);
    }
}

}  // namespace content
