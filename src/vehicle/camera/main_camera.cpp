/*
 * Searches active objects first and inactive ones only after that, and instantiates the template
 * when both passes fail; the tag it then sets lets a later call find that camera instead of making
 * another.
 */
#include "vehicle/camera/main_camera.h"

#include "platform/render/camera.h"
#include "platform/scene/loading.h"
#include "vehicle/settings.h"

namespace Torvik {

Ref<Camera> FindOrCreateMainCamera(Object& parent) {
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include})
        for (const Ref<Camera>& camera : FindComponents<Camera>(inactive))
            if (camera->Owner().tag == kMainCameraTag) return camera;
    const Ref<Object> made = The<Library>().Instantiate(B::ResourcesSettings().VekrinMainCamera, {}, &parent);
    made->tag = kMainCameraTag;
    return made->Get<Camera>();
}

}  // namespace Torvik
