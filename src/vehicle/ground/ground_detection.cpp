/*
 * Resolves a ground type, or an object, to the surface it stands for. At awakening the listed
 * configs are copied into a dictionary of shared pointers; the static lookups read that dictionary
 * through Instance and fall back to the default config.
 */
#include "vehicle/ground/ground_detection.h"

#include "platform/scene/loading.h"
#include "vehicle/settings.h"

namespace Torvik {
namespace {

bool RequireDetection() {
    if (!GroundDetection::Instance) LogError("Scene without GroundDetection");
    return static_cast<bool>(GroundDetection::Instance);
}

}  // namespace

GroundConfigPtr ObjectGroundEntity::GetGroundConfig(Vec3) const { return GroundDetection::GetGroundConfig(GroundType); }

void GroundDetection::AwakeSingleton() {
    // The first config of a type wins; a later duplicate is logged and left out.
    for (const GroundConfig& config : Configs)
        if (!ConfigsDict.emplace(config.GroundType, std::make_shared<GroundConfig>(config)).second)
            LogError("Has duplicate type configs");
    // Must follow the loop, because the lookup reads ConfigsDict.
    DefaultGroundConfig = GetGroundConfig(DefaultGroundType);
}

GroundConfigPtr GroundDetection::GetDefaultGroundConfig() {
    if (!Instance && The<Library>().Instantiate(B::ResourcesSettings().DefaultGroundDetection))
        LogInfo("GroundDetection has been created");
    return Instance ? Instance->DefaultGroundConfig : nullptr;
}

GroundConfigPtr GroundDetection::GetGroundConfig(GroundType type) {
    if (!RequireDetection()) return std::make_shared<GroundConfig>();
    const auto found = Instance->ConfigsDict.find(type);
    return found != Instance->ConfigsDict.end() ? found->second : Instance->DefaultGroundConfig;
}

Ref<IGroundEntity> GroundDetection::GetGroundEntity(const Object& go) {
    if (!RequireDetection()) return nullptr;
    // A null entity is remembered too, so an object without one is not searched again while it
    // lives.
    KnownGround& known = Instance->GroundsDictionary[&go];
    if (!known.object.Alive()) known = {go.Life(), go.Get<IGroundEntity>()};
    return known.entity;
}

}  // namespace Torvik
