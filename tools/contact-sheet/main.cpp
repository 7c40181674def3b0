// Draws vehicle bodies into one picture, to judge them by:
//     contact-sheet OUT.png [--views front,side,...] [--columns N] [--width PIXELS] [--paint '#RRGGBB'] [--sky NAME]
//     STYLE...

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "platform/host/window.h"
#include "platform/services/image_codec.h"
#include "studio.h"

namespace {

struct Arguments {
    Arguments(int count, char** words) {
        for (int i = 1; i < count; ++i) {
            if (!options.contains(words[i])) {
                names.push_back(words[i]);
            } else if (i + 1 < count) {
                options[words[i]] = words[i + 1];
                ++i;
            }
        }
        if (names.size() < 2) throw std::runtime_error("usage: contact-sheet OUT.png [OPTION VALUE]... STYLE...");
    }

    std::vector<std::string> Views() const {
        std::vector<std::string> views;
        std::istringstream list(options.at("--views"));
        for (std::string view; std::getline(list, view, ',');) views.push_back(view);
        return views;
    }

    std::map<std::string, std::string> options{{"--views", "front,rear,side,open,cockpit,nose"},
                                               {"--columns", "2"},
                                               {"--width", "960"},
                                               {"--paint", "#B81E1A"},
                                               {"--sky", "noon"}};
    std::vector<std::string> names;  ///< the file, then the styles
};

Bitmap Tiled(const std::vector<Bitmap>& tiles, int columns) {
    const int width = tiles.at(0).width, height = tiles[0].height, count = tiles.size();
    Bitmap sheet(width * std::min(columns, count), height * ((count + columns - 1) / columns), kBlack);
    for (int i = 0; i < count; ++i)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                sheet.Set(i % columns * width + x, i / columns * height + y, tiles[i].At(x, y));
    return sheet;
}

void DrawSheet(const Arguments& arguments) {
    const int width = std::stoi(arguments.options.at("--width"));
    const glm::ivec2 size = glm::ivec2{width, width * 9 / 16} * Studio::kOversampling;
    const Window surface(Window::Kind::Offscreen, size);
    Studio studio(size, arguments.options.at("--sky"));
    const Color paint = Color::Parse(arguments.options.at("--paint")).value_or(kWhite);

    std::vector<Bitmap> tiles;
    for (std::size_t i = 1; i < arguments.names.size(); ++i) {
        const content::Body body =
            content::BuildBody(Object::Create("Car"), {.style = arguments.names[i], .paint = paint});
        for (const std::string& view : arguments.Views()) {
            tiles.push_back(studio.Shoot(body, view));
            fmt::print("{} {}: {} triangles, {} draw calls\n", arguments.names[i], view, studio.Counts().triangles,
                       studio.Counts().drawCalls);
        }
        body.root->DestroyNow();
    }
    std::ofstream file(arguments.names[0], std::ios::binary);
    if (!(file << EncodePng(Tiled(tiles, std::max(1, std::stoi(arguments.options.at("--columns")))))))
        throw std::runtime_error("cannot write " + arguments.names[0]);
}

}  // namespace

int main(int count, char** words) {
    try {
        DrawSheet({count, words});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
