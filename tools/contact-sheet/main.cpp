// Draws vehicle bodies into one picture, to judge them by:
//     contact-sheet OUT.png [--views front,side,...] [--columns N] [--width PIXELS] [--paint '#RRGGBB'] [--sky NAME]
//     [--wear VARIANT] [--parts Ring,Spoiler,...|all] STYLE|ID|all...
// --wear fits that variant of every part, or its last; --parts draws each variant of those in place of the views.

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "content/parts/fit_parts.h"
#include "content/vehicles/catalogue.h"
#include "garage/parts/part_items.h"
#include "garage/parts/part_slots.h"
#include "platform/host/window.h"
#include "platform/services/image_codec.h"
#include "studio.h"

namespace {

// The command line, split into options with a value and plain names. The map of defaults also
// defines which options exist: a word that is not a key in it counts as a name.
struct Arguments {
    Arguments(int count, char** words) {
        for (int i = 1; i < count; ++i) {
            if (!options.contains(words[i])) {
                names.push_back(words[i]);
            } else if (i + 1 < count) {
                // The word after an option is taken as its value whatever it looks like, and is
                // then skipped.
                options[words[i]] = words[i + 1];
                ++i;
            }
        }
        // Two names are the least that make sense: the file to write and one body to draw.
        if (names.size() < 2) throw std::runtime_error("usage: contact-sheet OUT.png [OPTION VALUE]... STYLE...");
    }

    // Splits an option's value at its commas. An empty value gives an empty list, which Photograph
    // reads as nothing asked for.
    std::vector<std::string> List(const std::string& option) const {
        std::vector<std::string> items;
        std::istringstream list(options.at(option));
        for (std::string item; std::getline(list, item, ',');) items.push_back(item);
        return items;
    }

    // Turns the names after the file into bodies, in the order given. A number or "all" picks from
    // the catalogue, and those bodies keep their own paint.
    std::vector<content::BodySpec> Bodies() const {
        std::vector<content::BodySpec> bodies;
        for (auto name = names.begin() + 1; name != names.end(); ++name) {
            const std::size_t before = bodies.size();
            for (const content::VehicleSpec& vehicle : content::Catalogue())
                if (*name == "all" || *name == std::to_string(vehicle.id)) bodies.push_back(vehicle.body);
            // Nothing in the catalogue matched, so the name is taken as a style. Only these bodies
            // use --paint, and they turn white if the colour cannot be parsed.
            if (bodies.size() == before)
                bodies.push_back({.style = *name, .paint = Color::Parse(options.at("--paint")).value_or(kWhite)});
        }
        return bodies;
    }

    std::map<std::string, std::string> options{{"--views", "front,rear,side,open,cockpit,nose"},
                                               {"--columns", "2"},
                                               {"--parts", ""},
                                               {"--wear", "0"},
                                               {"--width", "960"},
                                               {"--paint", "#B81E1A"},
                                               {"--sky", "noon"}};
    std::vector<std::string> names;  ///< the file, then the styles and ids
};

// Lays the tiles out row by row, all of them assumed to be as large as the first. There must be at
// least one tile, or at() throws, and at least one column.
Bitmap Tiled(const std::vector<Bitmap>& tiles, int columns) {
    const int width = tiles.at(0).width, height = tiles[0].height, count = tiles.size();
    // The rows are rounded up: 7 tiles in 2 columns need (7 + 1) / 2 = 4 rows, and the unused cell
    // stays black. With fewer tiles than columns the sheet is only as wide as the tiles.
    Bitmap sheet(width * std::min(columns, count), height * ((count + columns - 1) / columns), kBlack);
    for (int i = 0; i < count; ++i)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                sheet.Set(i % columns * width + x, i / columns * height + y, tiles[i].At(x, y));
    return sheet;
}

// The speakers keep their variants in a component of their own, while the other types are looked
// up in the slots of Yeni_Modifiye, which Equip must have added by then. The reference points into
// a component, so it must not be kept after the body is destroyed.
Variants& SlotOf(const content::Body& body, ItemType type) {
    const Ref<T_IcHoparlor> speakers = body.root->Get<T_IcHoparlor>();
    return speakers && type == speakers->type ? speakers->variants : body.root->Get<Yeni_Modifiye>()->slots[type];
}

/// The slots are worked by hand, so they are kept from fitting what is stored.
void Equip(const content::Body& body, int variant) {
    const Ref<Yeni_Modifiye> parts = body.root->Add<Yeni_Modifiye>();
    parts->SetEnabled(false);
    // A body without a shape gets no parts, but it already has the component and can still be
    // photographed.
    if (!body.shape) return;
    content::AddParts(body, *parts);
    body.root->Get<T_IcHoparlor>()->SetEnabled(false);
    for (const PartInfo& part : kParts) {
        Variants& slot = SlotOf(body, part.type);
        // A number beyond the last variant falls back to the last: 9 in a slot of 4 shows variant
        // 3.
        slot.ShowOnly(std::min(variant, slot.Count() - 1));
    }
}

// Adds one tile for each variant from 1 upwards, seen from the view meant for that type. Variant 0
// is not drawn, so a slot of 4 gives 3 tiles.
void ShootVariants(Studio& studio, const content::Body& body, ItemType type, std::vector<Bitmap>& tiles) {
    Variants& slot = SlotOf(body, type);
    const int worn = slot.Shown();
    for (int id = 1; id < slot.Count(); ++id) {
        slot.ShowOnly(id);
        tiles.push_back(studio.Shoot(body, body.root->Get<PartViews>()->views[type]));
    }
    // What was worn is put back, so that the next part is drawn on the car as --wear fitted it.
    slot.ShowOnly(worn);
}

void Photograph(Studio& studio, const content::BodySpec& spec, const Arguments& arguments, std::vector<Bitmap>& tiles) {
    const content::Body body = content::BuildBody(Object::Create("Car"), spec);
    Equip(body, std::stoi(arguments.options.at("--wear")));
    const std::vector<std::string> parts = arguments.List("--parts");
    for (const std::string& name : parts)
        for (const PartInfo& part : kParts)
            if (name == "all" || name == part.lockLiteral) ShootVariants(studio, body, part.type, tiles);
    // The views are drawn only when no parts were asked for.
    for (const std::string& view : parts.empty() ? arguments.List("--views") : std::vector<std::string>{}) {
        tiles.push_back(studio.Shoot(body, view));
        fmt::print("{} {}: {} triangles, {} draw calls\n", spec.style, view, studio.Counts().triangles,
                   studio.Counts().drawCalls);
    }
    // Removed at once, before the next body is built, so that two cars never stand in the same
    // picture.
    body.root->DestroyNow();
}

void DrawSheet(const Arguments& arguments) {
    const int width = std::stoi(arguments.options.at("--width"));
    // The picture is 16:9, so the default width of 960 gives a height of 540, and both are
    // multiplied by the oversampling.
    const glm::ivec2 size = glm::ivec2{width, width * 9 / 16} * Studio::kOversampling;
    // Made before the studio and, as locals are destroyed in reverse order, also gone after it.
    const Window surface(Window::Kind::Offscreen, size);
    Studio studio(size, arguments.options.at("--sky"));

    std::vector<Bitmap> tiles;
    for (const content::BodySpec& spec : arguments.Bodies()) Photograph(studio, spec, arguments, tiles);
    // Opened only after every body has been drawn, so a failure up to then leaves an older picture
    // untouched.
    std::ofstream file(arguments.names[0], std::ios::binary);
    // A file that failed to open also fails this write, so one check covers both.
    if (!(file << EncodePng(Tiled(tiles, std::max(1, std::stoi(arguments.options.at("--columns")))))))
        throw std::runtime_error("cannot write " + arguments.names[0]);
}

}  // namespace

int main(int count, char** words) {
    try {
        // The arguments are parsed inside the try, so a usage error or a number that cannot be
        // read ends here too, with a message and exit code 1.
        DrawSheet({count, words});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
