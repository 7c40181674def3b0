#pragma once

// What the cutting of the skin into panels is shared out between.

#include "content/vehicles/body/model.h"
#include "content/vehicles/body/sheet_drawing.h"

namespace content {

/// A piece's share of the two volumes' right halves.
struct PanelSkin {
    Sheet tub, canopy;

    Sheet Both() const;
};

/// Cuts the lamps' sockets out of the tub, and fills them.
void AddLamps(Assembly& car, Sheet& tub);
/// Cuts out the arches, and adds their lips and wells and the floor. Gives the strip around them, which doors avoid.
Sheet AddArches(Assembly& car, Sheet& tub);
/// The walls and floor under an opening.
void DrawBay(MeshBuilder& m, const BodyShape& shape, const Sheet& lid, float floor);

/// All the glass of a side with the posts between, larger by `margin`, in the canopy's levelled side view.
Outline SideGlass(const BodyShape& shape, float margin = 0);
/// The part of the canopy that lifts with a tailgate.
Region TailgateFrame(const BodyShape& shape);
/// Cuts the windows that lie in a piece's canopy into panes, and draws what is left, with its lining.
void DrawGlazed(Assembly& car, const std::string& piece, Sheet canopy, Symmetry symmetry);
void AddWindowTexts(Assembly& car);

/// The strips, seams and vents that lie on a sheet; those that are not paired only when `paired` is false.
void DrawFeatures(MeshBuilder& m, const BodyShape& shape, const Sheet& sheet, bool paired = true);
/// The handle outside a door, and the card inside it.
void DrawDoorFurniture(MeshBuilder& m, const BodyShape& shape, const Sheet& door);

}  // namespace content
