#pragma once

#include "content/maps/map_plan.h"
#include "content/maps/scenery.h"
#include "platform/ui/painter.h"

namespace content {

/// A world under construction: what every stage of the generator works from and adds to.
struct Site {
    explicit Site(const MapPlan& plan);

    const MapPlan& plan;
    const Streets& streets;
    Scenery scenery;
    RandomStream random;
    MaterialPtr grain, slabs, paint;  ///< for open grounds, for paving, and for markings

    /// A colour of the description's `palette`.
    Color Tint(std::string_view name) const { return plan.file["palette"][name].Colour(); }
    /// Lays a level surface named in the palette over an outline, in the world and on the map.
    void Cover(const Path& outline, std::string_view surface);
    /// A painted line along the ground.
    void Mark(const Path& line, float width, Color color);
    /// Fills an outline on the map picture alone.
    void Chart(const Path& outline, Color color);
    /// Ends the charting, and gives the map picture.
    Bitmap TakePicture();

private:
    std::optional<Painter> chart;
};

// The generator's stages, in their order.
void AddCountry(Site& site);
void AddRoads(Site& site);
void AddMarkings(Site& site);
void AddGrounds(Site& site);
void AddBuildings(Site& site);
void AddFurniture(Site& site);

}  // namespace content
