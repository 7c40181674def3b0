#include "content/content.h"

#include "content/controls/player_rig.h"
#include "content/effects/particles.h"
#include "content/garage/garage.h"
#include "content/maps/maps.h"
#include "content/maps/surfaces.h"
#include "content/play/play.h"
#include "content/scenes/proving_ground.h"
#include "content/vehicles/templates.h"
#include "platform/prelude.h"
#include "platform/scene/loading.h"

namespace content {

void Register() {
    RegisterEffects();
    RegisterSurfaces();
    RegisterVehicles();
    RegisterPlayerRigs();
    RegisterMaps();
    The<Library>().AddScene({.index = 1,
                             .name = "City_Online",
                             .build = [] { BuildOnlinePlayScene("City"); },
                             .prepare = PrepareMap("City")});
    The<Library>().AddScene({.index = 5, .name = "City", .build = [] { BuildPlayScene("City"); }});
    The<Library>().AddScene({.name = "ProvingGround", .build = BuildProvingGround});
    The<Library>().AddScene(
        {.index = 0, .name = "Garage", .address = std::string(kGarageAddress), .build = BuildGarage});
}

}  // namespace content
