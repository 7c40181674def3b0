#pragma once

#include "content/maps/map_plan.h"
#include "content/maps/scenery.h"
#include "platform/physics/terrain.h"
#include "platform/ui/painter.h"

namespace content {

/// The lie of the land that the roads were laid over, from the description's `land`.
class Relief {
public:
    explicit Relief(const DataNode& land);
    float HeightAt(Vec3 point) const;

private:
    struct Hill {
        Vec3 top;
        float radius;
    };
    std::vector<Hill> hills;
};

/// Ground that follows the relief inside a block, with surfaces painted on it.
struct PaintedLand {
    const Block* block;
    std::shared_ptr<const platform::TerrainData> data;
    Vec3 corner;

    float HeightAt(Vec3 point) const;
};

/// A world under construction: what every stage of the generator works from and adds to.
struct Site {
    explicit Site(const MapPlan& plan);

    const MapPlan& plan;
    const Streets& streets;
    Scenery scenery;
    RandomStream random;
    const Relief relief{plan.file["land"]};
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
    /// An [x, z] entry on the ground: on painted land where there is some, else at the nearest pavement's height.
    Vec3 Grounded(const DataNode& entry) const;

    std::vector<PaintedLand> lands;

private:
    std::optional<Painter> chart;
};

// The generator's stages, in their order.
void AddCountry(Site& site);
void AddRoads(Site& site);
void AddMarkings(Site& site);
void AddGrounds(Site& site);
/// Lays a block of `grounds` that asks for `terrain` as painted land.
void AddPaintedLand(Site& site, const Block& block, const DataNode& grounds);
void AddBuildings(Site& site);
void AddFurniture(Site& site);

}  // namespace content
