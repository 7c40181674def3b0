#include "content/content.h"
#include "content/maps/map_plan.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loading.h"
#include "support/engine_test.h"

namespace content {
namespace {

/// The hill town, built.
class HillTown : public EngineTest {
protected:
    HillTown() {
        Register();
        The<Library>().Instantiate(MapNamed("Brasil").address);
    }

    /// The shop fronts are painted on the one texture wide enough for four of them abreast.
    static bool ShowsShops(const MeshRenderer& renderer) {
        constexpr int kShopfrontsWidth = 4 * 384;
        return renderer.materials[0]->texture && renderer.materials[0]->texture->Width() == kShopfrontsWidth;
    }

    /// How many corners of shop fronts stand within a distance of a place, seen from above.
    int ShopCornersNear(Vec2 place, float radius) {
        int count = 0;
        const auto near = [&](Vec3 point) {
            return Distance(Vec3{point.x, 0, point.z}, {place.x, 0, place.y}) < radius;
        };
        for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>()) {
            if (ShowsShops(*renderer)) count += int(std::ranges::count_if(renderer->mesh->vertices, near));
        }
        return count;
    }
};

TEST_F(HillTown, ShopsLineTheBeachRoadAndTheSquareWhileHousesClimbTheHill) {
    struct Case {
        const char* where;
        Vec2 place;
        bool shops;
    };
    for (const auto& [where, place, shops] : {Case{"the beach road", {-145, -292}, true},
                                              {"the hilltop square", {75, 195}, true},
                                              {"a steep lane", {-275, -40}, false},
                                              {"the avenue up the hill", {-15, 100}, false}}) {
        SCOPED_TRACE(where);
        EXPECT_EQ(ShopCornersNear(place, 30) > 0, shops);
    }
}

}  // namespace
}  // namespace content
