#include "content/content.h"

#include "content/controls/player_rig.h"
#include "content/effects/particles.h"
#include "content/maps/surfaces.h"
#include "content/scenes/proving_ground.h"
#include "content/screens/widget_gallery.h"
#include "content/vehicles/templates.h"
#include "platform/prelude.h"
#include "platform/scene/loading.h"

namespace content {

void Register() {
    RegisterEffects();
    RegisterSurfaces();
    RegisterVehicles();
    RegisterPlayerRigs();
    The<Library>().AddScene({.name = "ProvingGround", .build = BuildProvingGround});
    The<Library>().AddScene({.index = 0, .name = "Showcase", .build = BuildWidgetGallery});
}

}  // namespace content
