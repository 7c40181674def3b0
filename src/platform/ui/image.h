#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/element.h"

namespace platform {

class Texture;
struct Bitmap;

/// What an image shows: a part of a texture, or an icon that is sharp at any size. It may be empty.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect region{{0, 0}, {1, 1}};  ///< shares of the texture, from its bottom left
    Edges border;                 ///< texels at the sides that keep their size, one to a unit, when it is stretched
    std::string icon;

    static Sprite Of(std::shared_ptr<Texture> texture);
    static Sprite Of(Bitmap bitmap);
    /// By its name in the icon font: "settings", "directions_car".
    static Sprite Icon(std::string name);

    explicit operator bool() const { return texture || !icon.empty(); }
    bool operator==(const Sprite& other) const;
};

/// How an image is uncovered as its fill amount rises.
enum class Fill { Whole, Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };

inline constexpr float kFullyRound = 1e6f;  ///< a corner radius that makes a pill or a disc

/// A tinted sprite or, without one, a box with round corners.
class Image : public Graphic {
public:
    Sprite sprite;
    bool keepAspect = false;    ///< icons always do
    Color bottomTint = kWhite;  ///< multiplies the colour toward the bottom edge, for a gradient

    float cornerRadius = 0;
    float strokeWidth = 0;  ///< above 0, only a rim this wide is drawn
    float blur = 0;         ///< the edge fades over this distance to either side, for shadows and glows

    Fill fill = Fill::Whole;
    float fillAmount = 1;
    float fillStart = 0;  ///< where a radial fill begins, in degrees clockwise from the top

private:
    void Draw(DrawList& list, const Pen& pen) override;
};

/// Shows a texture as it is: a camera's target, a video, a download. Without one it shows nothing.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect region{{0, 0}, {1, 1}};  ///< shares of the texture, from its bottom left

private:
    void Draw(DrawList& list, const Pen& pen) override;
};

}  // namespace platform
