/*
 * Splits a palm written as inline data into layers by viewing distance, then checks each layer's
 * distance, shadow, extent and share of the triangles.
 */
#include <gtest/gtest.h>

#include "content/maps/props.h"

namespace content {
namespace {

// The shapes at 40 and 60 become layers of their own; those without a distance take the palm's
// 200, and 500 is held to it.
const DataNode kCatalogue = DataNode::Parse(R"(
[palm]
seen_from = 200
shapes = [
    { rod = [0, 6, 0], radius = 0.3, colour = "#806040" },
    { ball = [0.3, 0.3, 0.3], at = [0.4, 5.8, 0], around = 3, seen_from = 60, colour = "#604020" },
    { ball = [2, 1, 2], at = [0, 6.5, 0], colour = "#40A040" },
    { box = [0.2, 0.2, 0.2], at = [0, 0.1, 1], seen_from = 40, colour = "#FFFFFF" },
    { box = [1, 1, 1], at = [0, 0.5, 2], seen_from = 500, colour = "#A0A0A0" },
]
)",
                                            "catalogue.toml");

TEST(PropLayers, DetailsSeenFromNearerAreSplitOffAndCastNoShadow) {
    const std::vector<PropLayer> layers = PropLayers(kCatalogue["palm"]);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].seenFrom, 40);
    EXPECT_EQ(layers[1].seenFrom, 60);
    EXPECT_EQ(layers[2].seenFrom, 200);  // a detail that would be seen from farther than the prop joins its body
    EXPECT_FALSE(layers[0].castsShadow || layers[1].castsShadow);
    EXPECT_TRUE(layers[2].castsShadow);

    // Bounds tell which shapes went where: the body reaches the far side of the large box, 2 + 1 /
    // 2 = 2.5.
    EXPECT_NEAR(layers[0].mesh->bounds.Center().z, 1, 0.01f);
    EXPECT_GT(layers[1].mesh->bounds.min.y, 5.4f);
    EXPECT_LT(layers[1].mesh->bounds.max.y, 6.2f);
    EXPECT_EQ(layers[2].mesh->bounds.min.y, 0);
    EXPECT_NEAR(layers[2].mesh->bounds.max.z, 2.5f, 0.01f);

    // Guards against a shape being lost or drawn twice in the split.
    std::size_t triangles = 0;
    for (const PropLayer& layer : layers) triangles += layer.mesh->TriangleCount();
    EXPECT_EQ(triangles, PropMesh(kCatalogue["palm"])->TriangleCount());
}

}  // namespace
}  // namespace content
