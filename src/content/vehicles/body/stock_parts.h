#pragma once

// The swappable pieces that a car comes with. Each is drawn where it stands, in the body's space; of a pair, the right
// one. The wheel's pieces and those of the cabin's controls are drawn around the origin instead.

#include "content/shapes/mesh_builder.h"
#include "content/vehicles/body/shape.h"

namespace content {

/// Carries a section of (outwards, up) points round an end of the car at a height. Its depth shrinks along the sides.
void DrawAroundEnd(MeshBuilder& m, const BodyShape& shape, End end, float y, const Outline& section);
void DrawBumper(MeshBuilder& m, const BodyShape& shape, End end);
/// The right half.
void DrawGrille(MeshBuilder& m, const BodyShape& shape);
/// What lies in a headlamp's socket, behind its cover.
void DrawHeadlamp(MeshBuilder& m, const BodyShape& shape, const LampStyle& lamp);
void DrawMirror(MeshBuilder& m, const BodyShape& shape);
/// Where a tailpipe ends; `x` is one of the style's `exhausts`.
Vec3 TailpipeTip(const BodyShape& shape, float x);
void DrawExhaust(MeshBuilder& m, const BodyShape& shape);
/// Both front seats.
void DrawSeats(MeshBuilder& m, const BodyShape& shape);

/// The axle runs along x, and the face looks to +x.
void DrawRim(MeshBuilder& m, const BodyShape& shape);
/// The column runs along +z.
void DrawSteeringWheel(MeshBuilder& m, const BodyShape& shape);
void DrawGearKnob(MeshBuilder& m);
/// Its face lies in the x-y plane and looks to -z.
void DrawTapeDeck(MeshBuilder& m);

}  // namespace content
