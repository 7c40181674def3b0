/*
 * Checks a fixed list of objects against the camera's distance. SetActive is called only where the
 * state changes, empty entries are skipped, and without a camera everything stays as it is.
 */
#include "world/props/distance_culling.h"

void ObjeMesafe::Start() {
    InvokeRepeating([this] { Cull(); }, 0, 1);
}

void ObjeMesafe::Cull() {
    if (!cameraTransform) return;
    const Vec3 eye = cameraTransform->Position();
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        const bool near = Distance(object->Position(), eye) <= maxDistance;
        if (object->ActiveSelf() != near) object->SetActive(near);
    }
}
