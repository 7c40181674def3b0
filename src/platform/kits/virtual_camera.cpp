/*
 * Keeps a list of cameras that have been enabled and moves the live ones after LateUpdate. Track
 * smooths a pivot towards the target, asks FreeShare how much of the way to the wanted spot is
 * open, and places the camera by that share.
 */
#include "platform/kits/virtual_camera.h"

#include "platform/physics/queries.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

constexpr float kBackingRate = 3;  ///< of the remaining way, per second

}  // namespace

/// Moves the live virtual cameras once their targets stand where they will be drawn.
class CameraRigs : public Service {
public:
    std::vector<Ref<VirtualCamera>> cameras;

private:
    int Order() const override { return -50; }
    void AfterLateUpdate() override {
        std::erase_if(cameras, [](const Ref<VirtualCamera>& each) { return !each; });
        for (const Ref<VirtualCamera>& camera : cameras)
            if (camera->IsLive()) camera->Track();
    }
};

void VirtualCamera::OnEnable() {
    // Makes the next Track count as a cut, so a camera enabled again jumps to its target instead
    // of gliding from an old pivot.
    followed = nullptr;
    auto& cameras = The<CameraRigs>().cameras;
    if (std::ranges::find(cameras, this, &Ref<VirtualCamera>::Get) == cameras.end()) cameras.emplace_back(this);
}

float VirtualCamera::FreeShare(Vec3 from, Vec3 to) const {
    const float way = Distance(from, to);
    // At a distance of 0 this returns before the division by `way`, given a radius above 0.
    if (way < radius) return 1;
    const RaycastHit hit = SphereCast(from, radius, (to - from) / way, way, {.layers = obstacles});
    return hit ? hit.distance / way : 1;
}

void VirtualCamera::Track() {
    if (!Follow) return;
    const Pose target = Follow->GetPose();
    const bool cut = std::exchange(followed, Follow).Get() != Follow.Get() || smoothTime <= 0;
    if (cut) pivotVelocity = Vec3{0};
    pivot = cut ? target.position : SmoothDamp(pivot, target.position, pivotVelocity, smoothTime, Time().delta);

    const Vec3 wanted = pivot + target.rotation * (shoulder - kForward * distance);
    const float free = FreeShare(target.position, wanted);
    // Shrinks at once but grows slowly: from 0.4 with the way clear, a frame of 0.02 s gives 0.4 +
    // 0.6 * 0.06 = 0.436.
    reach = cut ? free : std::min(free, Lerp(reach, free, kBackingRate * Time().delta));
    Owner().SetPose({Lerp(target.position, wanted, reach), target.rotation});
}

}  // namespace platform
