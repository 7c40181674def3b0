/*
 * Gives the camera's local pose for a vehicle's size by blending between a smallest and a largest
 * pose. Init has to run first, as it reads those poses from their markers; first-person views skip
 * them and sit at the origin.
 */
#include "vehicle/camera/camera_preset.h"

namespace Torvik {
namespace {

Pose UseUp(Ref<Object> marker, Pose fallback) {
    if (!marker) return fallback;
    marker->Destroy();
    return {marker->LocalPosition(), marker->LocalRotation()};
}

}  // namespace

void CameraPreset::Init() {
    MinPose = UseUp(MinCameraLocalPosition, MinPose);
    // MinPose is settled by now, so without a second marker the camera keeps one pose for all
    // sizes.
    MaxPose = UseUp(MaxCameraLocalPosition, MinPose);
}

Vec3 CameraPreset::GetLocalPosition(float targetSize) const {
    const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize);
    return IsFirstPerson ? Vec3{} : Lerp(MinPose.position, MaxPose.position, share);
}

Quat CameraPreset::GetLocalRotation(float targetSize) const {
    const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize);
    return IsFirstPerson ? Quat{} : Lerp(MinPose.rotation, MaxPose.rotation, share);
}

}  // namespace Torvik
