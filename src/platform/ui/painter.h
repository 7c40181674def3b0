#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/math.h"
#include "platform/ui/font.h"

namespace platform {

/// A colour or a gradient to paint with.
struct Brush {
    Brush(Color color) : colors{color} {}
    /// The colours are evenly spaced.
    static Brush Linear(Vec2 from, Vec2 to, std::vector<Color> colors);
    static Brush Radial(Vec2 center, float radius, std::vector<Color> colors);

    std::vector<Color> colors;
    Vec2 from{0}, to{0};
    float radius = 0;
};

enum class LineEnds { Round, Square };

/// Paints smooth shapes and text into a bitmap. As in a bitmap, the origin is the top left and y runs down; angles
/// are degrees clockwise from the top. It needs no engine, and each thread may use painters of its own.
///
///     Painter(128, 128).Circle({64, 64}, 60).Fill(kWhite).Write("50", {64, 64}, {.size = 56}, kBlack).ToBitmap()
class Painter {
public:
    Painter(int width, int height, Color background = kClear);
    ~Painter();

    // These add to the current path.
    Painter& MoveTo(Vec2 point);
    Painter& LineTo(Vec2 point);
    Painter& CurveTo(Vec2 control1, Vec2 control2, Vec2 end);
    /// Joined by a line to the path so far; it runs anticlockwise when `to` is less than `from`.
    Painter& Arc(Vec2 center, float radius, float from, float to);
    Painter& Close();
    Painter& Line(Vec2 from, Vec2 to) { return MoveTo(from).LineTo(to); }
    Painter& Polyline(const std::vector<Vec2>& points);
    Painter& Polygon(const std::vector<Vec2>& points) { return Polyline(points).Close(); }
    Painter& Box(Vec2 topLeft, Vec2 size, float cornerRadius = 0);
    Painter& Circle(Vec2 center, float radius);
    /// The outlines of a plain text centred on a point, made smaller if it is wider than `maxWidth`.
    Painter& Letters(std::string_view text, Vec2 center, Font font, float maxWidth = kInfinity);
    Painter& Icon(std::string_view name, Vec2 center, float size);

    // These use up the current path.
    Painter& Fill(const Brush& brush);
    Painter& Stroke(const Brush& brush, float width, LineEnds ends = LineEnds::Round);
    /// Makes the inside transparent.
    Painter& Erase();
    /// Confines painting to the inside, until `Restore`.
    Painter& Clip();

    Painter& Write(std::string_view text, Vec2 center, Font font, const Brush& brush, float maxWidth = kInfinity) {
        return Letters(text, center, font, maxWidth).Fill(brush);
    }

    /// Remembers the clip and the coordinate system for `Restore`.
    Painter& Save();
    Painter& Restore();
    Painter& Translate(Vec2 offset);
    Painter& Rotate(float degrees);
    Painter& Scale(Vec2 factor);

    /// The point at that angle and distance from `center`.
    static Vec2 Polar(Vec2 center, float radius, float degrees);
    Bitmap ToBitmap() const;

private:
    struct Surface;
    template <class Operation, class... Args>
    Painter& Do(Operation operation, Args... args);

    std::unique_ptr<Surface> surface;
};

}  // namespace platform
