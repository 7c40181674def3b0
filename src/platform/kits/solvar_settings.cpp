/*
 * Loads the behaviour presets from a data file into one service and lets the settings pick one by
 * index.
 */
#include "platform/kits/solvar_settings.h"

#include "platform/core/data_file.h"
#include "platform/kits/drive/drivetrain.h"

namespace platform {
namespace {

struct Behaviors : Service {
    Behaviors() {
        for (const DataNode& preset : DataNode::Load("vehicles/behaviours.toml").Items()) {
            const Vec2 grip = preset["grip"].Vector2();
            names.push_back(preset.Key());
            aids.push_back({preset["abs"].Bool(), preset["wheelspin"].Float(0.05f), preset["countersteer"].Float(0, 1),
                            preset["stability"].Float(0, 5), grip.x, grip.y});
        }
    }

    // Filled in step, so one index finds a preset's name here and its values in `aids`.
    std::vector<std::string> names;
    std::vector<DrivingAids> aids;
};

}  // namespace

std::vector<std::string> Solvar_Settings::BehaviorNames() { return The<Behaviors>().names; }

void Solvar_Settings::SetBehavior(int index) {
    // A refused index keeps the earlier choice, so Behavior's `at` can throw only when no preset
    // was loaded.
    if (index >= 0 && index < std::ssize(The<Behaviors>().aids)) behaviorIndex = index;
}

const DrivingAids& Solvar_Settings::Behavior() const { return The<Behaviors>().aids.at(behaviorIndex); }

}  // namespace platform
