#pragma once

// Turning sheets and their lines into triangles, in the builder's current submesh and colour.

#include "content/shapes/mesh_builder.h"
#include "content/vehicles/body/sheet.h"

namespace content {

/// Moves a point of the skin, and turns its normal.
using SkinMap = std::function<SkinPoint(SkinPoint)>;

/// The sheet, `lift` above the skin.
void DrawSheet(MeshBuilder& m, const Sheet& sheet, float lift = 0);
void DrawSheet(MeshBuilder& m, const Sheet& sheet, const SkinMap& map);
/// The mapped sheet, to be seen from behind.
void DrawLining(MeshBuilder& m, const Sheet& sheet, const SkinMap& map);
/// The wall from a sheet's border to the border of its lining.
void DrawJambs(MeshBuilder& m, const std::vector<SkinLine>& border, const SkinMap& map);
/// A map that sinks the skin by `depth`.
SkinMap Sunk(float depth);

/// Carries a profile of (into the sheet, above the skin) points along lines. Where the profile runs into the sheet,
/// it faces away from the skin.
void DrawTrim(MeshBuilder& m, const std::vector<SkinLine>& lines, const Outline& profile);
/// A rounded moulding astride the lines.
void DrawBead(MeshBuilder& m, const std::vector<SkinLine>& lines, float width, float height);
/// The sheet as a plate whose face is `lift` above the skin, with sides `thickness` deep.
void DrawPlate(MeshBuilder& m, const Sheet& sheet, float lift, float thickness);
/// A thin dark line just inside a border, in the matt finish.
void DrawSeam(MeshBuilder& m, const std::vector<SkinLine>& lines, float width);
/// The sheet as the bottom of a hollow.
void DrawRecess(MeshBuilder& m, const Sheet& sheet, float depth);
/// The horizontal band of a sheet around a height.
Sheet Band(const Sheet& sheet, float y, float height);

}  // namespace content
