#include "content/content.h"

#include "content/effects/particles.h"
#include "content/screens/widget_gallery.h"
#include "platform/prelude.h"
#include "platform/scene/loading.h"

namespace content {

void Register() {
    RegisterEffects();
    The<Library>().AddScene({.index = 0, .name = "Showcase", .build = BuildWidgetGallery});
}

}  // namespace content
