/*
 * Lays a block of open ground as terrain: a height grid, painted layer weights, a visible mesh, an
 * area on the map picture and scattered props. The Land constructor reads the surfaces, tracks and
 * flats, and Lay then runs the steps in a fixed order, because Survey sizes and fills the grids
 * that the later steps read. Distances to the block's outline decide nearly everything, from the
 * height of the land to where it is drawn and planted.
 */
#include "content/maps/site.h"
#include "platform/core/parallel.h"

namespace content {
namespace {

constexpr float kCell = 4;                      ///< metres between heights, and the size of a painted cell
constexpr float kRise = 70;                     ///< metres from the verge over which the land takes on the relief
constexpr float kBlend = 30;                    ///< metres over which a flat meets the land round it
constexpr float kYardFlat = 17;                 ///< the radius of the level ground round a yard
constexpr float kTucked = 0.25f, kSink = 0.6f;  ///< how the land goes under the verge: below it, and falling per metre

/// The nearest point of an outline, seen from above.
struct Edge {
    float distance;  ///< negative outside the outline
    float height;
};

// Walks the outline's sides once for two answers: the closest point, with its height interpolated
// along its side, and whether the point lies inside. The outline must not be empty, as the walk
// starts from its last point to close the loop.
Edge EdgeOf(const Path& outline, Vec3 point) {
    Edge nearest{kInfinity, 0};
    bool inside = false;
    for (Vec3 a = outline.back(); Vec3 b : outline) {
        const Vec2 ab{b.x - a.x, b.z - a.z}, ap{point.x - a.x, point.z - a.z};
        // The lower limit on the divisor covers repeated points: a side of no length gives t = 0
        // and measures to the point itself.
        const float t = Clamp01(glm::dot(ap, ab) / std::max(glm::dot(ab, ab), 1e-6f));
        if (const float gap = glm::length(ap - ab * t); gap < nearest.distance) nearest = {gap, Lerp(a.y, b.y, t)};
        // Counts the sides crossed by a ray towards +x; an odd count means inside. The strict test
        // on both ends counts a shared corner once and rules out sides level in z, so the division
        // is never by zero.
        if ((a.z > point.z) != (b.z > point.z) && point.x < a.x + (b.x - a.x) * (point.z - a.z) / (b.z - a.z))
            inside = !inside;
        a = b;
    }
    if (!inside) nearest.distance = -nearest.distance;
    return nearest;
}

float GapTo(const Track& line, Vec3 point) {
    // TintAt passes points at their drawn height and Paint passes them at zero; dropping the
    // height gives both the same distance.
    point.y = 0;
    return Distance(line.At(line.Nearest(point)), point);
}

/// A stroke of one layer along a line.
struct Stroke {
    int layer;
    Track line;
    float radius;
};

/// Level ground round a place.
struct Flat {
    Vec3 centre;
    float radius;
};

/// A block laid as terrain: heights that rise from its verges to the relief, and layers painted along its tracks.
class Land {
public:
    Land(Site& site, const Block& block, const DataNode& grounds)
        : site(site), block(block), grounds(grounds), outline(block.Inset(kPavementWidth)) {
        Bounds box;
        for (Vec3 point : outline) box.Encapsulate(point);
        // The grid is square and starts two cells before the outline. A longer side of 101 m gives
        // 25 + 4 = 29 cells, or 116 m: 8 m of margin before it and 7 m after.
        cells = int(std::max(box.Size().x, box.Size().z) / kCell) + 4;
        corner = {box.min.x - 2 * kCell, 0, box.min.z - 2 * kCell};
        // The ground's own surface has to go in first, because WeightsAt and TintAt treat layer 0
        // as whatever the strokes leave bare.
        surfaces.push_back(grounds["surface"].String());
        for (const DataNode& track : grounds["tracks"].Items()) AddStroke(track);
        // The yards are needed before the flats, which may take their height from one. Their own
        // level ground is added last, so it prevails in Levelled where flats overlap.
        const std::vector<Pose> yards = Yards();
        for (const DataNode& flat : grounds["flats"].Items()) flats.push_back(FlatOf(flat, yards));
        for (const Pose& yard : yards) flats.push_back({yard.position, kYardFlat});
    }

    void Lay() {
        Survey();
        Paint();
        // A copy of the terrain as it stands, so heights and weights must both be complete by now.
        // The collider and the land kept for later lookups share it.
        const auto data = std::make_shared<platform::TerrainData>(terrain);
        std::vector<Footing> footings;
        for (const std::string& surface : surfaces) footings.push_back(FootingOf(surface));
        site.scenery.AddTerrain(data, corner, std::move(footings));
        // Keeps the block's address, so the block has to outlive the site's use of its lands.
        site.lands.push_back({&block, data, corner});
        Draw();
        Chart();
        Plant(site.lands.back());
    }

private:
    std::vector<Pose> Yards() const {
        std::vector<Pose> yards = site.plan.info.dropOffs;
        // Without deliveries the depot is never set, so it counts only when there are drop-offs.
        if (!yards.empty()) yards.push_back(site.plan.info.depot);
        std::erase_if(yards, [&](const Pose& yard) { return !block.Encloses(yard.position); });
        return yards;
    }

    /// A flat lies level with the land at its middle, or with a yard that it holds.
    Flat FlatOf(const DataNode& entry, const std::vector<Pose>& yards) const {
        Flat flat{GroundPoint(entry["at"]), entry["radius"].Float(1)};
        // Uses the height before levelling, as the list of flats is still being filled; a flat's
        // height so does not depend on the order of the entries.
        flat.centre.y = Unlevelled(flat.centre, EdgeOf(outline, flat.centre));
        for (const Pose& yard : yards)
            if (Length(ProjectOnPlane(yard.position - flat.centre, kUp)) < flat.radius) flat.centre.y = yard.position.y;
        return flat;
    }

    void AddStroke(const DataNode& track) {
        const std::string surface = track["surface"].String();
        auto layer = std::ranges::find(surfaces, surface);
        // Tracks of the same surface share a layer. Inserting may move the strings, so the
        // iterator it returns replaces the old one before the index is taken.
        if (layer == surfaces.end()) layer = surfaces.insert(layer, surface);
        Path line;
        for (const DataNode& point : track["through"].Items()) line.push_back(GroundPoint(point));
        if (line.size() < 2) track.Fail("a track needs two points to go through");
        strokes.push_back({int(layer - surfaces.begin()), Track(Spline(line, 8)), track["radius"].Float(0.5f)});
    }

    Vec3 At(int x, int z) const { return corner + Vec3{x, 0, z} * kCell; }

    float Unlevelled(Vec3 point, Edge edge) const {
        // Outside, the land starts 0.25 m under the verge and falls away until 10 m out: 5 m out
        // it is 3.25 m down, and from 10 m on it stays 6.25 m down.
        if (edge.distance < 0) return edge.height - kTucked + kSink * std::max(edge.distance, -10.f);
        // Just inside the verge the land has the verge's height, 35 m in it is halfway to the
        // relief, and from 70 m on it is the relief alone.
        return Lerp(edge.height, site.relief.HeightAt(point), SmoothStep(0, 1, edge.distance / kRise));
    }

    float Levelled(Vec3 point, Edge edge) const {
        float height = Unlevelled(point, edge);
        // Flats are left out beyond the outline, or one close to the verge could lift the land up
        // through the pavement.
        if (edge.distance < 0) return height;
        for (const Flat& flat : flats) {
            const float gap = Length(ProjectOnPlane(point - flat.centre, kUp)) - flat.radius;
            // Within the radius the flat's height replaces the land's, and 15 m past it the two
            // count equally. Each flat works on the result of those before it, so the later one
            // wins an overlap.
            height = Lerp(flat.centre.y, height, SmoothStep(0, 1, gap / kBlend));
        }
        return height;
    }

    void Survey() {
        terrain.size = Vec2{cells * kCell};
        terrain.resolution = cells + 1;
        terrain.heights.resize(terrain.resolution * terrain.resolution);
        inside.resize(terrain.heights.size());
        drawn.resize(terrain.heights.size());
        // Each row writes its own stretch of the grids, which have their full size by now, so the
        // rows can run in parallel without locks.
        ParallelFor(terrain.resolution, [&](int z) {
            for (int x = 0; x < terrain.resolution; ++x) {
                const std::size_t index = z * terrain.resolution + x;
                const Edge edge = EdgeOf(outline, At(x, z));
                terrain.heights[index] = Levelled(At(x, z), edge);
                inside[index] = edge.distance > 0;
                // Where the land dips under a verge it is drawn flush with it, so that no seam shows.
                drawn[index] = inside[index] ? terrain.heights[index] : edge.height - 0.06f;
            }
        });
    }

    std::vector<float> WeightsAt(Vec3 point) const {
        std::vector<float> weights(surfaces.size());
        const float wobble = 1.2f * PerlinNoise(point.x / 7, point.z / 7);
        // The strongest stroke of a layer counts, not the sum, so tracks that cross on the same
        // surface don't add up.
        for (const Stroke& stroke : strokes)
            weights[stroke.layer] = std::max(weights[stroke.layer],
                                             1 - SmoothStep(-1, 1, GapTo(stroke.line, point) + wobble - stroke.radius));
        float painted = 0;
        for (std::size_t layer = 1; layer < weights.size(); ++layer) painted += weights[layer];
        // Keeps the weights adding up to one. Layers at 1 and 0.6 become 0.625 and 0.375, and the
        // ground's own layer then gets nothing.
        if (painted > 1)
            for (float& weight : weights) weight /= painted;
        weights[0] = std::max(0.f, 1 - painted);
        return weights;
    }

    void Paint() {
        terrain.alphamapWidth = terrain.alphamapHeight = cells;
        terrain.layerCount = int(surfaces.size());
        // Weights are sampled at the middle of a cell, unlike heights, which sit on its corners,
        // and are stored layer by layer within each cell.
        for (int z = 0; z < cells; ++z)
            for (int x = 0; x < cells; ++x)
                for (float weight : WeightsAt(At(x, z) + Vec3{0.5f, 0, 0.5f} * kCell))
                    terrain.weights.push_back(weight);
    }

    Color TintAt(Vec3 point) const {
        const std::vector<float> weights = WeightsAt(point);
        Color color = site.Tint(surfaces[0]).Shaded(0.84f + 0.2f * PerlinNoise(point.x / 30, point.z / 30));
        for (std::size_t layer = 1; layer < weights.size(); ++layer)
            color = Lerp(color, site.Tint(surfaces[layer]), weights[layer]);
        return color;
    }

    Vec3 Drawn(int x, int z) const {
        x = std::clamp(x, 0, cells);
        z = std::clamp(z, 0, cells);
        return At(x, z) + kUp * drawn[z * terrain.resolution + x];
    }

    void Draw() {
        const auto near = [&](int x, int z) {
            return inside[std::clamp(z, 0, cells) * terrain.resolution + std::clamp(x, 0, cells)];
        };
        for (int z = 0; z < cells; ++z) {
            for (int x = 0; x < cells; ++x) {
                // A cell with one corner inside is still drawn, so the mesh reaches past the
                // outline and under the verge.
                if (!near(x, z) && !near(x + 1, z) && !near(x, z + 1) && !near(x + 1, z + 1)) continue;
                MeshBuilder& mesh = site.scenery.Mesh(At(x, z), Role::Ground, site.grain);
                std::array<std::uint32_t, 4> vertices{};
                for (int i = 0; const glm::ivec2& at : {glm::ivec2{x, z}, {x + 1, z}, {x + 1, z + 1}, {x, z + 1}}) {
                    // Takes the slope from the neighbours on both sides, so cells that meet at a
                    // corner compute the same normal there and the shading runs on across their
                    // separate vertices. The z difference comes first to make the normal point up.
                    const Vec3 normal = Cross(Drawn(at.x, at.y + 1) - Drawn(at.x, at.y - 1),
                                              Drawn(at.x + 1, at.y) - Drawn(at.x - 1, at.y));
                    const Vec3 point = Drawn(at.x, at.y);
                    vertices[i++] = mesh.Tint(TintAt(point)).Vertex(point, Normalized(normal));
                }
                // Split as the collider is, from the (x + 1, z) corner to the (x, z + 1) one.
                mesh.Face(vertices[0], vertices[3], vertices[1]);
                mesh.Face(vertices[1], vertices[3], vertices[2]);
            }
        }
    }

    void Chart() {
        site.Chart(outline, site.Tint(surfaces[0]));
        for (const Stroke& stroke : strokes) {
            // One run goes from start to end and the other comes back, so that the points go round
            // the band in a single loop.
            Path band = stroke.line.Between(0, stroke.line.Length(), -stroke.radius);
            std::ranges::copy(stroke.line.Between(stroke.line.Length(), 0, -stroke.radius), std::back_inserter(band));
            site.Chart(band, site.Tint(surfaces[stroke.layer]));
        }
    }

    /// Scattered props keep to the unpainted ground, off the flats and away from the verge.
    void Plant(const PaintedLand& land) {
        if (!grounds["scatter"]) return;
        const std::vector<DataNode> choice = grounds["scatter"].Items();
        const float spacing = grounds["spacing"].Float(3);
        for (float z = corner.z; z < corner.z + terrain.size.y; z += spacing) {
            for (float x = corner.x; x < corner.x + terrain.size.x; x += spacing) {
                // The shift of up to 0.8 of the spacing breaks up the grid yet leaves neighbours
                // in a row at least 0.2 of it apart: 0.6 m for a spacing of 3.
                const Vec3 foot{x + site.random.Value() * spacing * 0.8f, 0, z + site.random.Value() * spacing * 0.8f};
                if (EdgeOf(outline, foot).distance < 3 || WeightsAt(foot)[0] < 0.99f) continue;
                if (std::ranges::any_of(flats, [&](const Flat& flat) {
                        return Length(ProjectOnPlane(foot - flat.centre, kUp)) < flat.radius + 4;
                    }))
                    continue;
                // Sunk by 0.2 m, so that a foot on a slope does not show a gap on its lower side.
                site.scenery.Place(site.random.Pick(choice).String(), foot + kUp * (land.HeightAt(foot) - 0.2f),
                                   site.random.Range(0.f, 360.f), site.random.Range(0.9f, 1.6f));
            }
        }
    }

    Site& site;
    const Block& block;
    const DataNode grounds;
    const Path outline;
    int cells = 0;
    Vec3 corner;
    std::vector<std::string> surfaces;  ///< of the layers; the first is the ground's own
    std::vector<Stroke> strokes;
    std::vector<Flat> flats;
    platform::TerrainData terrain;
    // Chars rather than bools, because a vector of bools packs its flags into shared bytes, which
    // the parallel rows of Survey would then write at once.
    std::vector<char> inside;  ///< of the verge, for each height
    std::vector<float> drawn;
};

}  // namespace

void AddPaintedLand(Site& site, const Block& block, const DataNode& grounds) { Land(site, block, grounds).Lay(); }

}  // namespace content
