/*
 * Enters the game's scenes in the library as descriptions with a build function, so no scene is
 * built here. Effects, surfaces, vehicles, rigs and maps are registered by their own modules. The
 * online worlds and the garage also carry preparation steps.
 */
#include "content/content.h"

#include "content/controls/player_rig.h"
#include "content/effects/particles.h"
#include "content/garage/garage.h"
#include "content/maps/maps.h"
#include "content/maps/surfaces.h"
#include "content/play/play.h"
#include "content/scenes/proving_ground.h"
#include "content/screens/loading_screen.h"
#include "content/vehicles/catalogue.h"
#include "content/vehicles/icon.h"
#include "content/vehicles/templates.h"
#include "platform/prelude.h"
#include "platform/scene/loading.h"

namespace content {
namespace {

/// A world's online scene and its single-player one, by their build indices.
void AddWorldScenes(const std::string& world, int online, int single) {
    // `world` is captured by copy, because the builder is kept after the caller's string has gone.
    The<Library>().AddScene({.index = online,
                             .name = world + "_Online",
                             .build = [world] { BuildOnlinePlayScene(world); },
                             .prepare = PrepareMap(world)});
    The<Library>().AddScene({.index = single, .name = world, .build = [world] { BuildPlayScene(world); }});
}

/// The garage's pictures of the cars are painted before it is built, a few a step, so that the loading bar moves.
Preparation PrepareGarage() {
    constexpr int kSteps = 4;
    Preparation steps;
    // Read at registration, not when the steps run: cars added to the catalogue later would be
    // left out.
    const int count = static_cast<int>(Catalogue().size());
    // Multiplying before dividing spreads the remainder: 10 cars give the ranges 0-2, 2-5, 5-7 and
    // 7-10, ends excluded, without gap or overlap.
    for (int step = 0; step < kSteps; ++step)
        steps.push_back([first = count * step / kSteps, last = count * (step + 1) / kSteps] {
            for (int id = first; id < last; ++id) VehicleIcon(id);
        });
    return steps;
}

}  // namespace

void Register() {
    RegisterEffects();
    RegisterSurfaces();
    RegisterVehicles();
    RegisterPlayerRigs();
    RegisterMaps();
    // A world's single-player index is its online index plus 4.
    AddWorldScenes("City", 1, 5);
    AddWorldScenes("Brasil", 2, 6);
    AddWorldScenes("Sehir_2", 4, 8);
    AddWorldScenes("Dag_Yolu", 3, 7);
    The<Library>().AddScene({.name = "ProvingGround", .build = BuildProvingGround});
    The<Library>().AddScene({.name = "Opening", .build = BuildOpeningScene, .opening = true});
    The<Library>().AddScene({.index = 0,
                             .name = "Garage",
                             .address = std::string(kGarageAddress),
                             .build = BuildGarage,
                             .prepare = PrepareGarage()});
}

}  // namespace content
