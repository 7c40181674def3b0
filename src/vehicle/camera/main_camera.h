#pragma once

#include "platform/prelude.h"

namespace platform {
class Camera;
}

namespace Torvik {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

/// The scene's camera with the main tag, an active one for preference. When there is none, the kit's camera template
/// is instantiated at `parent`'s origin, and tagged.
Ref<Camera> FindOrCreateMainCamera(Object& parent);

}  // namespace Torvik
