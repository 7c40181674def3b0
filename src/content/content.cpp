#include "content/content.h"

#include "platform/prelude.h"
#include "platform/scene/loading.h"

namespace content {

void Register() {
    The<Library>().AddScene({.index = 0, .name = "Showcase", .build = [] {}});
}

}  // namespace content
