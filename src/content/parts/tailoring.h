#pragma once

// What a design has besides its solids: whatever follows the body's own skin, or repeats with its wheels and pipes.
// All is drawn in the body's space; of a pair, the right one.

#include "content/parts/design.h"
#include "content/parts/places.h"

namespace content {

/// One variant, to be made for one mount of one body.
struct Commission {
    const BodyShape& shape;
    DataNode design;
    Vec3 mount;  ///< where it rests
};

void TailorRim(MeshBuilder& m, const Commission& job);
void TailorMudFlaps(MeshBuilder& m, const Commission& job);
void TailorExhaust(MeshBuilder& m, const Commission& job);
void TailorBumper(MeshBuilder& m, const Commission& job);
void TailorGrille(MeshBuilder& m, const Commission& job);
void TailorHeadlamp(MeshBuilder& m, const Commission& job);
void TailorHood(MeshBuilder& m, const Commission& job);
void TailorRoof(MeshBuilder& m, const Commission& job);
void TailorSpoiler(MeshBuilder& m, const Commission& job);
void TailorSideWindow(MeshBuilder& m, const Commission& job);
/// The cabinet that carries the rear speakers where there is no shelf.
void TailorSpeakerBox(MeshBuilder& m, const Commission& job);

}  // namespace content
