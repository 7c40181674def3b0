/*
 * Draws small scenes into an offscreen window and judges the renderer by the colours of single
 * pixels and by its counts of triangles and draw calls. A test changes the scene and then asks
 * Seen, Triangles or Draw, each of which runs a whole engine frame, so the answer reflects the
 * change just made. Cards of one plain unlit colour make the expected pixel obvious, while lit
 * materials appear only where light, shadow or reflection is the subject. Settings reached through
 * The<> are changed by some tests before they draw.
 */
#include "platform/render/renderer.h"

#include "content/shapes/mesh_builder.h"
#include "platform/host/window.h"
#include "platform/render/camera.h"
#include "platform/render/detail_group.h"
#include "platform/render/environment.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/overlay.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/engine_test.h"

namespace {

using content::MeshBuilder;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr int kSide = 128;

// Unlit, so the pixel has this very colour whatever the lights do.
MaterialPtr Flat(Color color) { return MakeMaterial({.color = color, .unlit = true}); }

/// A square that faces the origin.
MeshPtr Card(Vec3 center, float half = 1) {
    // The corners run clockwise as seen from the origin, starting at the top left. There are four
    // vertices to a card, which the skinning tests rely on when they give out weights by index.
    return MeshBuilder()
        .Quad(center + Vec3{-half, half, 0}, center + Vec3{half, half, 0}, center + Vec3{half, -half, 0},
              center + Vec3{-half, -half, 0})
        .Finish();
}

// Compares colour only and leaves alpha out. The tolerance of 0.04 is about ten steps of an
// eight-bit channel.
testing::AssertionResult Shows(Color actual, Color expected) {
    return Near({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b}, 0.04f);
}

/// A camera at the origin that looks along +z into blackness.
class Picture : public EngineTest {
protected:
    Picture() {
        // The screen has to match the window's size, because WorldToScreenPoint supplies the pixel
        // that is looked up in the picture.
        The<Screen>().width = The<Screen>().height = kSide;
        camera->backdrop = Backdrop::SolidColor;
        Draw();  // the first frame also paints the reflections, which would upset the counts
    }

    Bitmap Draw() {
        Bitmap picture;
        engine->RunFrame(kFrame, [&] {
            renderer.Draw();
            picture = renderer.ReadPixels();
        });
        return picture;
    }
    // Finds the pixel from the camera as it stands now, then draws a new frame and reads it, so it
    // can be called again straight after any edit.
    Color Seen(Vec3 point) {
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        return Draw().At(pixel.x, pixel.y);
    }
    // The comma makes the frame come first; the counts are those of that frame.
    int Triangles() { return Draw(), renderer.Counts().triangles; }
    Ref<MeshRenderer> Add(MeshPtr mesh, MaterialPtr material) {
        return AddMesh(*root->AddChild("Mesh"), mesh, material);
    }

    // Members are built in this order and destroyed in reverse, so the window exists before the
    // renderer and outlasts it.
    Window window{Window::Kind::Offscreen, {kSide, kSide}};
    Renderer renderer;
    Ref<Object> root = Object::Create("Root");
    Ref<Camera> camera = root->AddChild("Camera")->Add<Camera>();
};

TEST_F(Picture, MeshesShowWhereTheCameraSaysAndFollowTheirEdits) {
    // A shifted lens moves the picture off centre, so the test fails if the drawing and
    // WorldToScreenPoint treat the shift differently.
    camera->lensShift = {0.1f, -0.1f};
    const auto card = Add(Card({2, 2, 10}), Flat(kRed));
    EXPECT_TRUE(Shows(Seen({2, 2, 10}), kRed));
    // The owner sits at the origin, so a scale of -1 carries the card from x = 2 to x = -2. It
    // also reverses the winding of its triangles, which must not make it vanish as a back face.
    card->Owner().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Shows(Seen({-2, 2, 10}), kRed)) << "a mirrored mesh keeps its front";
    for (Vec3& vertex : card->OwnMesh()->vertices) vertex.y -= 4;
    // A frame falls between the edit and its Commit. It must not use up the change, which has to
    // show once Commit has been called.
    Draw();
    card->mesh->Commit();
    EXPECT_TRUE(Shows(Seen({-2, -2, 10}), kRed));
    EXPECT_TRUE(Shows(Seen({-2, 2, 10}), kBlack));
    card->Owner().SetLayer(Layer::MapOnly);
    EXPECT_TRUE(Shows(Seen({-2, -2, 10}), kBlack));
}

TEST_F(Picture, AFrameIsShownWhileTheNextIsDrawn) {
    const auto card = Add(Card({0, 0, 10}), Flat(kRed));
    // The camera does not move in this test, so one pixel position serves for every frame.
    const Vec3 pixel = camera->WorldToScreenPoint({0, 0, 10});
    std::vector<Color> shown;
    const auto draw = [&] {
        engine->RunFrame(kFrame,
                         [&] { renderer.Draw([&] { shown.push_back(renderer.ReadPixels().At(pixel.x, pixel.y)); }); });
    };
    draw();
    ASSERT_EQ(shown.size(), 1u) << "the picture read last";
    // The callback reads the picture finished before this draw. The first time that is the frame
    // from the constructor, drawn before the card was added, hence black.
    EXPECT_TRUE(Shows(shown[0], kBlack));
    card->materials[0]->color = kBlue;
    draw();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(Shows(shown[1], kRed)) << "the frame before";
    // Read after Draw has returned, the pixel already belongs to the new frame.
    EXPECT_TRUE(Shows(renderer.ReadPixels().At(pixel.x, pixel.y), kBlue));
}

TEST_F(Picture, EachKindOfSurfaceMixesWithWhatIsBehindIt) {
    struct Case {
        Surface surface;
        float alpha;
        Color expected;
    };
    const auto front = Add(Card({0, 0, 5}), Flat(kRed));
    Add(Card({0, 0, 10}), Flat(kBlue));
    // Opaque ignores alpha. Cutout shows either all or nothing, with its threshold between 0.4 and
    // 0.6. Faded takes a quarter of red and three quarters of blue, while Additive adds half of
    // red and leaves the blue whole.
    for (auto [surface, alpha, expected] : {Case{Surface::Opaque, 0.2f, kRed},
                                            {Surface::Cutout, 0.4f, kBlue},
                                            {Surface::Cutout, 0.6f, kRed},
                                            {Surface::Faded, 0.25f, {0.25f, 0, 0.75f}},
                                            {Surface::Additive, 0.5f, {0.5f, 0, 1}}}) {
        SCOPED_TRACE(int(surface));
        front->materials[0]->surface = surface;
        front->materials[0]->color.a = alpha;
        EXPECT_TRUE(Shows(Seen({0, 0, 5}), expected));
    }
}

TEST_F(Picture, TexturesAreUprightAndFollowPatchesAndReplacementsAfterTheyAreDrawn) {
    const TexturePtr texture = MakeTexture(Bitmap(16, 16, kBlue));
    Add(Card({0, 0, 3}), MakeMaterial({.texture = texture, .unlit = true}));
    Draw();
    // Starting at -4, a patch of 12 covers pixels 0 to 7, the top left quarter. The later one at 8
    // would reach 19 and is cut off at 15, the bottom right quarter. Frames are drawn in between,
    // so each patch has to change a texture already in use and keep the earlier patch.
    texture->Update(-4, -4, Bitmap(12, 12, kRed));
    Draw();
    texture->Update(8, 8, Bitmap(12, 12, kGreen));
    const Vec3 topLeft{-0.5f, 0.5f, 3}, topRight{0.5f, 0.5f, 3}, bottomRight{0.5f, -0.5f, 3};
    EXPECT_TRUE(Shows(Seen(topLeft), kRed));
    EXPECT_TRUE(Shows(Seen(topRight), kBlue));
    EXPECT_TRUE(Shows(Seen(bottomRight), kGreen));
    // The replacement has another size, 4 by 2. The patch after it covers its left half, which
    // shows that offsets are now measured in the new size.
    texture->Update(Bitmap(4, 2, kGreen));
    EXPECT_TRUE(Shows(Seen(topLeft), kGreen));
    texture->Update(0, 0, Bitmap(2, 2, kBlue));
    EXPECT_TRUE(Shows(Seen(topLeft), kBlue));
    EXPECT_TRUE(Shows(Seen(bottomRight), kGreen));
}

TEST_F(Picture, AReadableTextureKeepsItsPixelsOnceDrawn) {
    const TexturePtr skin = MakeTexture(Bitmap(8, 8, kRed), {.readable = true});
    Add(Card({0, 0, 3}), MakeMaterial({.texture = skin, .unlit = true}));
    EXPECT_TRUE(Shows(Seen({0, 0, 3}), kRed));
    // The patch covers the left four columns and comes after a draw. The kept pixels must follow
    // it, so column 1 turns blue while column 6 stays red.
    skin->Update(0, 0, Bitmap(4, 8, kBlue));
    EXPECT_TRUE(Shows(Seen({-0.5f, 0, 3}), kBlue));
    ASSERT_EQ(skin->Pixels().width, 8);
    EXPECT_TRUE(Shows(skin->Pixels().At(1, 4), kBlue));
    EXPECT_TRUE(Shows(skin->Pixels().At(6, 4), kRed));
}

TEST_F(Picture, AMeshThatOnlyTheDeviceReadsLetsGoOfItsListsAndStillShows) {
    const MeshPtr textured = Card({-1.5f, 0, 5});
    const MeshPtr large = MeshBuilder()
                              .Grid(300, 300,
                                    [](float u, float v) {
                                        return Vec3{0.5f + 2 * v, 2 * u - 1, 5};
                                    })
                              .Finish();
    // A grid of 300 by 300 has at least 90,000 vertices, more than two-byte indices can address.
    ASSERT_GT(large->vertices.size(), 1u << 16) << "its indices need four bytes";
    for (const MeshPtr& mesh : {textured, large}) mesh->drawnOnly = true;
    Bitmap halves(2, 1, kBlue);
    halves.Set(0, 0, kRed);
    Add(textured, MakeMaterial({.texture = MakeTexture(halves), .unlit = true}));
    Add(large, Flat(kGreen));
    // Copied before drawing, since the frame empties the mesh's lists and the bounds must outlive
    // them.
    const Bounds bounds = large->bounds;
    Draw();
    for (const MeshPtr& mesh : {textured, large}) EXPECT_TRUE(mesh->vertices.empty() && mesh->submeshes.empty());
    EXPECT_EQ(large->bounds.max, bounds.max);
    EXPECT_TRUE(Shows(Seen({-2, 0, 5}), kRed));
    EXPECT_TRUE(Shows(Seen({-1, 0, 5}), kBlue));
    // This point lies 95% of the way along both sides of the grid, where the vertices are numbered
    // above 65,535. Indices cut to two bytes would leave it without its triangles.
    EXPECT_TRUE(Shows(Seen({2.4f, 0.9f, 5}), kGreen));
}

TEST_F(Picture, OnlyCopiesOfAMeshShareItsLevelsOfDetail) {
    const MeshPtr flat = MeshBuilder()
                             .Grid(24, 24,
                                   [](float u, float v) {
                                       return Vec3{8 * v - 4, 8 * u - 4, 60};
                                   })
                             .Finish();
    const auto dented = std::make_shared<Mesh>(*flat);
    dented->vertices[300].z -= 0.1f;
    // Takes over only the vertices and the index lists, so it is a mesh of its own with the same
    // triangles, not a copy like the dented one.
    const auto bumpy = std::make_shared<Mesh>(Mesh{.vertices = flat->vertices, .submeshes = flat->submeshes});
    // The waves cannot be flattened within a small error, while the flat grid can, so borrowing
    // the flat mesh's levels would show as far too few triangles.
    for (Vec3& vertex : bumpy->vertices) vertex.z += 0.6f * std::sin(2.5f * vertex.x) * std::sin(2.5f * vertex.y);
    bumpy->RecalculateNormals();
    bumpy->Commit();

    const int none = Triangles();
    Add(flat, Flat(kRed));
    const int flatTriangles = Triangles() - none;
    Add(dented, Flat(kRed));
    // Exactly twice the count: the copy uses the very levels of its original, though one vertex
    // was moved before it was first drawn.
    EXPECT_EQ(Triangles() - none, 2 * flatTriangles) << "a dented copy is simplified as its original";
    Add(bumpy, Flat(kRed));
    EXPECT_GT(Triangles() - none - 2 * flatTriangles, 10 * flatTriangles) << "the same triangles over another shape";
}

TEST_F(Picture, ShadowsFallInEveryCascadeAndEndAtTheShadowDistance) {
    AddEnvironment(*root, "noon")->Owner().SetRotation(Euler(45, 90, 0));
    camera->Owner().SetPose({{0, 3, 0}, Euler(20, 0, 0)});
    Add(MeshBuilder().Box({0, -0.5f, 0}, {200, 1, 200}).Finish(), MakeMaterial({.color = kWhite.Shaded(0.6f)}));
    Add(MeshBuilder().Box({-20, 20, 0}, {2, 0.1f, 150}).Finish(), MakeMaterial());  // out of sight; shades x = 0
    // Compares two spots at the same distance, so fog or shading by distance does not matter. The
    // sun shines down at 45° towards +x, so a slab 20 up at x = -20 shades a strip from about -1
    // to 1, and 2.5 stays lit.
    const auto shaded = [&](float z) { return Seen({0, 0, z}).r < 0.7f * Seen({2.5f, 0, z}).r; };
    for (int cascades = 1; cascades <= 4; ++cascades) {
        The<Graphics>().shadowCascades = cascades;
        for (float z : {5, 9, 18, 30}) EXPECT_TRUE(shaded(z)) << cascades << " cascades at " << z;
    }
    // With the distance cut to 20 the spot at 9 keeps its shadow and the one at 30 loses it. A
    // distance of 0 turns shadows off altogether.
    The<Graphics>().shadowDistance = 20;
    EXPECT_TRUE(shaded(9));
    EXPECT_FALSE(shaded(30));
    The<Graphics>().shadowDistance = 0;
    EXPECT_FALSE(shaded(9));
}

TEST_F(Picture, OnlyTheStrongestLampsCountAndASpotKeepsToItsCone) {
    // No light may come from the surroundings, or the red and green thresholds would no longer
    // tell which lamp was counted.
    root->Add<Environment>()->ambientEquator = kBlack;
    Add(Card({0, 0, 5}, 3), MakeMaterial());
    const auto lamp = root->Add<Light>(), spot = root->Add<Light>();
    lamp->color = kRed;
    lamp->intensity = 2;
    spot->color = kGreen;
    spot->type = LightType::Spot;
    spot->spotAngle = 30;
    // The red lamp is the stronger, so a limit of 1 has to admit it and leave out the green spot;
    // only a limit of 2 lets both through.
    for (int limit : {0, 1, 2}) {
        The<Graphics>().extraLights = limit;
        EXPECT_EQ(Seen({0, 0, 5}).r > 0.3f, limit >= 1);
        EXPECT_EQ(Seen({0, 0, 5}).g > 0.3f, limit >= 2);
    }
    // The limit is still 2 here. The point lies about 22° off the axis, outside the half angle of
    // 15°, so the spot adds nothing there.
    EXPECT_LT(Seen({2, 0, 5}).g, 0.05f);
}

TEST_F(Picture, MetalMirrorsTheSkyAndFogHidesTheFarClip) {
    const auto environment = root->Add<Environment>();
    environment->sky = {.zenith = kGreen, .horizon = kGreen, .ground = kRed, .cloudCover = 0};
    const auto ball =
        Add(MeshBuilder().Sphere({0, 0, 4}, 1, 32).Finish(), MakeMaterial({.metallic = 1, .smoothness = 1}));
    // Both points lie on the ball, as 0.6² + 0.8² = 1. The upper one faces upwards and mirrors the
    // green sky, the lower one mirrors the red ground.
    const Color above = Seen({0, 0.6f, 3.2f}), below = Seen({0, -0.6f, 3.2f});
    EXPECT_GT(above.g, above.r + 0.3f);
    EXPECT_GT(below.r, below.g + 0.3f);
    environment->reflectionIntensity = 0;
    EXPECT_LT(Seen({0, 0.6f, 3.2f}).g, above.g - 0.3f);

    ball->SetEnabled(false);
    Add(Card({0, 0, 99}, 30), Flat(kBlue));
    camera->farClip = 100;
    // At 99 of a far clip of 100 the blue card should be lost in fog of the sky's colour, so that
    // nothing pops at the edge of view.
    EXPECT_TRUE(Shows(Seen({0, 0, 99}), kGreen));
}

TEST_F(Picture, FilteringAndTheMipLimitChangeThePicture) {
    Bitmap stripes(64, 64, kBlack);
    for (int i = 0; i < 64 * 64; ++i)
        if (i / 4 % 2) stripes.Set(i % 64, i / 64, kWhite);
    Add(MeshBuilder().Quad({-9, -1, 40}, {9, -1, 40}, {9, -1, 0}, {-9, -1, 0}).Finish(),
        MakeMaterial({.texture = MakeTexture(stripes), .tiling = {4, 4}, .unlit = true}));
    const Bitmap usual = Draw();
    The<Graphics>().anisotropy = Anisotropy::Forced;
    const Bitmap sharp = Draw();
    EXPECT_TRUE(sharp.pixels != usual.pixels);
    The<Graphics>().mipLimit = 3;
    // Without the three finest levels a texel averages 8 by 8 pixels, half black and half white,
    // so even this near spot turns an even grey.
    EXPECT_TRUE(Shows(Seen({0.1f, -1, 2}), kWhite.Shaded(0.5f)));
}

TEST_F(Picture, SlantedEdgesAreSmoothedAlikeOnOddAndEvenPixels) {
    camera->orthographic = true;
    // Half the picture's height in world units, so one unit is exactly one pixel and the card can
    // be moved by whole pixels.
    camera->orthographicSize = kSide / 2;
    Object& card = Add(Card({0, 0, 10}, 30), Flat(kWhite))->Owner();
    card.SetPose({{}, Euler(0, 0, 20)});
    const Bitmap before = Draw();
    // One pixel to the right and one down. Each pixel must then equal its upper left neighbour in
    // the earlier picture, which is why both loops start at 1.
    card.SetPosition({1, -1, 0});
    const Bitmap moved = Draw();
    int grey = 0, changed = 0;
    for (int y = 1; y < kSide; ++y) {
        for (int x = 1; x < kSide; ++x) {
            // Counts partly covered pixels. Without enough of them the comparison would also pass
            // with no smoothing at all.
            grey += std::abs(moved.At(x, y).g - 0.5f) < 0.45f;
            changed += !Shows(moved.At(x, y), before.At(x - 1, y - 1));
        }
    }
    EXPECT_GT(grey, 100);
    EXPECT_EQ(changed, 0);
}

TEST_F(Picture, DetailFallsWithDistanceAndRisesWithTheBias) {
    const auto ball = Add(MeshBuilder().Sphere({}, 1, 64).Finish(), Flat(kRed));
    const auto trianglesAt = [&](float z) { return ball->Owner().SetPosition({0, 0, z}), Triangles(); };
    // Behind the camera the ball draws nothing, which gives the count to compare the empty case
    // with.
    const int nothing = trianglesAt(-10), near = trianglesAt(2), far = trianglesAt(12);
    EXPECT_LT(far, near / 3);
    EXPECT_TRUE(Shows(Seen({0, 0, 12}), kRed));
    The<Graphics>().detailBias = 0.7f;
    EXPECT_GT(trianglesAt(12), far);
    // Far enough away the ball is left out entirely and not merely drawn at its coarsest level.
    EXPECT_EQ(trianglesAt(340), nothing);
}

TEST_F(Picture, WithoutATextureTheSeamsOfTextureCoordinatesDoNotHoldUpTheDetail) {
    const auto ball = Add(MeshBuilder().Sphere({0, 0, 12}, 1, 64).Finish(), Flat(kRed));
    Draw();
    const int plain = Triangles();
    ball->materials[0]->texture = MakeTexture(Bitmap(2, 2, kWhite));
    Draw();
    const int textured = Triangles();
    // Vertices that differ only in texture coordinates can be merged while no texture is shown.
    // With one, the seams must be kept, which costs at least a quarter more triangles here.
    EXPECT_LT(plain, textured * 0.8f);
    EXPECT_TRUE(Shows(Seen({0, 0, 12}), kRed));
}

TEST_F(Picture, AGroupSwapsToAStandInThatFollowsRepainting) {
    const MaterialPtr paint = Flat(kRed);
    const auto panel = Add(Card({0, 0, 0}, 5), paint);
    root->Add<DetailGroup>()->AddMergedStandIn(20, 0.01f, {paint});
    panel->OwnMaterial()->color = kBlue;
    paint->color = kGreen;
    camera->Owner().SetPosition({0, 0, -19});
    EXPECT_TRUE(Shows(Seen({}), kBlue));
    camera->Owner().SetPosition({0, 0, -21});
    EXPECT_TRUE(Shows(Seen({}), kGreen));
}

TEST_F(Picture, AStandInForPartOfAGroupGivesWayWhileOneOfThoseMovesOrHides) {
    const Ref<Object> car = root->AddChild("Car", {0, 0, 10});
    const auto door = AddMesh(*car->AddChild("Door"), Card({-2, 0, 0}), Flat(kRed));
    const auto needle = AddMesh(*car->AddChild("Needle", {0, 2, 0}), Card({}, 0.5f), Flat(kRed));
    AddMesh(*car->AddChild("Lamp"), Card({2, 0, 0}), Flat(kGreen));
    const auto standIn = AddMesh(*car->AddChild("StandIn"), Card({-2, 0, 0}), Flat(kBlue));
    car->Add<DetailGroup>()->AddStandIn(5, standIn, {door, needle}, {&needle->Owner()});
    const Vec3 doorAt{-2, 0, 10}, needleAt{0, 2, 10}, lampAt{2, 0, 10};
    EXPECT_TRUE(Shows(Seen(doorAt), kBlue));
    EXPECT_TRUE(Shows(Seen(lampAt), kGreen)) << "what it does not cover is drawn beside it";
    needle->Owner().SetLocalRotation(Euler(0, 0, 30));
    EXPECT_TRUE(Shows(Seen(doorAt), kBlue));
    EXPECT_TRUE(Shows(Seen(needleAt), kBlack));

    door->Owner().SetLocalRotation(Euler(0, 1, 0));
    EXPECT_TRUE(Shows(Seen(doorAt), kRed));
    EXPECT_TRUE(Shows(Seen(needleAt), kRed));
    door->Owner().SetLocalRotation({});
    EXPECT_TRUE(Shows(Seen(doorAt), kBlue));
    door->Owner().SetActive(false);
    EXPECT_TRUE(Shows(Seen(doorAt), kBlack));
    EXPECT_TRUE(Shows(Seen(lampAt), kGreen));
}

TEST_F(Picture, InstancesAreOneCallAndAreCulledSingly) {
    Draw();
    const DrawCounts empty = renderer.Counts();
    Add(Card({}), Flat(kRed))->instances = {Compose({-3, 0, 10}), Compose({3, 0, 10}), Compose({0, 0, -10})};
    EXPECT_TRUE(Shows(Seen({-3, 0, 10}), kRed));
    EXPECT_TRUE(Shows(Seen({3, 0, 10}), kRed));
    EXPECT_EQ(renderer.Counts().drawCalls, empty.drawCalls + 1);
    // The third instance is behind the camera and is culled on its own, leaving two cards of two
    // triangles each in one draw call.
    EXPECT_EQ(renderer.Counts().triangles, empty.triangles + 4);
}

TEST_F(Picture, WhatShowsOnlyThroughAnOpeningIsLeftOutFromBehindItAndCastsNoShadowWithTheSunThere) {
    const Ref<MeshRenderer> card = Add(Card({}), MakeMaterial({.color = kRed, .unlit = true, .twoSided = true}));
    // The open side turns with each instance, so the second card, turned by 180°, opens the
    // opposite way from the first.
    card->instances = {Compose({-3, 0, 10}), Compose({3, 0, 10}, Euler(0, 180, 0))};
    const struct {
        Vec3 openSide;
        bool leftShown, rightShown;
    } cases[] = {
        {{0, 0, -1}, true, false}, {{0, 0, 1}, false, true}, {{0, 0, 0}, true, true}, {{-1, 0, 0}, false, false}};
    for (const auto& [openSide, leftShown, rightShown] : cases) {
        card->openSide = openSide;
        EXPECT_EQ(bool(Shows(Seen({-3, 0, 10}), kRed)), leftShown) << openSide.x << ' ' << openSide.z;
        EXPECT_EQ(bool(Shows(Seen({3, 0, 10}), kRed)), rightShown) << openSide.x << ' ' << openSide.z;
    }
    card->Owner().SetActive(false);

    AddEnvironment(*root, "noon")->Owner().SetRotation(Euler(45, 90, 0));  // the sun is up to the left
    camera->Owner().SetPose({{0, 3, 0}, Euler(20, 0, 0)});
    Add(MeshBuilder().Box({0, -0.5f, 0}, {200, 1, 200}).Finish(), MakeMaterial({.color = kWhite.Shaded(0.6f)}));
    const Ref<MeshRenderer> roof = Add(MeshBuilder().Box({-20, 20, 0}, {2, 0.1f, 150}).Finish(), MakeMaterial());
    const auto shaded = [&] { return Seen({0, 0, 9}).r < 0.7f * Seen({2.5f, 0, 9}).r; };
    // For shadows the sun takes the camera's place. It stands to the left, so a roof open to the
    // left still casts its shadow, and one open to the right casts none.
    roof->openSide = {-1, 0, 0};
    EXPECT_TRUE(shaded());
    roof->openSide = {1, 0, 0};
    EXPECT_FALSE(shaded());
}

TEST_F(Picture, ASkinnedMeshFollowsItsBoneIntoView) {
    const Ref<Object> bone = root->AddChild("Bone", {50, 0, 10});
    const auto skin = root->Add<SkinnedMeshRenderer>();
    const MeshPtr card = Card({50, 0, 10});
    skin->materials = {Flat(kRed)};
    skin->Bind(std::make_shared<Skin>(card, std::vector<BoneWeights>(card->vertices.size())), {bone});
    EXPECT_FALSE(skin->IsVisible());
    // The bone moves by -48 and takes the card from x = 50 to 2. The skin has to be culled by
    // where its bones put it, since the bounds at rest would keep it out of view.
    bone->SetPosition({2, 0, 10});
    EXPECT_TRUE(Shows(Seen({2, 0, 10}), kRed));
    EXPECT_FLOAT_EQ(card->bounds.Center().x, 50) << "others may wear the same skin";

    const std::uint32_t bent = skin->mesh->revision;
    Draw();
    // The revision rises when the mesh is bent, so an equal number proves that the frame in
    // between did no such work.
    EXPECT_EQ(skin->mesh->revision, bent) << "a skin whose bones stay put is not bent again";
    bone->SetPosition({-2, 0, 10});
    EXPECT_TRUE(Shows(Seen({-2, 0, 10}), kRed));
    EXPECT_TRUE(Shows(Seen({2, 0, 10}), kBlack));
}

TEST_F(Picture, OnlyWhatMovedBonesReachIsBentAgainAndItMovesAsTheyDo) {
    // A card on each bone, and one between them that each moves by half.
    const std::array bones{root->AddChild("Left", {-3, 0, 10}), root->AddChild("Right", {3, 0, 10})};
    const MeshPtr cards =
        MeshBuilder().Append(*Card({-3, 0, 10})).Append(*Card({3, 0, 10})).Append(*Card({0, 0, 10})).Finish();
    std::vector<BoneWeights> weights(cards->vertices.size());
    for (std::size_t i = 0; i < weights.size(); ++i)
        weights[i] = i < 4 ? BoneWeights{} : i < 8 ? BoneWeights{{1}, {1, 0, 0, 0}} : BoneWeights{{0, 1}, {0.5f, 0.5f}};
    const auto skin = root->Add<SkinnedMeshRenderer>();
    skin->materials = {Flat(kRed)};
    skin->Bind(std::make_shared<Skin>(cards, weights), {bones[0], bones[1]});
    const auto heights = [&] {
        Draw();
        return Vec3{skin->mesh->vertices[0].y, skin->mesh->vertices[4].y, skin->mesh->vertices[8].y};
    };
    const Vec3 rest = heights();
    bones[1]->SetPosition({3, 2, 10});
    // Only the right bone rose by 2, so its card rises by 2 and the middle one by half of that, 1.
    EXPECT_TRUE(Near(heights() - rest, {0, 2, 1}, 1e-4f));
    bones[0]->SetPosition({-3, -2, 10});
    // The middle card now gets half of -2 and half of 2, which is 0. Bending it again must
    // therefore count the right bone too, although that one did not move this time.
    EXPECT_TRUE(Near(heights() - rest, {-2, 2, 0}, 1e-4f));
    EXPECT_TRUE(Shows(Seen({-3, -2, 10}), kRed));
    EXPECT_TRUE(Shows(Seen({3, 2, 10}), kRed));
}

TEST_F(Picture, AFarSkinBendsItsCoarserTwinAndStillFollowsItsBone) {
    const Ref<Object> bone = root->AddChild("Bone", {0, 0, 30});
    const MeshPtr ball = MeshBuilder().Sphere({0, 0, 30}, 2, 48).Finish();
    const SkinPtr worn =
        Skin::WithDistant(std::make_shared<Skin>(ball, std::vector<BoneWeights>(ball->vertices.size())), 20, 0.05f);
    const auto skin = root->Add<SkinnedMeshRenderer>();
    skin->materials = {Flat(kRed)};
    skin->Bind(worn, {bone});
    bone->SetPosition({3, 0, 30});
    EXPECT_TRUE(Shows(Seen({3, 0, 30}), kRed));
    // At about 30 away, beyond the switch at 20, the mesh being bent is the coarse twin, which
    // saves work on every vertex.
    EXPECT_LT(skin->mesh->vertices.size(), ball->vertices.size() / 4);
    bone->SetPosition({0, 0, 5});
    EXPECT_TRUE(Shows(Seen({0, 0, 5}), kRed));
    EXPECT_EQ(skin->mesh->vertices.size(), ball->vertices.size()) << "up close it is the whole skin";
}

TEST_F(Picture, CamerasDrawIntoViewportsAndTextures) {
    Add(Card({100, 2, 5}, 2), Flat(kRed));
    const auto second = root->AddChild("Second", {100, 0, 0})->Add<Camera>();
    second->backdrop = Backdrop::SolidColor;
    second->backgroundColor = kBlue;
    // The right half of the picture from the top down to the middle: columns 64 to 127 and rows 0
    // to 63. The red card spans y from 0 to 4 and so fills the upper half of this view.
    second->viewport = {{0.5f, 0}, {0.5f, 0.5f}};
    EXPECT_EQ(Camera::Main(), camera);
    const Bitmap inset = Draw();
    EXPECT_TRUE(Shows(inset.At(96, 16), kRed));
    EXPECT_TRUE(Shows(inset.At(96, 48), kBlue));
    EXPECT_TRUE(Shows(inset.At(96, 96), kBlack));

    second->viewport = {};
    second->target = std::make_shared<RenderTexture>(32, 32);
    Add(Card({0, 0, 3}), MakeMaterial({.texture = second->target, .unlit = true}));
    // One frame is enough, so the second camera must have drawn its texture before the main camera
    // shows it. Red above blue also proves that it is not upside down.
    EXPECT_TRUE(Shows(Seen({0, 0.5f, 3}), kRed));
    EXPECT_TRUE(Shows(Seen({0, -0.5f, 3}), kBlue));
}

TEST_F(Picture, TheOverlayIsClippedAndStaysSharpAtAnyRenderScale) {
    // The scene is drawn at a tenth of the size. An overlay drawn along with it would have edges
    // ten pixels coarse, and the checks one pixel apart would fail.
    The<Graphics>().renderScale = 0.1f;
    camera->backgroundColor = kBlue;
    The<Overlay>().paint = [](QuadList& quads) {
        // The clip ends at row 30, well before the rectangle does, so row 29 is tinted and row 30
        // is not. Half of red over blue gives (0.5, 0, 0.5).
        quads.AddRect({10, 10}, {60, 60}, kRed.WithAlpha(0.5f), {}, {{0, 0}, {100, 30}});
    };
    const Bitmap picture = Draw();
    for (auto [x, y] : {std::pair{10, 10}, {59, 29}}) EXPECT_TRUE(Shows(picture.At(x, y), {0.5f, 0, 0.5f}));
    for (auto [x, y] : {std::pair{9, 10}, {59, 30}}) EXPECT_TRUE(Shows(picture.At(x, y), kBlue));
}

TEST_F(Picture, PanelsAndParticlesAreHiddenByWhatIsInFront) {
    const auto panel = root->AddChild("Panel", {0, 0, 10})->Add<WorldPanel>();
    panel->quads.AddRect({0, 0}, {2, 2}, kRed);
    const auto sparks = root->Add<ParticleSystem>();
    sparks->glowing = true;
    sparks->Emit({.position = {-2, 2, 10}, .size = 3, .lifetime = 100, .color = kGreen});
    EXPECT_TRUE(Shows(Seen({1, -1, 10}), kRed));
    EXPECT_TRUE(Shows(Seen({-2, 2, 10}), kGreen));
    // At half the distance this card covers the line of sight to both points, so anything that
    // ignored depth would still show through.
    Add(Card({0, 0, 5}, 3), Flat(kBlue));
    EXPECT_TRUE(Shows(Seen({1, -1, 10}), kBlue));
    EXPECT_TRUE(Shows(Seen({-2, 2, 10}), kBlue));
    panel->alwaysOnTop = true;
    EXPECT_TRUE(Shows(Seen({1, -1, 10}), kRed));
}

TEST_F(Picture, ThickSmokeIsDrawnSmallerAndLooksAsIfDrawnInFull) {
    constexpr float kAlpha = 0.05f;
    // Above the middle of the view, so that smoke laid over upside down would miss it.
    const Vec3 inSmoke{-3, 6, 40}, onCard{2, 0, 20}, spark{-3, 18, 40};
    Add(Card({4, 0, 20}, 3.5f), Flat(kBlue));
    const auto sparks = root->AddChild("Sparks")->Add<ParticleSystem>();
    sparks->glowing = true;
    sparks->Emit({.position = spark, .size = 2, .lifetime = 1e4f, .color = kRed});
    const auto smoke = root->Add<ParticleSystem>();
    const auto thicken = [&](int layers) {
        for (int i = 0; i < layers; ++i)
            smoke->Emit({.position = inSmoke, .size = 20, .lifetime = 1e4f, .color = kWhite.WithAlpha(kAlpha)});
    };
    // Opacity of several puffs over one another: each lets 0.95 through, so 20 layers cover about
    // 0.64 and 60 about 0.95. That ratio, near 1.49, predicts the brightness of the thick smoke
    // from the thin.
    const auto layered = [](int layers) { return 1 - std::pow(1 - kAlpha, float(layers)); };

    const Vec3 rim = inSmoke + Vec3{0, 8, 0};
    thicken(20);  // a few views' worth, drawn in full
    const Color thin = Seen(inSmoke), thinRim = Seen(rim);
    const int fullCalls = renderer.Counts().drawCalls;
    thicken(40);
    const Color thick = Seen(inSmoke);
    EXPECT_EQ(renderer.Counts().drawCalls, fullCalls + 2);  // in two layers side by side, laid over at once
    EXPECT_TRUE(Shows(thick, thin * (layered(60) / layered(20))));
    EXPECT_GT(Seen(rim).g, 2 * thinRim.g);  // the lay-over reaches the faint rim, where each puff adds less
    // The line of sight through this point also meets the smoke's disc behind the card, so smoke
    // laid over without regard to depth would tint the blue.
    EXPECT_TRUE(Shows(Seen(onCard), kBlue));
    EXPECT_GT(Seen(spark).r, 0.8f);  // glowing effects, drawn in full, still show among the smoke
}

}  // namespace
