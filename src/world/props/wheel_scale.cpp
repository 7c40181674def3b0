#include "world/props/wheel_scale.h"

#include "platform/physics/collider.h"
#include "platform/ui/slider.h"

namespace {

bool IsBonnet(const Collider& collider) { return collider.Owner().tag == "kavor_kaput"; }

}  // namespace

void wheel_scla::Start() {
    const Ref<Object> holder = FindWithTag("wheel_Scale");
    sizeSlider = holder ? holder->Get<Slider>() : nullptr;
    if (!sizeSlider) return;
    // The slider belongs to the garage and the car comes and goes, so the car binds itself to it.
    sizeSlider->onValueChanged.Subscribe(this, &wheel_scla::OnSizeChanged);
    sizeSlider->SetValue(1);
}

void wheel_scla::OnSizeChanged(float newSize) {
    for (const Ref<Object>& wheel : wheelTransforms)
        if (wheel) wheel->SetLocalScale(Vec3{newSize});
}

void PlayerColliderCheck::OnTriggerEnter(Collider& other) {
    if (IsBonnet(other)) IsInsideSpawnZone = true;
}

void PlayerColliderCheck::OnTriggerExit(Collider& other) {
    if (IsBonnet(other)) IsInsideSpawnZone = false;
}
