#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace platform {

/// What lies beyond everything, and shows in whatever is glossy. The sun's disc stands where the sun light comes from.
struct Sky {
    Color zenith = Color::Hex(0x3F86E0);
    Color horizon = Color::Hex(0xCFE4F5);  ///< the haze, and so the colour of the fog
    Color ground = Color::Hex(0x55565A);   ///< below the horizon, in reflections
    Color cloud = kWhite;
    float cloudCover = 0.4f;  ///< 0..1
    bool indoor = false;      ///< a ceiling with strip lights, in place of sun and clouds

    /// A preset of data/skies.toml: "noon", "morning", "sunset", "overcast", "night", "studio".
    static Sky Named(std::string_view preset);
    /// Every outdoor preset's sky, in the file's order.
    static std::vector<Sky> Outdoors();
    bool operator==(const Sky&) const = default;
};

/// A scene's sky, and the light that comes from all round. The newest live one counts.
class Environment : public Component {
public:
    Sky sky;
    Color ambientSky = Color::Hex(0xA3B8DC);  ///< on what faces up
    Color ambientEquator = Color::Hex(0xA5ABB8);
    Color ambientGround = Color::Hex(0x7D776E);
    float reflectionIntensity = 1;
    bool fog = true;
    float fogStart = 0.15f;  ///< as a share of the camera's far clip

    /// Empty in a scene without one, which is drawn with the defaults above.
    static Ref<Environment> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Adds a child "Sun" that carries the sun Light and the Environment of a preset (see `Sky::Named`).
Ref<Environment> AddEnvironment(Object& parent, std::string_view preset);

}  // namespace platform
