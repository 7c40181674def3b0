/*
 * Builds car bodies from the style files and checks their geometry, lamps, glass and hinged
 * panels. Further tests ask for a size other than the style's own, and compare two cars to see
 * what they share.
 */
#include "content/vehicles/body.h"

#include <filesystem>
#include <set>

#include "platform/core/data_file.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace content {
namespace {

using Bodies = EngineTest;

void ExpectPanelsOpenOutwards(const Body& body) {
    for (const HingedPanel& panel : body.panels) {
        if (!panel.object) continue;
        // The way the panel's centre moves when opened. A panel hinged about the upright axis must
        // swing to its own side, so one at x = -0.8 goes towards -x; the others must rise.
        const Vec3 shut = panel.bounds.Center(), swing = panel.Opened() * shut - shut;
        const Vec3 outwards = panel.axis == kUp ? kRight * Sign(panel.object->Position().x) : kUp;
        EXPECT_GT(Dot(swing, outwards), 0.1f) << panel.object->name;
    }
}

TEST_F(Bodies, EveryStyleBuildsAWholeCar) {
    // A style file added to the folder is tested without any change here; its stem is the style's
    // name.
    for (const auto& file : std::filesystem::directory_iterator(DataPath("bodies"))) {
        SCOPED_TRACE(file.path());
        const Body body = BuildBody(Object::Create("Car"), {file.path().stem()});
        for (const auto& renderer : body.root->GetAllInChildren<MeshRenderer>()) {
            EXPECT_TRUE(std::ranges::all_of(renderer->mesh->vertices, IsFinite));
            EXPECT_TRUE(std::ranges::all_of(renderer->mesh->normals, IsFinite));
        }
        for (const BodyLamp& lamp : body.lamps)
            EXPECT_TRUE(lamp.kind != LampKind::TurnLeft || lamp.object->Position().x < 0);
        for (LampKind kind : {LampKind::Head, LampKind::Brake, LampKind::TurnLeft})
            EXPECT_GE(std::ranges::count(body.lamps, kind, &BodyLamp::kind), 2);
        std::set<std::string> panes;
        // A pane cut in two yields two objects of one name, so a refused insert gives it away.
        for (const auto& pane : body.glass)
            EXPECT_TRUE(panes.insert(pane->name).second) << "a cut runs through " << pane->name;
        EXPECT_TRUE(panes.contains("Windscreen"));
        EXPECT_TRUE(body.bounds.Contains(body.cabin.eye->Position()));
        ExpectPanelsOpenOutwards(body);
    }
}

TEST_F(Bodies, AStyleStretchesToTheSizeAskedFor) {
    const Body body =
        BuildBody(Object::Create("Car"),
                  {.length = 4.8f, .width = 1.8f, .height = 1.5f, .wheelbase = 2.7f, .wheelRadius = 0.33f});
    // The size is in x, y, z order, hence width, height, length.
    EXPECT_TRUE(Near(body.bounds.Size(), {1.8f, 1.5f, 4.8f}, 0.08f));
    EXPECT_NEAR(body.wheels[0].position.z - body.wheels[2].position.z, 2.7f, 1e-3f);
    // A wheel centre one radius up puts the tyre on y = 0.
    EXPECT_FLOAT_EQ(body.wheels[0].position.y, 0.33f);
}

TEST_F(Bodies, TwoCarsShareMeshesButNotPaint) {
    const Body one = BuildBody(Object::Create("One"), {}), other = BuildBody(Object::Create("Other"), {});
    const MaterialSlot &a = one.paintSlots[0], &b = other.paintSlots[0];
    EXPECT_EQ(a.renderer->mesh, b.renderer->mesh);
    EXPECT_NE(a.renderer->materials[a.index], b.renderer->materials[b.index]);
}

}  // namespace
}  // namespace content
