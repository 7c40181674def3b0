/*
 * Builds AI settings from named entries of one data file. The entry's kind picks a reader, which
 * creates the matching asset type and fills the extras of that kind. The settings common to all
 * kinds are then read into the same asset through its base. A key that an entry leaves out keeps
 * the default from the struct, so an entry needs to list only what differs.
 */
#include "control/ai/ai_config.h"

#include "platform/core/data_file.h"

namespace Torvik {
namespace {

struct DriverFile : Service {
    const DataNode root = DataNode::Load("kit/drivers.toml");
};

// Each pair holds a reference to a field, so the assignment writes straight into the caller's
// config.
void Override(const DataNode& entry, std::initializer_list<std::pair<const char*, float&>> fields) {
    for (const auto& [key, field] : fields)
        if (const DataNode value = entry[key]) field = value.Float(0);
}

void Read(const DataNode& entry, BaseAIConfig& config) {
    Override(entry, {{"max_speed", config.MaxSpeed},
                     {"min_speed", config.MinSpeed},
                     {"steer_gain", config.SetSteerAngleMultiplayer},
                     {"target_ahead", config.OffsetToTargetPoint},
                     {"target_ahead_by_speed", config.SpeedFactorToTargetPoint},
                     {"turn_ahead", config.OffsetTurnPrediction},
                     {"turn_ahead_by_speed", config.SpeedFactorToTurnPrediction},
                     {"slowest_angle", config.LookAngleSppedFactor},
                     {"reverse_wait", config.ReverseWaitTime},
                     {"reverse_time", config.ReverseTime},
                     {"reset_within", config.BetweenReverseTimeForReset}});
}

std::shared_ptr<BaseAIConfigAsset> ReadRace(const DataNode& entry) {
    const auto asset = std::make_shared<RaceAIConfigAsset>();
    RaceAIConfig& config = asset->RaceAIConfig;
    Override(entry, {{"aggressiveness", config.Aggressiveness},
                     {"ray_length", config.ObstacleHitDistance},
                     {"ray_interval", config.MainHitDellayTime},
                     {"ray_margin", config.OffsetForMainHitPoints},
                     {"swerve_speed", config.ChangeHorizontalOffsetSpeed}});
    return asset;
}

std::shared_ptr<BaseAIConfigAsset> ReadDrift(const DataNode& entry) {
    const auto asset = std::make_shared<DriftAIConfigAsset>();
    DriftAIConfig& config = asset->DriftAIConfig;
    Override(entry, {{"ray_length", config.ObstacleHitDistance}, {"ray_interval", config.HitDellayTime}});
    return asset;
}

// The same key can feed different fields: `ray_length` is the obstacle distance for race and
// drift, but VisibilityArea here.
std::shared_ptr<BaseAIConfigAsset> ReadPursuit(const DataNode& entry) {
    const auto asset = std::make_shared<PursuitAIConfigAsset>();
    PursuitAIConfig& config = asset->PursuitAIConfig;
    Override(entry, {{"ray_length", config.VisibilityArea},
                     {"ray_interval", config.HitDellayTime},
                     {"notice_within", config.VisibilityAreaIgnoreObstacle}});
    return asset;
}

}  // namespace

AIConfigAssetPtr LoadAIConfig(std::string_view name) {
    // The order must match the list of kinds below, because the index found there selects the
    // reader: "drift" is at 1 and so calls ReadDrift.
    constexpr std::array kReaders{ReadRace, ReadDrift, ReadPursuit};
    const DataNode entry = The<DriverFile>().root[name];
    const auto asset = kReaders[entry["kind"].OneOf({"race", "drift", "pursuit"})](entry);
    Read(entry, asset->AIConfig);
    return asset;
}

}  // namespace Torvik
