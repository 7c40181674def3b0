#include "content/vehicles/templates.h"

#include "content/figures/pedestrian.h"
#include "content/figures/seated_driver.h"
#include "content/vehicles/kit_car.h"
#include "content/vehicles/trailer.h"
#include "garage/parts/part_slots.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/net/network_view.h"
#include "platform/scene/loading.h"
#include "world/driver/car_player.h"

namespace content {
namespace {

void AddPeople(const Body& body, Yeni_Modifiye& parts) {
    const Figure driver = AddSeatedDriver(body.cabin), walker = AddWalker(*body.root);
    driver.OfferClothes(parts);
    walker.OfferClothes(parts);
    const Ref<Car_Player> player = body.root->Add<Car_Player>();
    player->arabadakiKarakter = driver.root;
    player->karakterAnim = player->_ayakAnim = player->radyoAnimator = {driver.animator};
    player->FPS_KARAKTER = walker.root;
    player->FPS_SPAWN_POS = body.cabin.exit;
    player->skinTexture = true;
}

/// The root's origin is on the ground, under the middle of the vehicle.
void BuildVehicle(Object& root, const VehicleSpec& spec) {
    root.tag = "FM";
    root.SetLayer(Layer::Vehicle);
    root.Add<NetworkView>();
    root.Add<Solvar_CarControllerV3>();
    const Ref<Yeni_Modifiye> parts = root.Add<Yeni_Modifiye>();
    parts->carID = spec.id;
    const Body body = BuildBody(&root, spec.body);
    AddPeople(body, *parts);
    AssembleKitCar(spec, body);
}

}  // namespace

void RegisterVehicles() {
    The<Library>().AddTemplate(std::string(kTrailerAddress), {BuildTrailer});
    for (const VehicleSpec& spec : Catalogue())
        The<Library>().AddTemplate(spec.Address(), {[&spec](Object& root) { BuildVehicle(root, spec); }});
}

}  // namespace content
