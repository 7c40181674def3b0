/*
 * Checks a camera, a mesh renderer, a particle system and a trail without reading back a pixel.
 * Each test puts a component on a new object, sets its fields and, where the result depends on
 * time, runs frames. The expectations then read points, bounds, particles or triangle vertices
 * straight from the component.
 */
#include "content/shapes/mesh_builder.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "support/engine_test.h"

namespace {

using WithoutPixels = EngineTest;

TEST_F(WithoutPixels, ScreenAndWorldPointsConvertBothWays) {
    const auto camera = Object::Create("Camera", {{3, 2, 1}, Euler(10, 40, 5)})->Add<Camera>();
    camera->viewport = {{0.5f, 0.25f}, {0.5f, 0.5f}};
    camera->lensShift = {0.2f, -0.1f};
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 point = camera->Owner().TransformPoint({1, 2, 9}), pixel = camera->WorldToScreenPoint(point);
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint(pixel), point, 1e-3f));
        const SightLine ray = camera->ScreenPointToRay(pixel);
        // Stepping by the plain distance lands on the point only if the direction has unit length.
        EXPECT_TRUE(Near(ray.origin + ray.direction * Distance(ray.origin, point), point, 1e-2f));
    }
}

TEST_F(WithoutPixels, ARendererEditsOnlyItsOwnCopies) {
    const MeshPtr mesh = content::MeshBuilder().Box({}, Vec3{1}).Finish();
    const MaterialPtr shared = MakeMaterial();
    const auto renderer = AddMesh(*Object::Create("Box"), mesh, shared);
    const MaterialPtr own = renderer->OwnMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(renderer->OwnMaterial(), own);
    renderer->OwnMesh()->vertices[0].y = 5;
    // Both calls must return the same copy, or the edited vertex would not be in the mesh that is
    // committed.
    renderer->OwnMesh()->Commit();
    EXPECT_FLOAT_EQ(renderer->WorldBounds().max.y, 5);
    EXPECT_LT(mesh->vertices[0].y, 1);
}

TEST_F(WithoutPixels, ParticlesComeAtTheirRateAndDieOfAge) {
    const auto smoke = Object::Create("Smoke")->Add<ParticleSystem>();
    smoke->rate = 20;
    smoke->burst = 5;
    smoke->duration = 0.5f;
    smoke->variation = 0;
    smoke->Play();
    Run(0.9f);
    // 20 per second for 0.5 s makes 10, and the burst adds 5. None may have died by 0.9 s, yet all
    // must be gone by 1.6 s.
    EXPECT_NEAR(smoke->Particles().size(), 15, 1);
    EXPECT_FALSE(smoke->IsPlaying());
    Run(0.7f);
    EXPECT_TRUE(smoke->Particles().empty());
}

TEST_F(WithoutPixels, ATrailLeavesAGapWhileItIsOffAndFadesAway) {
    const auto trail = Object::Create("Skid")->Add<TrailRenderer>();
    trail->time = 2;
    for (int z = 0; z < 30; ++z) {
        trail->emitting = z < 10 || z >= 20;
        trail->Owner().SetPosition({0, 0, z});
        RunFrames(1);
    }
    std::vector<EffectVertex> triangles;
    trail->Shape({}, triangles);
    // Two strips of 10 points have 9 quads each, at 6 vertices a quad: 108. Bridging the gap would
    // add another quad.
    EXPECT_EQ(triangles.size(), 2 * 9 * 6);
    Run(2.1f);
    trail->Shape({}, triangles = {});
    EXPECT_TRUE(triangles.empty());
}

}  // namespace
