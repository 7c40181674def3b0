#include "content/content.h"

#include "content/effects/particles.h"
#include "platform/prelude.h"
#include "platform/scene/loading.h"

namespace content {

void Register() {
    RegisterEffects();
    The<Library>().AddScene({.index = 0, .name = "Showcase", .build = [] {}});
}

}  // namespace content
