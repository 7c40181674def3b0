/*
 * Reads the kit's settings from one data file when the object is built.
 */
#include "vehicle/settings.h"

#include "platform/core/data_file.h"

namespace Torvik {

Settings::Settings() {
    const DataNode file = DataNode::Load("kit/Settings.toml");
    // The result is cast straight to the enum, so this list must keep the order of
    // MeasurementSystem.
    GameSettings.EnumMeasurementSystem = static_cast<MeasurementSystem>(file["measurement"].OneOf({"km", "mile"}));
    const DataNode templates = file["templates"];
    // Filled by position, so the order must be that of the struct's fields.
    ResourcesSettings = {templates["player_rig"].String(), templates["mobile_player_rig"].String(),
                         templates["camera"].String(), templates["ground_detection"].String()};
}

}  // namespace Torvik
