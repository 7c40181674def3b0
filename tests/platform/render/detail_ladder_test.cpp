#include "platform/render/detail_ladder.h"

#include <gtest/gtest.h>

#include "content/shapes/mesh_builder.h"
#include "platform/render/surface_distance.h"

namespace {

using namespace platform;
using content::MeshBuilder;
using content::Path;

constexpr float kRadius = 0.3f;
constexpr int kSides = 28;

/// A ring about the x axis with `kSides` corners, each side cut into `cuts` pieces along its straight line.
Path Ring(float x, float radius, int cuts) {
    Path ring;
    for (int side = 0; side < kSides; ++side) {
        const auto corner = [&](int i) {
            const float angle = 2 * kPi * i / kSides;
            return Vec3{x, radius * std::cos(angle), radius * std::sin(angle)};
        };
        for (int cut = 0; cut < cuts; ++cut) ring.push_back(Lerp(corner(side), corner(side + 1), float(cut) / cuts));
    }
    return ring;
}

/// A tyre's tread as a builder leaves it: two bands that meet where the sides of one are cut finer than those of the
/// other, as where a cut panel meets a whole one, and a dark groove a centimetre wide laid over the finer one.
MeshPtr Tread() {
    MeshBuilder m;
    m.Loft({Ring(-0.1f, kRadius, 1), Ring(0, kRadius, 1)}).Loft({Ring(0, kRadius, 3), Ring(0.1f, kRadius, 3)});
    m.Tint(Color::Hex(0x08080A)).Loft({Ring(0.045f, kRadius + 0.0006f, 1), Ring(0.055f, kRadius + 0.0006f, 1)});
    return m.Finish();
}

/// The farthest that a point of `some` lies from the surface of `other`, to a millimetre, sampled at the corners and
/// the middles of triangles.
float Farthest(const Mesh& mesh, const Indices& some, const Indices& other) {
    const NearSurface surface(mesh.vertices, other);
    float farthest = 0;
    for (std::size_t i = 0; i < some.size(); i += 3) {
        const Vec3 a = mesh.vertices[some[i]], b = mesh.vertices[some[i + 1]], c = mesh.vertices[some[i + 2]];
        for (Vec3 point : {a, b, c, (a + b) / 2.f, (b + c) / 2.f, (c + a) / 2.f, (a + b + c) / 3.f})
            while (!surface.Near(point, farthest)) farthest += 0.001f;
    }
    return farthest;
}

TEST(DetailLadder, APieceMadeOfCutBandsGrowsCoarseWithDistanceAndKeepsItsShape) {
    const MeshPtr tread = Tread();
    const DetailLadder ladder(*tread, true);
    const Indices& full = tread->submeshes[0];
    struct Case {
        int level;
        std::uint32_t most;
    };
    for (auto [level, most] : {Case{4, 48}, {9, 24}}) {
        SCOPED_TRACE(level);
        for (const auto* levels : {&ladder.submeshes[0].plain, &ladder.submeshes[0].outline}) {
            const IndexRange range = (*levels)[level];
            const Indices coarse(ladder.indices.begin() + range.first,
                                 ladder.indices.begin() + range.first + range.count);
            EXPECT_LE(coarse.size() / 3, most);
            EXPECT_LE(Farthest(*tread, coarse, full), 3 * kLevelErrors[level]);
            EXPECT_LE(Farthest(*tread, full, coarse), 3 * kLevelErrors[level]);
        }
    }
}

/// Every level of every list, as the triangles that it draws.
std::vector<Indices> Drawn(const DetailLadder& ladder) {
    std::vector<Indices> drawn;
    for (const DetailLadder::Submesh& submesh : ladder.submeshes)
        for (const auto* levels : {&submesh.seen, &submesh.plain, &submesh.outline})
            for (const IndexRange range : *levels)
                drawn.emplace_back(ladder.indices.begin() + range.first,
                                   ladder.indices.begin() + range.first + range.count);
    return drawn;
}

TEST(DetailLadder, LaddersMadeSideBySideAreTheSameAsOneAtATime) {
    const MeshPtr tread = Tread();
    // Texture coordinates with seams at every vertex, which the plain levels do not keep.
    MeshPtr textured = Tread();
    for (std::size_t i = 0; i < textured->vertices.size(); ++i) textured->uvs.push_back({float(i % 5), 0});
    const MeshPtr small = MeshBuilder().Loft({Ring(0, kRadius, 1), Ring(0.1f, kRadius, 1)}).Finish();
    const std::vector<std::pair<const Mesh*, bool>> meshes{
        {tread.get(), true}, {textured.get(), true}, {tread.get(), false}, {small.get(), true}};
    const std::vector<DetailLadder> together = LaddersOf(meshes);
    ASSERT_EQ(together.size(), meshes.size());
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        SCOPED_TRACE(i);
        const DetailLadder alone(*meshes[i].first, meshes[i].second);
        EXPECT_EQ(Drawn(together[i]), Drawn(alone));
    }
    const auto seen = [&](int mesh, int level) { return Drawn(together[mesh])[level]; };
    const auto plain = [&](int mesh, int level) { return Drawn(together[mesh])[kLevelCount + level]; };
    EXPECT_LT(seen(0, 9).size(), seen(2, 9).size());
    EXPECT_NE(plain(1, 4), seen(1, 4));
}

}  // namespace
