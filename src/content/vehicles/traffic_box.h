#pragma once

#include "platform/physics/collider.h"
#include "platform/prelude.h"

namespace content {

/// Gives `object` the trigger box by which AI drivers see it. A kit car makes its own.
inline void ShowToTraffic(Object& object, const Bounds& bounds) {
    const Ref<Object> box = object.AddChild("Seen by traffic");
    box->SetLayer(Layer::AiDetection);
    // A driver looks ahead along three lines, and would miss anything narrow enough to stand between two of them.
    constexpr Vec3 kLeastSize{1.2f, 0, 1.2f};
    box->Add<BoxCollider>(glm::max(bounds.Size(), kLeastSize), bounds.Center())->isTrigger = true;
}

}  // namespace content
