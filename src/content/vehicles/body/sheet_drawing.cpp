/*
 * Turns sheets and the lines along them into triangles by two routes. DrawFacets passes corners
 * through a map, welds them and fans out the facets, while DrawTrim shifts a profile along Mitres
 * and lofts the resulting rails. Plates and recesses combine the two, with a face from the first
 * and sides from the second; beads and seams are trim alone. The builder carries its finish and
 * crease from one call to the next, so DrawSeam leaves it matt and dark, and DrawBead leaves its
 * crease at 40.
 */
#include "content/vehicles/body/sheet_drawing.h"

#include <array>
#include <map>

#include "content/vehicles/body/finish.h"

namespace content {
namespace {

/// Facets share the vertices where they meet, so that a dented panel is shaded smoothly.
void DrawFacets(MeshBuilder& m, const Sheet& sheet, const SkinMap& map, bool reversed) {
    std::map<std::array<int, 3>, std::uint32_t> welded;
    const auto vertex = [&](const SkinPoint& corner) {
        // Corners are matched by their place before mapping, in cells of 0.0002: x = 0.5 and x =
        // 0.50005 both fall in cell 2500. The first corner in a cell supplies the normal.
        const glm::ivec3 cell{glm::round(corner.position * 5000.f)};
        const auto [entry, added] = welded.try_emplace({cell.x, cell.y, cell.z});
        if (added) {
            const SkinPoint point = map(corner);
            entry->second = m.Vertex(point.position, reversed ? -point.normal : point.normal);
        }
        return entry->second;
    };
    // The fan from corner 0 relies on facets being convex, with at least two corners.
    for (const Sheet::Facet& facet : sheet.facets) {
        std::uint32_t first = vertex(facet[0]), last = vertex(facet[1]);
        for (std::size_t i = 2; i < facet.size(); ++i) {
            const std::uint32_t next = vertex(facet[i]);
            if (first != last && last != next && next != first)
                m.Face(first, reversed ? next : last, reversed ? last : next);
            last = next;
        }
    }
}

/// The direction into the sheet at each point, lengthened at corners so that trim keeps its width.
Path Mitres(const SkinLine& line) {
    const int count = line.points.size();
    const auto at = [&](int i) { return line.points[line.closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Path mitres;
    for (int i = 0; i < count; ++i) {
        const Vec3 in = Normalized(at(i).position - at(i - 1).position);
        const Vec3 out = Normalized(at(i + 1).position - at(i).position);
        // The length is 1 on a straight run and 1.41 at a right angle, where the sum of length
        // 1.41 is divided by 1. The floor of 0.6 keeps hairpins from throwing long spikes.
        mitres.push_back(Cross(at(i).normal, in + out) / std::max(1 + Dot(in, out), 0.6f));
    }
    return mitres;
}

}  // namespace

SkinMap Sunk(float depth) {
    return [depth](SkinPoint point) {
        point.position -= point.normal * depth;
        return point;
    };
}

void DrawSheet(MeshBuilder& m, const Sheet& sheet, float lift) { DrawFacets(m, sheet, Sunk(-lift), false); }
void DrawSheet(MeshBuilder& m, const Sheet& sheet, const SkinMap& map) { DrawFacets(m, sheet, map, false); }
void DrawLining(MeshBuilder& m, const Sheet& sheet, const SkinMap& map) { DrawFacets(m, sheet, map, true); }

void DrawJambs(MeshBuilder& m, const std::vector<SkinLine>& border, const SkinMap& map) {
    for (const SkinLine& line : border) {
        Path inner;
        // The map has to be the one that the lining was drawn with, or the wall will not meet it.
        for (const SkinPoint& point : line.points) inner.push_back(map(point).position);
        m.Loft({inner, line.Positions()}, {.closed = line.closed});
    }
}

void DrawTrim(MeshBuilder& m, const std::vector<SkinLine>& lines, const Outline& profile) {
    for (const SkinLine& line : lines) {
        const Path mitres = Mitres(line);
        std::vector<Path> rails;
        for (Vec2 offset : profile) {
            Path& rail = rails.emplace_back();
            for (std::size_t i = 0; i < mitres.size(); ++i)
                rail.push_back(line.points[i].position + mitres[i] * offset.x + line.points[i].normal * offset.y);
        }
        m.Loft(rails, {.closed = line.closed});
    }
}

void DrawBead(MeshBuilder& m, const std::vector<SkinLine>& lines, float width, float height) {
    DrawTrim(m.Crease(80), lines, {{-width / 2, 0}, {0, height}, {width / 2, 0}});
    m.Crease(40);
}

void DrawPlate(MeshBuilder& m, const Sheet& sheet, float lift, float thickness) {
    DrawSheet(m, sheet, lift);
    // The upper rail has no sideways offset, so it runs along the edge of the lifted face.
    DrawTrim(m, sheet.Border(), {{0, lift - thickness}, {0, lift}});
}

void DrawSeam(MeshBuilder& m, const std::vector<SkinLine>& lines, float width) {
    // It stands a little proud, or the flat triangles of a curved panel would cut through it.
    DrawTrim(m.Use(kMatte, kCavity), lines, {{-0.001f, 0.0022f}, {width - 0.001f, 0.0022f}});
}

void DrawRecess(MeshBuilder& m, const Sheet& sheet, float depth) {
    DrawSheet(m, sheet, -depth);
    // The profile runs downwards, opposite to that of DrawPlate, which turns the wall towards the
    // hollow.
    DrawTrim(m, sheet.Border(), {{0, 0}, {0, -depth}});
}

Sheet Band(const Sheet& sheet, float y, float height) {
    return sheet.Copy(Region{}.Between(kUp, y - height / 2, y + height / 2));
}

}  // namespace content
