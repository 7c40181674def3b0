#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "vehicle/singleton.h"

namespace Torvik {

enum class GroundType { Default, Asphalt, Ground, Sand, Gravel, Dirt, Desert };

/// How a surface grips, and what the wheels throw up from it.
struct GroundConfig {
    std::string Caption;
    Torvik::GroundType GroundType = GroundType::Default;
    std::string IdleParticles;  ///< the address of the particle template for a rolling wheel; may be empty
    std::string SlipParticles;  ///< the same for a sliding wheel
    bool TemperatureDependent = false;
    bool SpeedDependent = false;
    float WheelStiffness = 0;  ///< scales the tyre's grip
};

/// A config lives for as long as somebody stands on it, so two are the same surface when the pointers are equal.
using GroundConfigPtr = std::shared_ptr<const GroundConfig>;

/// Says what surface the colliders of its object are.
class IGroundEntity : public Component {
public:
    virtual GroundConfigPtr GetGroundConfig(Vec3 position) const = 0;
};

/// An object that is one surface all over.
class ObjectGroundEntity : public IGroundEntity {
public:
    Torvik::GroundType GroundType = GroundType::Default;

    GroundConfigPtr GetGroundConfig(Vec3 position) const override;
};

/// The scene's surfaces.
class GroundDetection : public Singleton<GroundDetection> {
public:
    GroundType DefaultGroundType = GroundType::Asphalt;
    std::vector<GroundConfig> Configs;  ///< one for each type

    /// Makes the scene's ground detection when there is none. Null when the default type has no config.
    static GroundConfigPtr GetDefaultGroundConfig();
    /// The default config when the type has none.
    static GroundConfigPtr GetGroundConfig(GroundType type);
    static Ref<IGroundEntity> GetGroundEntity(const Object& go);

private:
    struct KnownGround {
        Lifetime object;  ///< a later object may come to stand at the same address
        Ref<IGroundEntity> entity;
    };

    void AwakeSingleton() override;

    std::unordered_map<const Object*, KnownGround> GroundsDictionary;
    std::map<GroundType, GroundConfigPtr> ConfigsDict;
    GroundConfigPtr DefaultGroundConfig;
};

}  // namespace Torvik
