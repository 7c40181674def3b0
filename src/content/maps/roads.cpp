/*
 * Lays the streets of a world: carriageways, junctions with their islands, the pavements round the
 * blocks and the wall at the edge. What is driven on is added twice, once to a mesh to be seen and
 * once to a floor to be felt, and the map picture is filled in along the way. `AddRoads` sets the
 * order, which matters for the picture, where later fills cover earlier ones.
 */
#include "content/maps/site.h"

namespace content {
namespace {

constexpr float kKerbRamp = 0.14f, kKerbWidth = 0.42f;
constexpr float kParapetHeight = 0.95f, kParapetWidth = 0.5f, kFenceHeight = 25;

MeshBuilder& Asphalt(Site& site, Vec3 near) { return site.scenery.Mesh(near, Role::Ground).Tint(site.Tint("asphalt")); }

void AddCarriageway(Site& site, const Way& way) {
    const Path left = way.Stretch(-way.HalfWidth()), right = way.Stretch(way.HalfWidth());
    // The whole way goes into the chunk at its middle, however long it is.
    AddBand(Asphalt(site, way.line.At(way.line.Length() / 2)), left, right);
    AddBand(site.scenery.Floor(Footing::Asphalt), left, right);
}

void AddIsland(Site& site, const Junction& junction) {
    const Path top = Ring(junction.position + kUp * kKerbHeight, junction.Island() - 0.5f);
    const Path lawn = Ring(junction.position + kUp * kKerbHeight, junction.Island() - 1.6f);
    for (MeshBuilder* mesh : {&site.scenery.Mesh(junction.position, Role::Ground).Tint(site.Tint("kerb")),
                              &site.scenery.Floor(Footing::Asphalt)}) {
        // The kerb climbs over the outer 0.5 m and stays level for another 1.1 m. An island of
        // radius 6 has its top edge at 5.5 and its lawn from 4.4 inwards, so the radius must
        // exceed 1.6 to leave any lawn.
        AddBand(*mesh, Ring(junction.position, junction.Island()), top, true);
        AddBand(*mesh, top, lawn, true);
    }
    site.Cover(lawn, "grass");
}

void AddJunction(Site& site, const Junction& junction) {
    Path rim;
    for (int exit : junction.exits) {
        // `exit ^ 1` is the other way of the same pair: 7 for 6, and 6 for 7. The corner is added
        // back to front, which settles the direction of the rim and so the side that the fan below
        // faces.
        const Path corner = site.streets.Corner(site.streets.ways[exit ^ 1]);
        rim.insert(rim.end(), corner.rbegin(), corner.rend());
    }
    // A fan from the centre. The edge from one corner's end to the next one's start closes the
    // mouth of a road, so the exits must be listed in order round the junction.
    for (MeshBuilder* mesh : {&Asphalt(site, junction.position), &site.scenery.Floor(Footing::Asphalt)})
        for (std::size_t i = 0; i < rim.size(); ++i)
            mesh->Triangle(junction.position, rim[i], rim[(i + 1) % rim.size()]);
    if (junction.ring > 0) AddIsland(site, junction);
}

/// A band round a block, piece by piece, so that each falls into its own chunk.
void AddRim(Site& site, const Path& left, const Path& right, Color color, Role role, const MaterialPtr& material = {}) {
    for (std::size_t i = 0; i < left.size(); ++i) {
        const std::size_t next = (i + 1) % left.size();
        // The tint is set anew for each quad, since another shape may have coloured that chunk
        // last.
        site.scenery.Mesh(left[i], role, material).Tint(color).Quad(left[next], right[next], right[i], left[i]);
    }
}

void AddPavement(Site& site, const Block& block) {
    const Path edge = block.Inset(kKerbRamp), inner = block.Inset(kKerbWidth), back = block.Inset(kPavementWidth);
    const std::string verge = site.plan.file["verge"].StringOr("paving");
    AddRim(site, block.kerb, edge, site.Tint("kerb").Shaded(0.85f), Role::Ground);
    AddRim(site, edge, inner, site.Tint("kerb"), Role::Ground);
    AddRim(site, inner, back, site.Tint(verge), Role::Ground, verge == "paving" ? site.slabs : site.grain);
    // The floor runs from the kerb line to `inner` in one band, without the edge at 0.14 m that
    // the drawn kerb has.
    AddBand(site.scenery.Floor(Footing::Asphalt), block.kerb, inner, true);
    AddBand(site.scenery.Floor(FootingOf(verge)), inner, back, true);
    // The outside block's kerb surrounds all the streets, so filling it here would paint over
    // them.
    if (!block.outside) site.Chart(block.kerb, site.Tint(verge));
}

/// The edge of the world: a stone wall to look at, and behind its face one that is too tall to jump.
void AddParapet(Site& site, const Block& outside) {
    const float near = kPavementWidth, far = near + kParapetWidth;
    const Path foot = outside.Inset(near), top = outside.Inset(near, kParapetHeight);
    const Path backTop = outside.Inset(far, kParapetHeight), behind = outside.Inset(near + 4);
    AddRim(site, foot, top, site.Tint("wall"), Role::Solid);
    AddRim(site, top, backTop, site.Tint("kerb"), Role::Solid);
    AddRim(site, backTop, outside.Inset(far, -3), site.Tint("wall"), Role::Solid);
    // One hull for each stretch of wall, 4 m deep and from 2 m below its foot to 25 m above. A
    // single hull round all the points would fill the world inside them.
    for (std::size_t i = 0; i < foot.size(); ++i) {
        Path corners;
        for (std::size_t end : {i, (i + 1) % foot.size()})
            for (float lift : {-2.f, kFenceHeight})
                corners.insert(corners.end(), {foot[end] + kUp * lift, behind[end] + kUp * lift});
        site.scenery.AddHull(corners);
    }
}

}  // namespace

void AddRoads(Site& site) {
    const Block& outside = site.streets.Outside();
    // The widest outline comes first, then asphalt over everything within the outer kerb.
    // Carriageways and junctions therefore need no fill of their own, and the lawns and blocks
    // added later lie on top.
    site.Chart(outside.Inset(kPavementWidth), site.Tint(site.plan.file["verge"].StringOr("paving")));
    site.Chart(outside.kerb, site.Tint("asphalt").Shaded(0.7f));
    // Ways come in pairs that share one road, so every second one is enough to pave it once.
    for (std::size_t i = 0; i < site.streets.ways.size(); i += 2) AddCarriageway(site, site.streets.ways[i]);
    for (const Junction& junction : site.streets.junctions) AddJunction(site, junction);
    for (const Block& block : site.streets.blocks) AddPavement(site, block);
    AddParapet(site, outside);
}

}  // namespace content
