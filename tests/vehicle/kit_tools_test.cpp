/*
 * Checks the small helpers for numbers, vectors, hierarchies and rects first, then the body
 * movers, the terrain's ground lookup and the game controller. The helper tests call plain
 * functions on fixed values. The others build a few objects, add the component, let the engine run
 * for a set time and read the pose, log or field it leaves. Movers need a Rigidbody on their own
 * object, which is why the fixture offers a ready platform.
 */
#include "content/content.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"
#include "vehicle/body_movers.h"
#include "vehicle/ground/terrain_ground_entity.h"
#include "vehicle/math_extensions.h"
#include "vehicle/object_extensions.h"
#include "vehicle/player/game_controller.h"
#include "vehicle/player/initialize_player.h"

namespace {

using namespace Torvik;

class KitTools : public EngineTest {
protected:
    // The body is kinematic, so gravity and contacts leave it alone and it moves just as a mover
    // component drives it.
    static Ref<Object> AddPlatform(Ref<Object> parent) {
        const Ref<Object> platform = parent->AddChild("Platform");
        platform->Add<Rigidbody>()->isKinematic = true;
        return platform;
    }
};

TEST_F(KitTools, RepeatWrapsAndAnEmptyRangeGivesItsStart) {
    using MathExtentions::Repeat;
    // For whole numbers both ends belong to the range: 0 to 4 spans five values, so 5 wraps to 0
    // and -1 to 4. In 2 to 4 the span is three, so -9 goes up by 12 to 3. A maximum below the
    // minimum gives the minimum.
    for (auto [value, min, max, wrapped] : {std::array{5, 0, 4, 0}, {-1, 0, 4, 4}, {-9, 2, 4, 3}, {7, 3, 2, 3}})
        EXPECT_EQ(Repeat(value, min, max), wrapped) << value;
    // For floats the upper end is outside the range: 4 in 0 to 4 is already 0, and -0.5 becomes
    // 3.5.
    for (auto [value, min, max, wrapped] :
         {std::array<float, 4>{4, 0, 4, 0}, {-0.5f, 0, 4, 3.5f}, {7, 3, 3, 3}, {7.5f, 3, 1, 3}})
        EXPECT_FLOAT_EQ(Repeat(value, min, max), wrapped) << value;
}

TEST_F(KitTools, ControlsPackIntoBytesWithoutWrappingRound) {
    using namespace MathExtentions;
    // Zero falls at 127.5 and rounds up to 128, which reads back as about 0.004, hence the
    // tolerance. Input beyond the range saturates, where a bare cast would wrap round.
    for (auto [value, byte] : {std::pair{-1.f, 0}, {0, 128}, {1, 255}, {3, 255}}) {
        EXPECT_EQ(ToByte(value), byte);
        EXPECT_NEAR(ToFloat(byte), Clamp(value, -1, 1), 0.01f);
    }
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(ToInt(2.5f), 2);
    EXPECT_EQ(ToInt(3.5f), 4);
    for (auto [value, byte] : {std::pair{-0.5f, 0}, {0.5f, 128}, {1.5f, 255}}) {
        EXPECT_EQ(ToByte01(value), byte);
        EXPECT_NEAR(ToFloat01(byte), Clamp01(value), 0.005f);
    }
}

TEST_F(KitTools, SmoothFollowingIgnoresTheFrameRateAndStaysPutWithoutTime) {
    using VectorExtentions::SuperSmoothLerp;
    const Vec3 start{1, 2, 3}, from{4, 0, 0}, to{4, 0, 10}, half = (from + to) / 2.f;
    // The target moves evenly from `from` to `to`. Two steps of 0.1 s that meet at its halfway
    // point must land where one step of 0.2 s does; a plain per-frame lerp would not.
    EXPECT_TRUE(Near(SuperSmoothLerp(SuperSmoothLerp(start, from, half, 0.1f, 5), half, to, 0.1f, 5),
                     SuperSmoothLerp(start, from, to, 0.2f, 5)));
    EXPECT_TRUE(Near(SuperSmoothLerp(start, to, to, 10, 5), to));
    // Zero time, and on the next line a zero rate, must both return the start.
    EXPECT_TRUE(Near(SuperSmoothLerp(start, from, to, 0, 5), start));
    EXPECT_TRUE(Near(SuperSmoothLerp(start, from, to, 1, 0), start));
}

TEST_F(KitTools, TheTopmostParentIsTheHighestAndNeverTheObjectItself) {
    using TransformExtensions::GetTopmostParentComponent;
    // The chain is Root, top, a middle platform, bottom. Root has no body, so the search from
    // bottom must pass the middle one and stop at top, while top itself has no parent with a body.
    const Ref<Object> top = AddPlatform(Object::Create("Root")), bottom = AddPlatform(AddPlatform(top));
    EXPECT_EQ(GetTopmostParentComponent<Rigidbody>(*bottom), top->Get<Rigidbody>());
    EXPECT_FALSE(GetTopmostParentComponent<Rigidbody>(*top));
}

TEST_F(KitTools, EachAnchoredAxisMovesAloneAndTheThirdIsTheDepth) {
    using namespace TransformExtensions;
    struct Case {
        void (*set)(UiRect&, float);
        Vec3 expected;
    };
    for (const auto& [set, expected] :
         {Case{SetAnchoredX, {9, 20, 30}}, {SetAnchoredY, {10, 9, 30}}, {SetAnchoredZ, {10, 20, 9}}}) {
        const Ref<UiRect> rect = AddRect(*Object::Create("Screen"), "Panel");
        rect->SetAnchoredPosition({10, 20});
        // The anchored position has two axes, so the depth is written to the local position's z. A
        // new rect per case keeps one setter's change out of the next.
        rect->Owner().SetLocalPosition(WithAxis(rect->Owner().LocalPosition(), 2, 30));
        set(*rect, 9);
        EXPECT_EQ(Vec3(rect->AnchoredPosition(), rect->Owner().LocalPosition().z), expected);
    }
}

TEST_F(KitTools, APlatformShuttlesInItsParentsSpace) {
    for (bool carrying : {false, true}) {
        // The parent is turned by 90 degrees, so the local forward end lies along world x at 904.
        // Four metres at speed 4 take one second each way, giving 904, 900 and 904 at whole
        // seconds.
        const Ref<MoveRB> mover = AddPlatform(Object::Create("Quay", {{900, 0, 0}, Euler(0, 90, 0)}))->Add<MoveRB>();
        mover->EndPosition = kForward * 4.f;
        mover->Speed = 4;
        mover->UseRBMovePosition = carrying;
        for (float x : {904, 900, 904}) {
            Run(1);
            EXPECT_TRUE(Near(mover->Owner().Position(), {x, 0, 0}, 0.3f)) << carrying;
        }
    }
}

TEST_F(KitTools, ATurntableTurnsAboutItsOwnAxis) {
    const Ref<Object> table = AddPlatform(Object::Create("Tilt", {{}, Euler(90, 0, 0)}));
    table->Add<RotateRB>()->RotateVelocity = {0, 45, 0};
    Run(2);
    // Two seconds at 45 degrees make 90. The rotation is compared locally, so the parent's tilt
    // drops out; turning about the world's axis would fail.
    EXPECT_LT(Angle(table->LocalRotation(), Euler(0, 90, 0)), 3);
}

TEST_F(KitTools, ACentreOfMassNeedsABody) {
    const Ref<Object> crate = Object::Create("Crate"), platform = AddPlatform(crate);
    // The crate has no body of its own; its child's does not count. The component logs that and
    // removes itself.
    crate->Add<SetCOMRB>();
    platform->Add<SetCOMRB>()->ComPos = -kUp;
    RunFrames(2);
    EXPECT_TRUE(Near(platform->Get<Rigidbody>()->CenterOfMass(), -kUp));
    EXPECT_TRUE(TakeLog("[Crate.SetCOMRB] Without Rigidbody"));
    EXPECT_FALSE(crate->Get<SetCOMRB>());
}

TEST_F(KitTools, AnOblongTerrainGivesTheStrongestLayerOfTheNearestCell) {
    content::Register();
    // The layer missing from the list below comes out as Asphalt, so a default must exist.
    ASSERT_TRUE(GroundDetection::GetDefaultGroundConfig());
    // Three cells along x and two along z: sand in the last corner, and a layer that is not listed in the first.
    const TerrainData data{
        {30, 8}, 2, {0, 0, 0, 0}, 3, 2, 3, {0, 0.4f, 0.6f, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0.3f, 0.7f, 0}};
    Ref<TerrainGroundEntity> ground;
    Build([&] {
        const Ref<Object> terrain = Object::Create("Terrain", {{100, 0, 50}});
        terrain->Add<TerrainCollider>(std::make_shared<TerrainData>(data));
        ground = terrain->Add<TerrainGroundEntity>();
        ground->GroundConfigs = {{"Gravel", 0, GroundType::Gravel}, {"Sand", 1, GroundType::Sand}};
    });
    using enum GroundType;
    // The terrain starts at (100, 50) and its cells are 10 by 4. (125, 57) is 25 and 7 in, the
    // last cell, where layer 1 wins with 0.7. Points outside take the nearest edge cell, as (900,
    // 900) does.
    for (auto [x, z, type] : {std::tuple{105, 51, Asphalt},
                              {125, 51, Gravel},
                              {105, 57, Gravel},
                              {125, 57, Sand},
                              {900, 900, Sand},
                              {105, 900, Gravel},
                              {0, 0, Asphalt}})
        EXPECT_EQ(ground->GetGroundConfig({x, 0, z})->GroundType, type) << x << ", " << z;
}

TEST_F(KitTools, NextCarDoesNothingWithoutCarsAndTheTimeScaleKeepsToItsRange) {
    const Ref<GameController> game = Object::Create("Game")->Add<GameController>();
    game->SetNextCar();
    EXPECT_FALSE(game->Player1);

    game->TimeScaleText = Object::Create("Label")->Add<Text>();
    // Changes add to the current scale, held between 0.1 and 2: 1 + 5 stops at 2, 2 - 1 is 1, 1 -
    // 5 stops at 0.1. The label hides at normal speed.
    for (auto [change, scale] : {std::pair{5.f, 2.f}, {-1, 1}, {-5, 0.1f}}) {
        game->ChangeTimeScale(change);
        EXPECT_FLOAT_EQ(Time().scale, scale);
        EXPECT_EQ(game->TimeScaleText->Owner().IsActive(), scale != 1);
    }
}

}  // namespace
