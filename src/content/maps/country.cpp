/*
 * Samples the land on a square grid, then lays it as coloured cells with trees on them. The
 * constructor surveys all points in parallel, fitting the height to the nearest road; Lay then
 * walks the cells one by one, since that step fills shared meshes and draws from the site's random
 * stream. Each sample keeps the true ground even under water, and Surface lifts it to sea level
 * for drawing.
 */
#include "content/maps/site.h"
#include "platform/core/parallel.h"

namespace content {
namespace {

constexpr float kCell = 12, kReach = 300;  ///< metres: the grid, and how far it goes beyond the map's bounds
constexpr float kVerge = 24, kBlend = 85;  ///< from a road's centre: level with it, and free of it

struct Sample {
    Vec3 point;  ///< under water, on the bed
    float roadGap = 0;
    bool inTown = false;
};

/// The land outside the road network, as a grid that comes down to meet the roads.
class Country {
public:
    explicit Country(Site& site)
        : site(site),
          land(site.plan.file["land"]),
          sea(land["sea"].FloatOr(-kInfinity)),
          beach(land["beach"].FloatOr(-0.3f)),
          area(site.plan.info.bounds.Grown(kReach)),
          count(int(area.Size().x / kCell) + 1),
          samples(count * count) {
        // Each task writes a row of its own and Survey only reads, so the rows need no lock. A
        // random draw in Survey would break that.
        ParallelFor(count, [&](int z) {
            for (int x = 0; x < count; ++x) samples[z * count + x] = Survey(area.min + Vec3{x, 0, z} * kCell);
        });
    }

    void Lay() {
        for (int z = 0; z + 1 < count; ++z)
            for (int x = 0; x + 1 < count; ++x) AddCell(x, z);
    }

private:
    // Indices past the edge give the nearest edge sample, which lets AddCell ask for the
    // neighbours of border points.
    const Sample& At(int x, int z) const {
        return samples[std::clamp(z, 0, count - 1) * count + std::clamp(x, 0, count - 1)];
    }
    // The infinities leave x and z as they are. Without a sea its level is minus infinity too, and
    // the land is unchanged.
    Vec3 Surface(int x, int z) const { return glm::max(At(x, z).point, Vec3{-kInfinity, sea, -kInfinity}); }

    Sample Survey(Vec3 point) const {
        const RoadGraph::Place road = site.streets.graph.Nearest({point.x, 0, point.z});
        const Vec3 centre = site.streets.graph.links[road.link].line.At(road.along);
        const float gap = Length(ProjectOnPlane(point - centre, kUp));
        // Up to 24 m from the road's centre the land lies 0.3 under it, clear of the surface; from
        // 85 m on it is the bare relief. At 54.5 m it is halfway between the two.
        point.y = SmoothStep(centre.y - 0.3f, relief.HeightAt(point), InverseLerp(kVerge, kBlend, gap));
        return {point, gap, site.streets.Outside().Encloses(point)};
    }

    Color TintAt(Vec3 point, Vec3 normal) const {
        // Takes the height of the bed, not of the water: the colour reaches its deepest 9 m down.
        if (point.y < sea) return Lerp(shallows, deep, (sea - point.y) / 9);
        Color green = Lerp(grass.Shaded(0.78f), grass, PerlinNoise(point.x / 40, point.z / 40) * 1.3f);
        // The steeper the ground, the smaller normal.y, so the bounds run downwards: no rock at
        // 0.86, half at 0.80, all rock at 0.74. Snow is blended in later and so covers rock as
        // well.
        if (palette["rock"]) green = Lerp(green, palette["rock"].Colour(), InverseLerp(0.86f, 0.74f, normal.y));
        if (palette["snow"]) {
            const float snowline = land["snowline"].Float() + 25 * PerlinNoise(point.x / 60, point.z / 60);
            green = Lerp(green, palette["snow"].Colour(), InverseLerp(snowline, snowline + 12, point.y));
        }
        return Lerp(sand, green, InverseLerp(beach - 0.06f, beach, point.y));
    }

    void AddCell(int x, int z) {
        const std::array<glm::ivec2, 4> corners{{{x, z}, {x, z + 1}, {x + 1, z + 1}, {x + 1, z}}};
        // A cell with even one corner outside the town is still laid, so the land reaches in under
        // the town's edge.
        if (std::ranges::all_of(corners, [&](glm::ivec2 at) { return At(at.x, at.y).inTown; })) return;
        MeshBuilder& mesh = site.scenery.Mesh(At(x, z).point, Role::Ground);
        std::vector<std::uint32_t> vertices;
        for (glm::ivec2 at : corners) {
            // The normal comes from the neighbouring samples, not from this cell's faces. Cells
            // that meet at a point compute the same one, and no seam shows in the light.
            const Vec3 normal = Normalized(Cross(Surface(at.x, at.y + 1) - Surface(at.x, at.y - 1),
                                                 Surface(at.x + 1, at.y) - Surface(at.x - 1, at.y)));
            vertices.push_back(mesh.Tint(TintAt(At(at.x, at.y).point, normal)).Vertex(Surface(at.x, at.y), normal));
        }
        mesh.Face(vertices[0], vertices[1], vertices[3]);
        mesh.Face(vertices[1], vertices[2], vertices[3]);
        // The marks have a radius of 9.6 on a grid of 12, enough to overlap even across the
        // diagonal.
        if (site.plan.info.bounds.Grown(kCell).Contains(At(x, z).point * Vec3{1, 0, 1}))
            site.Chart(Ring(At(x, z).point, kCell * 0.8f, 8), TintAt(At(x, z).point, kUp));
        Plant(x, z);
    }

    /// Woods thin out away from the roads, where they are only seen from afar.
    void Plant(int x, int z) {
        const Sample& sample = At(x, z);
        if (sample.inTown || sample.roadGap < kVerge || sample.point.y < beach - 0.01f) return;
        if (land["snowline"] && sample.point.y > land["snowline"].Float()) return;
        // The chance falls with the distance from the road: 0.37 at 85 m and 0.04 at 170.
        if (!site.random.Chance(Lerp(0.7f, 0.04f, sample.roadGap / 170))) return;
        // Two shares of at most a half keep the tree within the cell's first triangle, between
        // this point and its neighbours in x and z, so its foot lies on the drawn face. It is then
        // sunk by 0.3 to hide the trunk's end on a slope.
        const Vec3 foot = sample.point + (Surface(x + 1, z) - sample.point) * site.random.Range(0.f, 0.5f) +
                          (Surface(x, z + 1) - sample.point) * site.random.Range(0.f, 0.5f);
        site.scenery.Place(site.random.Pick(woods).String(), foot - kUp * 0.3f, site.random.Range(0.f, 360.f),
                           site.random.Range(1.2f, 2.f));
    }

    Site& site;
    // Has to stay ahead of `sea`, `beach` and `relief`, which are initialised from it in the order
    // of declaration.
    const DataNode land;
    const DataNode palette = site.plan.file["palette"];
    const float sea;
    const float beach;  ///< the height up to which the land is sand
    const Bounds area;
    const int count;
    std::vector<Sample> samples;
    const Relief relief{land};
    const std::vector<DataNode> woods = land["woods"].Items();
    const Color grass = site.Tint("grass"), sand = site.Tint("sand");
    const Color shallows = site.Tint("shallows"), deep = site.Tint("deep");
};

}  // namespace

void AddCountry(Site& site) { Country(site).Lay(); }

}  // namespace content
