#pragma once

#include "content/vehicles/body/shape.h"
#include "garage/parts/item_type.h"

namespace content {

/// The frame, in the body's space, in which a kind of part is designed; of a pair, the right one's. Its scale
/// stretches a design made for a small saloon to this body.
Mat4 PlaceOf(ItemType type, const BodyShape& shape);

/// A panel as it is seen from outside: a half width, and a stretch of the view's other axis.
struct PanelArea {
    Projection view;
    float halfWidth = 0;
    Span along;
};

/// On a cab that stands over its engine, it is the panel under the windscreen.
PanelArea HoodArea(const BodyShape& shape);
PanelArea RoofArea(const BodyShape& shape);
/// What a spoiler stands on: the tub where there is a trunk lid, otherwise the canopy.
const Volume& SpoilerDeck(const BodyShape& shape);
Mat4 MudFlapPlace(const BodyShape& shape, float axle);

}  // namespace content
