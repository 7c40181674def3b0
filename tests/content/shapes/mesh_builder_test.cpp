/*
 * Builds each listed solid together with its mirror image and compares the volume enclosed with
 * the exact one.
 */
#include "content/shapes/mesh_builder.h"

#include <gtest/gtest.h>

namespace content {
namespace {

/// The volume that the triangles enclose, which is right only for a closed mesh that faces outwards.
float CheckedVolume(const Mesh& mesh) {
    // Sums the signed tetrahedra between the origin and each triangle; a triangle wound inwards
    // subtracts.
    float volume = 0;
    const auto& indices = mesh.submeshes[0];
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[indices[i]], b = mesh.vertices[indices[i + 1]], c = mesh.vertices[indices[i + 2]];
        volume += Dot(a, Cross(b, c)) / 6;
        EXPECT_GE(Dot(Cross(b - a, c - a), mesh.normals[indices[i]]), -1e-6f);
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // The L covers 2 + 1 = 3, so the last case below is 3 * 2 + 3 * 1 = 9.
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    MeshBuilder m;
    const std::pair<std::function<void()>, float> cases[]{
        {[&] {
             m.Box({}, {1, 2, 3}, Euler(10, 20, 30));
         },
         6},
        {[&] {
             m.RoundedBox({}, {1, 2, 3}, 0.05f);
         },
         6},
        {[&] {
             m.Cylinder({}, {0, -2, 0}, 1, 48);
         },
         2 * kPi},
        {[&] { m.Sphere({}, 1, 48); }, 4 * kPi / 3},
        {[&] { m.Torus({}, kRight, 2, 0.5f, 48, 32); }, kPi * kPi},
        {[&] {
             m.Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 1, 48);
         },
         2 * kPi},
        {[&] { m.Extrude(ell, 0, 1, 0.02f); }, 3},
        {[&] { m.ExtrudeAcross(ell, 1, -1).ExtrudeUp(ell, 0, 1); }, 9},
    };
    for (const auto& [build, volume] : cases) {
        SCOPED_TRACE(volume);
        // A missing face whose plane passes through the origin would leave the sum unchanged, so
        // the solids are moved off it.
        const auto moved = m.At({3, 1, 2});
        m.Mirrored(build);
        // Doubled for the mirror image. Finish has to leave the builder empty, or the next volume
        // would include this one.
        EXPECT_NEAR(CheckedVolume(*m.Finish()), 2 * volume, volume * 0.04f);
    }
}

}  // namespace
}  // namespace content
