/*
 * Keeps one mud level for a wheel, raised or lowered by what the wheel stands on, and writes it as
 * dirt to the listed materials. A wheel in the air counts as off the terrain and gets cleaner.
 */
#include "world/props/mud_effect.h"

#include "platform/kits/drive/road_wheel.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

void MudEffect::Start() {
    InvokeRepeating([this] { UpdateMud(); }, 1, 1);
}

void MudEffect::UpdateMud() {
    const std::optional<WheelHit> hit = wheelController->WheelCollider->GetGroundHit();
    const bool muddy = hit && hit->collider->Owner().tag == terrainTag;
    currentMudValue = Clamp01(currentMudValue + (muddy ? mudIncreaseRate : -mudDecreaseRate) * Time().delta);
    // With a maximum of 0.8, a level of 0.4 gives a dirt of 0.5, and 0.8 or more gives 1.
    const float dirt = Clamp01(currentMudValue / maxMudValue);
    for (std::size_t i = 0; i < std::min(meshes.size(), meshId.size()); ++i)
        if (meshes[i] && meshes[i]->HasSlot(meshId[i]) && meshes[i]->materials[meshId[i]]->dirt != dirt)
            meshes[i]->OwnMaterial(meshId[i])->dirt = dirt;
}
