/*
 * Reads the whole palette from one data file when it is constructed.
 */
#include "content/vehicles/palette.h"

#include "platform/core/data_file.h"

namespace content {

Palette::Palette() {
    const DataNode file = DataNode::LoadFile(DataPath("paint.toml"));
    interiorLight = file["interior_light"].Colour();
    // Items are appended in file order, which must be kept because neon and classic colours are
    // stored by index.
    for (auto [name, list] : {std::pair{"neon", &neon}, {"classic", &classic}, {"calipers", &calipers}})
        for (const DataNode& each : file[name].Items()) list->push_back(each.Colour());
    // These lists sit one level deeper, under "swatches".
    for (auto [name, list] :
         {std::pair{"body", &body}, {"rims", &rims}, {"tint", &tint}, {"cabin", &cabin}, {"leds", &leds}})
        for (const DataNode& each : file["swatches"][name].Items()) list->push_back(each.Colour());
}

}  // namespace content
