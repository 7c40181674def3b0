/*
 * Builds small scenes of blocks, crates, joints, terrain and a walking character, steps them, and
 * compares the outcome with figures worked out by hand. The scenes come from the helpers of
 * PhysicsTest, and a Witness component on an object keeps what the engine reports to it. Changes
 * made directly to objects are mostly followed by a ray or a short run, to show that the physics
 * world has taken them up.
 */
#include "platform/physics/character_controller.h"
#include "platform/physics/collision.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_test.h"
#include "platform/physics/queries.h"
#include "platform/physics/terrain.h"

namespace {

// Writes each event as a word in one string, so a single comparison checks which events came, how
// often and in what order. Collision starts add no word; they are kept whole in `hits`.
struct Witness : Component {
    void OnCollisionEnter(const Collision& collision) override { hits.push_back(collision); }
    void OnCollisionExit(const Collision&) override { events += "parted "; }
    void OnTriggerEnter(Collider&) override { events += "in "; }
    void OnTriggerExit(Collider&) override { events += "out "; }
    void OnJointBreak() override { events += "broke "; }

    std::vector<Collision> hits;
    std::string events;
};

using RigidBodies = PhysicsTest;

TEST_F(RigidBodies, AreDrawnSmoothlyAndTeleportWithTheirObject) {
    const Ref<Rigidbody> crate = Crate({});
    crate->useGravity = false;
    crate->AddForce({6, 0, 0}, ForceMode::VelocityChange);
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate->Owner().Position().x;
        RunFrames(1);
        // At 6 a second and 60 frames a second each frame must advance 0.1, however the physics
        // steps fall between the frames.
        EXPECT_NEAR(crate->Owner().Position().x - before, 0.1f, 1e-4f);
    }
    crate->Owner().SetPosition({0, 50, 0});
    // No frame runs between the move and the ray, so a teleport has to reach the physics world at
    // once. The velocity of 6 survives it, hence x = 6 a second later.
    EXPECT_EQ(Raycast({0, 60, 0}, -kUp).rigidbody, crate);
    Run(1);
    EXPECT_TRUE(Near(crate->Position(), {6, 50, 0}, 0.15f));
}

TEST_F(RigidBodies, SlideOverMeshEdgesSleepAndWakeWhenTheGroundGoes) {
    const Ref<Object> ground = Sheet({}, 1);
    const Ref<Rigidbody> crate = Crate({-15, 0.5f, 0.3f});
    crate->Owner().Get<Collider>()->friction = 0.2f;
    crate->velocity = {10, 0, 0};
    // Resting height is 0.5, so 0.53 would be a hop of 3 cm on an inner edge of the mesh. The
    // slide lasts about 10 / (0.2 * 9.81) = 5.1 seconds, which leaves the rest of the nine for
    // falling asleep.
    EXPECT_FALSE(RunUntil([&] { return crate->Position().y > 0.53f; }, 9));
    // Sliding distance is v² / (2 * friction * g) = 100 / 3.924, about 25.5, so the crate crosses
    // some 25 cells and stops before the sheet ends at 20.
    EXPECT_NEAR(crate->Position().x + 15, 100 / (2 * 0.2f * 9.81f), 1.5f);
    EXPECT_TRUE(crate->IsSleeping());
    // A sleeping body is not stepped, so removing its support must wake it; a second of free fall
    // is about 4.9.
    ground->SetActive(false);
    Run(1);
    EXPECT_LT(crate->Position().y, -3);
}

TEST_F(RigidBodies, TheCompoundFollowsItsColliders) {
    const Ref<Rigidbody> crate = Crate({});
    crate->useGravity = false;
    const Ref<Object> arm = Block({3, 0, 0}, Vec3{1});
    arm->SetParent(&crate->Owner());
    // Two equal cubes at x = 0 and x = 3 balance at 1.5.
    EXPECT_TRUE(Near(crate->CenterOfMass(), {1.5f, 0, 0}));
    arm->SetLocalPosition({5, 0, 0});
    arm->SetLocalScale({1, 4, 1});
    RunFrames(2);
    const RaycastHit hit = Raycast({5, 10, 0}, -kUp);
    EXPECT_EQ(hit.rigidbody, crate);
    // Scaled to 4 high and centred at 0, the arm has its top at 2, which is 8 below the ray's
    // start.
    EXPECT_NEAR(hit.distance, 8, 1e-3f);
    arm->SetActive(false);
    EXPECT_FALSE(Raycast({5, 10, 0}, -kUp));
    arm->SetActive(true);
    // Only the Rigidbody component goes. The arm stays in the scene with a collider that belongs
    // to no body.
    crate->DestroyNow();
    EXPECT_TRUE(Raycast({5, 10, 0}, -kUp));
    EXPECT_FALSE(arm->Get<Collider>()->AttachedBody());
}

TEST_F(RigidBodies, AHitPointsIntoWhoeverIsTold) {
    const Ref<Witness> wall = Block({0, 0, 5}, {10, 10, 1})->Add<Witness>();
    const Ref<Witness> zone = Block({0, 0, 2}, Vec3{1})->Add<Witness>();
    zone->Owner().Get<Collider>()->isTrigger = true;
    const Ref<Rigidbody> crate = Crate({});
    const Ref<Witness> own = crate->Owner().Add<Witness>();
    crate->mass = 100;
    crate->useGravity = false;
    crate->velocity = {0, 0, 20};
    Run(0.5f);
    ASSERT_EQ(own->hits.size(), 1u);
    // Seen from the crate, the wall comes at it with -20. The impulse is what stops the crate:
    // mass 100 times speed 20 gives 2000, away from the wall, and the wall is told the opposite.
    EXPECT_TRUE(Near(own->hits[0].relativeVelocity, {0, 0, -20}));
    EXPECT_TRUE(Near(own->hits[0].contacts[0].normal, -kForward, 0.01f));
    EXPECT_TRUE(Near(own->hits[0].impulse, {0, 0, -2000}, 60));
    EXPECT_TRUE(Near(wall->hits.at(0).impulse, -own->hits[0].impulse));
    EXPECT_EQ(wall->hits[0].rigidbody, crate);
    // Moving the crate away from the wall ends the contact, which adds "parted" after the words
    // from crossing the zone.
    crate->SetPosition({0, 0, -9});
    Run(0.1f);
    EXPECT_EQ(own->events, "in out parted ");
    EXPECT_EQ(zone->events, "in out ");
}

TEST_F(RigidBodies, AHingedPartHangsAtItsLimitTravelsAlongAndBreaksOff) {
    const Ref<Rigidbody> carrier = Crate({});
    carrier->mass = 1000;
    carrier->useGravity = false;
    const Ref<Object> flap = carrier->Owner().AddChild("Flap", {0, 0, 0.5f});
    flap->Add<BoxCollider>(Vec3{1, 0.05f, 1}, Vec3{0, 0, 0.5f});
    flap->Add<Rigidbody>()->mass = 0.1f;
    const Ref<Witness> witness = flap->Add<Witness>();
    const Ref<HingeJoint> hinge = flap->Add<HingeJoint>();
    hinge->connectedAnchor = {0, 0, 0.5f};
    hinge->useLimits = true;
    hinge->limits = {0, 40};
    hinge->breakForce = 25;
    hinge->Connect(carrier);
    // Both parts start at the same speed, so the joint is not jerked before the test wants it to
    // break.
    carrier->velocity = flap->Get<Rigidbody>()->velocity = {30, 0, 0};
    Run(2);
    EXPECT_TRUE(Near(flap->LocalPosition(), {0, 0, 0.5f}, 0.01f));
    EXPECT_NEAR(EulerAngles(flap->LocalRotation()).x, 40, 1);

    hinge->useSpring = true;
    hinge->spring = {50, 5, 10};
    Run(2);
    EXPECT_NEAR(EulerAngles(flap->LocalRotation()).x, 10, 1);
    // Stopping the flap takes an impulse of 0.1 * 30 = 3. To stay within the break force of 25
    // that would have to be spread over 0.12 seconds, while the hanging flap alone weighs about 1.
    carrier->velocity = {};
    Run(0.1f);
    EXPECT_FALSE(hinge);
    EXPECT_EQ(witness->events, "broke ");
}

TEST_F(RigidBodies, AHitchIsDrawnInAndLimitsTheSwing) {
    const Ref<Rigidbody> car = Crate({}), trailer = Crate({0, 0, -3});
    car->isKinematic = true;
    const Ref<ConfigurableJoint> hitch = trailer->Owner().Add<ConfigurableJoint>();
    hitch->axis = kUp;
    hitch->anchor = {0, 0, 2};
    hitch->yMotion = hitch->angularXMotion = hitch->angularYMotion = hitch->angularZMotion = JointMotion::Limited;
    hitch->linearLimit = 0.5f;
    hitch->angularZLimit = 13;
    hitch->Connect(car);
    Run(2);
    // The anchor starts at z = -3 + 2 = -1, beyond the limit of 0.5, and must be pulled in. The
    // kinematic car stays at the origin, so the anchor's world position is itself the gap.
    const Vec3 gap = trailer->Owner().TransformPoint(hitch->anchor);
    EXPECT_LT(Length(gap), 0.52f);
    EXPECT_NEAR(gap.y, 0, 0.02f);
    EXPECT_NEAR(Angle(trailer->Owner().Forward(), kForward), 13, 1);
}

TEST_F(RigidBodies, RaysChooseByLayerAndTriggerAndFindTheTerrain) {
    const auto hills = std::make_shared<TerrainData>(TerrainData{{20, 40}, 3, {0, 1, 5, 2, 7, 3, 4, 0, 9}});
    Object::Create("Terrain", {{100, 10, 0}})->Add<TerrainCollider>(hills);
    // The nine heights make cells of 10 by 20. Two points fall in the first cell and two in the
    // last, all between the samples, so the collider's surface is compared with HeightAt there.
    for (Vec2 at : {Vec2{2, 3}, {8, 17}, {13, 22}, {19, 35}})
        EXPECT_NEAR(Raycast({100 + at.x, 50, at.y}, -kUp).point.y, 10 + hills->HeightAt(at.x, at.y), 1e-3f);

    Block({0, 0, 3}, Vec3{2})->Get<Collider>()->isTrigger = true;
    Block({0, 0, 6}, Vec3{2})->SetLayer(Layer::IgnoreRaycast);
    Block({0, 0, 9}, Vec3{2});
    // The near faces stand at 2 (trigger), 5 (ignored layer) and 8 (plain). Each query should stop
    // at a different one, and a sphere of radius 0.5 stops its centre half a unit early, at 7.5.
    EXPECT_NEAR(Raycast({}, kForward).distance, 8, 1e-2f);
    EXPECT_NEAR(Raycast({}, kForward, 20, {.triggers = Triggers::Hit}).distance, 2, 1e-3f);
    EXPECT_NEAR(Raycast({}, kForward, 20, {{Layer::IgnoreRaycast}}).distance, 5, 1e-3f);
    EXPECT_NEAR(SphereCast({}, 0.5f, kForward, 20).distance, 7.5f, 1e-2f);
    EXPECT_TRUE(CheckSphere({0, 0, 7.6f}, 0.5f));
    // This sphere reaches from 6.9 to 7.9. It overlaps the ignored block, which ends at 7, but not
    // the plain one, so the answer is still no.
    EXPECT_FALSE(CheckSphere({0, 0, 7.4f}, 0.5f));
}

TEST_F(RigidBodies, AMeshAssignedAgainTakesUpItsEdits) {
    const Ref<MeshCollider> sheet = Sheet({}, 1)->Get<MeshCollider>();
    for (float height : {1, 2}) {
        sheet->convex = height == 2;
        for (Vec3& vertex : sheet->GetMesh()->vertices) vertex.y = height;
        sheet->GetMesh()->Commit();
        // The pointer is the one the collider already holds, so assigning it again must rebuild
        // the shape and not be skipped as no change.
        sheet->SetMesh(sheet->GetMesh());
        EXPECT_NEAR(Raycast({0.3f, 9, 0.2f}, -kUp).point.y, height, 0.04f);
    }
}

TEST_F(RigidBodies, ACharacterClimbsKerbsButNotWallsAndIgnoresItsCar) {
    Floor();
    Block({0, 0, 12}, {20, 0.4f, 20});
    Block({0, 0, 15}, {20, 1.4f, 20});
    const Ref<Witness> zone = Block({0, 1, 3}, Vec3{0.5f})->Add<Witness>();
    zone->Owner().Get<Collider>()->isTrigger = true;
    const Ref<Rigidbody> car = Crate({5, 0.5f, 0});
    car->velocity = {5, 0, 0};
    const Ref<CharacterController> walker = car->Owner().AddChild("Walker", {-5, -0.5f, 0})->Add<CharacterController>();
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        walker->Move(Vec3{0, -2, 2} * kFrame);
    }
    // The kerb's top is at 0.2 and the wall begins at z = 5. Three seconds at 2 would reach z = 6,
    // so the wall stopped the walker, and x = 0 shows that the moving car, its parent, did not
    // drag it along.
    EXPECT_TRUE(Near(walker->Owner().Position(), {0, 0.2f, 4.72f}, 0.05f));
    EXPECT_TRUE(walker->IsGrounded());
    EXPECT_EQ(zone->events, "in out ");
}

}  // namespace
