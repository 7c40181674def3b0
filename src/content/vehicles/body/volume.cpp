/*
 * Builds the right half of a rounded box, bent to the profiles of a Volume, as a sheet with smooth
 * normals. Stations run around the plan and Rows up the wall and over the edge; Place turns a pair
 * of them into a point, and PointAt adds a normal by probing Place on either side. Skin joins
 * these points into a grid for the walls and another for the lid, while Ring and Corner use Place
 * alone. The `base` function must be set before any of this is called.
 */
#include "content/vehicles/body/volume.h"

namespace content {
namespace {

constexpr float kProbe = 0.002f;  ///< the step over which slopes are measured

/// A place around the plan: a point of the rectangle inside the corners, as shares, and the way out from there.
struct Station {
    // Both shares run from 0 to 1: x from the centre line to the side, y from the rear to the
    // front.
    Vec2 core;
    Vec2 out;
};

/// A place on the way up the wall, round the edge and in across the top.
struct Row {
    float level = 0;
    // How far the point has moved in from the wall, at most the corner radius.
    float inset = 0;
    float lean = 0;  ///< radians turned from the wall to the top
};

struct Divisions {
    int across, along, corner, edge;

    // The length is measured halfway up. A length of 4 is split into 19 parts close up, 7 at
    // middle detail and 4 from afar.
    Divisions(const Volume& volume, Detail detail)
        : across(ByDetail(detail, 4, 2, 1)),
          along(std::ceil((volume.front.Evaluate(0.5f) - volume.rear.Evaluate(0.5f)) /
                          ByDetail(detail, 0.22f, 0.62f, 1.2f))),
          corner(ByDetail(detail, 4, 2, 1)),
          edge(ByDetail(detail, 3, 1, 1)) {}
};

// Goes from the centre of the rear, round the right side, to the centre of the front. The runs
// stop short of their last point because the next one starts there, so no station is doubled; only
// the last run includes its end.
std::vector<Station> Stations(const Divisions& count) {
    std::vector<Station> stations;
    const auto turn = [&](Vec2 core, float from) {
        for (int i = 0; i < count.corner; ++i) {
            const float angle = Radians(from + 90.f * i / count.corner);
            stations.push_back({core, {std::cos(angle), std::sin(angle)}});
        }
    };
    for (int i = 0; i < count.across; ++i) stations.push_back({{float(i) / count.across, 0}, {0, -1}});
    turn({1, 0}, -90);
    for (int i = 0; i < count.along; ++i) stations.push_back({{1, float(i) / count.along}, {1, 0}});
    turn({1, 1}, 0);
    for (int i = count.across; i >= 0; --i) stations.push_back({{float(i) / count.across, 1}, {0, 1}});
    return stations;
}

std::vector<float> WallLevels(const Volume& volume, float top, Detail detail) {
    std::vector<float> marks{0}, levels;
    // Close up, rows fall on the keys of the section, so its shape is not cut short between them.
    for (const Keyframe& key : volume.section.keys)
        if (detail == Detail::Close && key.time > 0 && key.time < top - 0.01f) marks.push_back(key.time);
    marks.push_back(top);
    for (std::size_t i = 1; i < marks.size(); ++i) {
        // A stretch of 0.5 in a volume 0.8 high measures 0.4, which takes 3 steps close up. The
        // top level is left out, as the edge in Rows starts with it.
        const int steps = std::ceil((marks[i] - marks[i - 1]) * volume.Height() / ByDetail(detail, 0.16f, 0.25f, 0.5f));
        for (int step = 0; step < steps; ++step) levels.push_back(Lerp(marks[i - 1], marks[i], float(step) / steps));
    }
    return levels;
}

std::vector<Row> Rows(const Volume& volume, Detail detail) {
    std::vector<Row> rows;
    const float wallTop = 1 - volume.edge / volume.Height();
    for (float level : WallLevels(volume, wallTop, detail)) rows.push_back({level});
    for (int i = 0, steps = Divisions(volume, detail).edge; i <= steps; ++i) {
        const float lean = kPi / 2 * i / steps;
        // A quarter circle: level and inset start at the wall's top with 0 and end at level 1, one
        // edge radius further in.
        rows.push_back({Lerp(wallTop, 1, std::sin(lean)), volume.edge * (1 - std::cos(lean)), lean});
    }
    // From afar the row at the end of the rounding is dropped, and a single slope leads from the
    // wall to the lid's border.
    if (detail == Detail::Far) rows.pop_back();
    // The inset equals the corner radius here, so the corner stations collapse onto the core
    // rectangle, whose outline the lid shares.
    rows.push_back({1, volume.corner, kPi / 2});
    return rows;
}

/// `shift` moves the point across the plan before the box is bent.
Vec3 Place(const Volume& volume, Station station, Row row, Vec2 shift = {}) {
    const float half = volume.halfWidth * volume.section.Evaluate(row.level), radius = volume.corner;
    const float rear = volume.rear.Evaluate(row.level), front = volume.front.Evaluate(row.level);
    const Vec2 core{station.core.x * (half - radius), Lerp(rear + radius, front - radius, station.core.y)};
    const Vec2 flat = core + station.out * (radius - row.inset) + shift;
    // Runs from -1 at the rear to 1 at the front.
    const float along = (2 * flat.y - rear - front) / (front - rear);
    // The bow pulls the sides of both ends towards the middle, as the cube keeps its sign. With a
    // front bow of 0.1 the front corner moves back by 0.1, but a side point at 0.5 by only 0.0125.
    const float z =
        flat.y - Square(flat.x / half) * along * along * along * (along > 0 ? volume.frontBow : volume.rearBow);
    const float x = flat.x * volume.plan.Evaluate(z);
    // The fourth power keeps the tuck low down: halfway up only a sixteenth of it is left.
    const float tuck = volume.tuck.Evaluate(z) * Square(Square(1 - row.level));
    return {x, glm::mix(volume.base(x, z), volume.TopAt(x, z), row.level) + tuck, z};
}

SkinPoint PointAt(const Volume& volume, Station station, Row row) {
    const Vec2 sideways = Vec2{-station.out.y, station.out.x} * kProbe;
    const Vec3 around = Place(volume, station, row, sideways) - Place(volume, station, row, -sideways);
    // The probe follows the lean, changing only the level on the wall and only the inset on the
    // top.
    const float rise = kProbe * std::cos(row.lean) / volume.Height(), inwards = kProbe * std::sin(row.lean);
    // At the bottom row the lower probe stops at level 0, so the slope is measured upwards only.
    const Vec3 upwards = Place(volume, station, {row.level + rise, row.inset + inwards}) -
                         Place(volume, station, {std::max(row.level - rise, 0.f), row.inset - inwards});
    return {Place(volume, station, row), glm::normalize(Cross(upwards, around)), row.level};
}

void AddQuads(Sheet& sheet, const std::vector<std::vector<SkinPoint>>& grid) {
    for (std::size_t row = 1; row < grid.size(); ++row)
        for (std::size_t i = 1; i < grid[row].size(); ++i)
            sheet.facets.push_back({grid[row - 1][i - 1], grid[row][i - 1], grid[row][i], grid[row - 1][i]});
}

}  // namespace

float Volume::Height() const {
    // Measured on the centre line, midway between the ends, where the crown takes nothing off.
    const float middle = (front.Evaluate(1) + rear.Evaluate(1)) / 2;
    return top.Evaluate(middle) - base(0, middle);
}

float Volume::TopAt(float x, float z) const {
    return top.Evaluate(z) - crown * Square(x / (halfWidth * section.Evaluate(1)));
}

Vec3 Volume::Corner(float end, float level) const {
    // An `end` of -1 gives the rear corner and 1 the front one, both at the middle of the
    // rounding.
    return Place(*this, {{1, (end + 1) / 2}, Normalized(Vec2{1, end})}, {level});
}

Path Volume::Ring(float level, Detail detail) const {
    Path ring;
    for (Station station : Stations({*this, detail})) ring.push_back(Place(*this, station, {level}));
    return ring;
}

Sheet Volume::Skin(Detail detail) const {
    const Divisions count{*this, detail};
    std::vector<std::vector<SkinPoint>> walls, lid(count.across + 1);
    for (Row row : Rows(*this, detail)) {
        auto& ring = walls.emplace_back();
        for (Station station : Stations(count)) ring.push_back(PointAt(*this, station, row));
    }
    // The lid runs from the side in to the centre line. Its outward step has no length at this
    // inset and only gives the probe a direction.
    for (int i = 0; i <= count.across; ++i)
        for (int j = 0; j <= count.along; ++j)
            lid[i].push_back(
                PointAt(*this, {{1 - float(i) / count.across, float(j) / count.along}, {1, 0}}, {1, corner, kPi / 2}));

    Sheet sheet;
    AddQuads(sheet, walls);
    AddQuads(sheet, lid);
    // The pairs run backwards so that the sheet lies on the side that SkinLine promises. Only the
    // bottom is a border; the open centre line gets no edges, since the mirrored half continues
    // there.
    for (std::size_t i = 1; i < walls[0].size(); ++i) sheet.edges.push_back({walls[0][i], walls[0][i - 1]});
    return sheet;
}

}  // namespace content
