/*
 * Builds the showroom under one root object: turntable and floor, ceiling, four furnished walls,
 * signs, neon tubes, environment and a collider. The drawing functions append shapes to a
 * MeshBuilder, and BuildWorkshop turns what has gathered there into a child object after each
 * part. Use picks the lit or the glowing submesh along with a colour, while Tint changes the
 * colour alone. A function may end on the glowing submesh, so each piece of furniture starts with
 * a Use of its own. The walls share one drawing routine, run in a frame that is turned to each
 * side, and one random stream.
 */
#include "content/garage/workshop.h"

#include "content/shapes/mesh_builder.h"
#include "paint/indexed_colors.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/painter.h"

namespace content {
namespace {

// The values index the materials list in BuildWorkshop, so the two must keep the same order: lit
// first, unlit second.
enum Submesh { kLit, kGlowing };

constexpr float kHeight = 7, kTurntable = 3.4f;
constexpr Color kAmber = Color::Hex(0xFFB52E), kSlate = Color::Hex(0x2C3649), kPlaster = Color::Hex(0x8794A8),
                kIron = Color::Hex(0x20242C), kSteel = Color::Hex(0xB8C0CC), kRed = Color::Hex(0xD23B30),
                kTeal = Color::Hex(0x2A9D9A), kWood = Color::Hex(0xC08A52), kLamp = Color::Hex(0xFFF6E2);

/// Chequered tiles, darker away from the light over the turntable.
void DrawFloor(MeshBuilder& m) {
    for (int x = -kWorkshopReach; x < kWorkshopReach; ++x) {
        for (int z = -kWorkshopReach; z < kWorkshopReach; ++z) {
            // The tiles lie 0.03 below the turntable's top, so the two surfaces never share a
            // plane where the floor runs on beneath it.
            const Vec3 corner(x, -0.03f, z);
            // A tile 13 m out along an axis gets 13 / 16.9 = 0.77 of the way from 1 to 0.6, a
            // shade of about 0.69.
            const float light = Lerp(1, 0.6f, Length(corner) / (1.3f * kWorkshopReach));
            // For negative odd sums the remainder is -1, which still counts as true, so the
            // pattern carries on across the origin.
            m.Use(kLit, Color::Hex((x + z) % 2 ? 0x8B93A1 : 0x747D8D).Shaded(light));
            // The corners run clockwise as seen from above, the side that shows; the wall quads do
            // the same as seen from the room.
            m.Quad(corner + kForward, corner + kForward + kRight, corner + kRight, corner);
        }
    }
}

void DrawTurntable(MeshBuilder& m) {
    // Each profile starts at the radius where the one before ended, which closes the surface from
    // the sloping rim at 3.7 m, over the glowing ring and the pale border, to the centre.
    m.Use(kLit, kIron).Lathe({{kTurntable + 0.3f, -0.03f}, {kTurntable + 0.06f, 0}}, 64);
    m.Use(kGlowing, kAmber).Lathe({{kTurntable + 0.06f, 0}, {kTurntable, 0}}, 64);
    m.Use(kLit, Color::Hex(0x9AA1AC)).Lathe({{kTurntable, 0}, {kTurntable - 0.25f, 0}}, 64);
    m.Use(kLit, Color::Hex(0x5C6472)).Lathe({{kTurntable - 0.25f, 0}, {0, 0}}, 64);
}

// The furniture stands on the origin with its back to +z, where the wall is.

void DrawCabinet(MeshBuilder& m, Color color) {
    m.Use(kLit, color)
        .RoundedBox({0, 0.6f, -0.35f}, {1.2f, 1, 0.6f}, 0.03f)
        .Tint(kIron)
        .Box({0, 1.12f, -0.35f}, {1.24f, 0.05f, 0.64f});
    m.Mirrored([&] { m.Cylinder({0.42f, 0.06f, -0.55f}, {0.5f, 0.06f, -0.55f}, 0.07f, 8); });
    // One handle and one dark seam per drawer, at y = 0.25, 0.43, 0.61, 0.79 and 0.97. The limit
    // lies well between two steps, so rounding in the sum cannot add or drop a drawer.
    for (float y = 0.25f; y < 1.05f; y += 0.18f)
        m.Tint(kSteel)
            .Box({0, y + 0.05f, -0.66f}, {0.9f, 0.025f, 0.03f})
            .Tint(kIron)
            .Box({0, y - 0.06f, -0.65f}, {1.1f, 0.012f, 0.012f});
}

void DrawBench(MeshBuilder& m, RandomStream& random) {
    m.Use(kLit, kWood).Box({0, 0.95f, -0.45f}, {3.4f, 0.08f, 0.9f}).Box({0, 0.3f, -0.45f}, {3.2f, 0.04f, 0.8f});
    m.Tint(kIron).Mirrored([&] { m.Box({1.6f, 0.46f, -0.84f}, {0.07f, 0.92f, 0.07f}); });
    m.Tint(Color::Hex(0xD9C9A4))
        .Box({0, 1.9f, -0.06f}, {3.2f, 1.3f, 0.04f})
        .Tint(kTeal)
        .RoundedBox({1.1f, 1.1f, -0.5f}, {0.55f, 0.24f, 0.26f}, 0.03f);
    // Fifteen tools, from -1.4 to 1.4. The limit is half a step past the last one, which absorbs
    // the rounding of the repeated addition.
    for (float x = -1.4f; x < 1.5f; x += 0.2f) {
        const float length = random.Range(0.25f, 0.6f);
        // The centre drops by half the length, so tools of different lengths all hang from the
        // same height, 2.35.
        m.Tint(kIron)
            .Box({x, 2.35f - length / 2, -0.1f}, {0.035f, length, 0.02f})
            .Box({x, 2.35f, -0.1f}, {0.1f, 0.07f, 0.02f});
        m.Tint(random.Chance(0.5f) ? kRed : kAmber).Box({x, 1.5f, -0.1f}, {0.05f, 0.16f, 0.04f});
    }
    m.Use(kGlowing, kLamp).Box({0, 2.65f, -0.2f}, {2.8f, 0.05f, 0.1f});
}

// Calls `stock` once for each place, seven on each of three shelves, with the point on the shelf
// where the item stands. The lit submesh is already chosen, so a callback needs to set just its
// tint.
void DrawRack(MeshBuilder& m, const std::function<void(Vec3)>& stock) {
    m.Use(kLit, kSlate.Shaded(1.5f)).Mirrored([&] { m.Box({1.6f, 1.5f, -0.7f}, {0.08f, 3, 0.08f}); });
    for (float y : {0.2f, 1.2f, 2.2f}) {
        m.Tint(kAmber).Box({0, y, -0.4f}, {3.2f, 0.07f, 0.7f});
        // Half the shelf's thickness of 0.07 brings the foot up to its top face.
        for (float x = -1.3f; x < 1.4f; x += 0.43f) stock({x, y + 0.035f, -0.4f});
    }
}

void DrawTyreRack(MeshBuilder& m) {
    // The ring's radius and the tube's add up to the lift, 0.23 + 0.12 = 0.35, so the tyre rests
    // on the shelf.
    DrawRack(m, [&](Vec3 foot) { m.Tint(kIron).Torus(foot + kUp * 0.35f, kRight, 0.23f, 0.12f, 12, 5); });
}

void DrawPaintRack(MeshBuilder& m, RandomStream& random) {
    DrawRack(m, [&](Vec3 foot) {
        // The height is drawn once and kept, because the tin ends and its lid begins at this
        // point.
        const Vec3 lid = foot + kUp * random.Range(0.28f, 0.5f);
        m.Tint(FromHsv({random.Value(), 0.7f, 0.85f}))
            .Cylinder(foot, lid, 0.15f, 8)
            .Tint(kSteel)
            .Cylinder(lid, lid + kUp * 0.03f, 0.155f, 8);
    });
}

void DrawDrums(MeshBuilder& m) {
    for (auto [foot, color] :
         {std::pair{Vec3{-0.35f, 0, -0.45f}, kRed}, {{0.35f, 0, -0.5f}, kTeal}, {{0, 0, -1.1f}, kAmber}}) {
        m.Use(kLit, color).Cylinder(foot, foot + kUp * 0.9f, 0.3f, 14);
        // The topmost hoop, at 0.9, is the rim of the drum.
        for (float y : {0.3f, 0.6f, 0.9f}) m.Tint(color.Shaded(0.7f)).Torus(foot + kUp * y, kUp, 0.3f, 0.018f, 14, 4);
    }
}

void DrawRollerDoor(MeshBuilder& m) {
    m.Use(kLit, kAmber)
        .Box({0, 2.1f, -0.05f}, {5.6f, 4.2f, 0.12f})
        .Tint(kIron)
        .Box({0, 1.95f, -0.07f}, {5.1f, 3.9f, 0.1f});
    // Thirteen slats at a pitch of 0.3 cover exactly the 3.9 m of the dark backing. Each is 0.28
    // high, and the backing shows through the 0.02 between them as a joint.
    for (int slat = 0; slat < 13; ++slat)
        m.Tint(kSteel.Shaded(slat % 2 ? 0.9f : 1)).Box({0, 0.15f + 0.3f * slat, -0.12f}, {5.1f, 0.28f, 0.06f});
    for (float x = -1.8f; x < 2; x += 1.2f)
        m.Use(kGlowing, Color::Hex(0xBFE0FF)).Box({x, 2.1f, -0.15f}, {0.9f, 0.4f, 0.04f});
}

/// Panelling, a stripe, pillars with lamps, and a row of high windows.
void DrawWall(MeshBuilder& m) {
    const auto band = [&](float bottom, float top, Color color) {
        m.Use(kLit, color)
            .Quad({-kWorkshopReach, top, 0}, {kWorkshopReach, top, 0}, {kWorkshopReach, bottom, 0},
                  {-kWorkshopReach, bottom, 0});
    };
    // The lowest band starts below the tiles, which lie at -0.03, so no slit opens at the foot of
    // the wall. The bands then meet edge to edge.
    band(-0.1f, 1.5f, kSlate);
    band(1.5f, 1.68f, kAmber);
    band(1.68f, kHeight, kPlaster);
    m.Mirrored([&] {
        for (float x : {4.3f, kWorkshopReach - 0.2f}) {
            m.Use(kLit, kSlate).Box({x, kHeight / 2, -0.15f}, {0.5f, kHeight, 0.3f});
            m.Use(kGlowing, kLamp).Box({x, 2.6f, -0.31f}, {0.08f, 2.6f, 0.03f});
        }
        // Five windows on each side, from 5.7 to 11.5, which fit between the two pillars at 4.3
        // and 12.8.
        for (float x = 5.7f; x < 12; x += 1.45f)
            m.Use(kGlowing, Color::Hex(0xCFE6FF)).Box({x, 4.7f, 0}, {1.3f, 1.3f, 0.05f});
    });
}

// Draws one wall in its own frame, where x runs along it and the room is towards -z. Even sides
// get the roller door; odd ones swap the two racks and have five red cabinets in place of the
// door.
void DrawSide(MeshBuilder& m, int side, RandomStream& random) {
    const auto at = [&](float x, const auto& draw) {
        // The placement lasts as long as this variable, so it needs a name to stay in force during
        // draw().
        const auto placed = m.At({x, 0, 0});
        draw();
    };
    DrawWall(m);
    at(-10.6f, [&] { side % 2 ? DrawPaintRack(m, random) : DrawTyreRack(m); });
    at(-7, [&] { DrawBench(m, random); });
    at(5.6f, [&] { DrawDrums(m); });
    at(8.3f, [&] { side % 2 ? DrawTyreRack(m) : DrawPaintRack(m, random); });
    at(11.2f, [&] { DrawCabinet(m, kTeal); });
    if (side % 2 == 0) return DrawRollerDoor(m);
    for (float x = -2.6f; x < 3; x += 1.3f) at(x, [&] { DrawCabinet(m, kRed); });
}

void DrawCeiling(MeshBuilder& m) {
    m.Use(kLit, kSlate).Box(kUp * kHeight, {2 * kWorkshopReach, 0.1f, 2 * kWorkshopReach});
    for (float x = -9; x < 10; x += 4.5f) m.Use(kGlowing, kLamp).Box({x, kHeight - 0.3f, 0}, {0.3f, 0.08f, 20});
}

void AddSigns(Object& root) {
    // The picture is 4 to 1, like the quads of 5.6 by 1.4 m below; change both together or the
    // lettering is stretched.
    Painter painter(768, 192);
    painter.Box({}, {768, 192}).Fill(kIron).Box({12, 12}, {744, 168}, 26).Stroke(kAmber, 6);
    painter.Write("BRELON", {384, 96}, {132, FontWeight::Black, true},
                  Brush::Linear({0, 40}, {0, 150}, {kLamp, kAmber}));
    MeshBuilder m;
    const float z = kWorkshopReach - 0.05f;
    // The signs hang at x = 12.95 and, turned half round, at -12.95. Those are the odd walls,
    // above the red cabinets, and 0.05 off the wall keeps them clear of its surface.
    m.Around(kUp, 2, [&] { m.Quad({z, 3.5f, 2.8f}, {z, 3.5f, -2.8f}, {z, 2.1f, -2.8f}, {z, 2.1f, 2.8f}); });
    AddMesh(*root.AddChild("Signs"), m.Finish(),
            MakeMaterial({.texture = MakeTexture(painter.ToBitmap()), .unlit = true}));
}

/// A tube under each sign that runs through the colours.
void AddNeonTubes(Object& root) {
    MeshBuilder m;
    const float x = kWorkshopReach - 0.1f;
    m.Mirrored([&] { m.Cylinder({x, 1.95f, -2.8f}, {x, 1.95f, 2.8f}, 0.045f, 6); });
    Object& tubes = *root.AddChild("Neon tubes");
    // The cycle's emission alone would burn every colour to white.
    const TexturePtr dimmer = MakeTexture(Bitmap(1, 1, kWhite.Shaded(0.2f)));
    AddMesh(tubes, m.Finish(), MakeMaterial({.emissionMap = dimmer}))->castShadows = false;
    // Both tubes are one mesh on one object, so a single component serves the pair.
    tubes.Add<RGB>()->donmeHizi = 0.4f;
}

}  // namespace

void BuildWorkshop(Object& root) {
    const std::vector materials{MakeMaterial(), MakeMaterial({.unlit = true})};
    MeshBuilder m;
    // Takes everything drawn since the last call, so it has to follow directly on the part that it
    // names. The 2 is the number of submeshes, one for each material.
    const auto add = [&](const char* name, bool shaded) {
        const Ref<MeshRenderer> renderer = AddMesh(*root.AddChild(name), m.Finish(2), materials);
        renderer->castShadows = renderer->simplify = false;
        renderer->receiveShadows = shaded;
    };
    DrawTurntable(m);
    DrawFloor(m);
    add("Floor", true);
    DrawCeiling(m);
    add("Ceiling", false);
    RandomStream random;
    for (int side = 0; side < 4; ++side) {
        const Quat facing = Euler(0, 90.f * side, 0);
        // The frame's +z points out of the room. For side 1 the turn of 90 degrees takes forward
        // to +x, and the wall stands at (13, 0, 0) with its furniture on the inner side.
        const auto placed = m.At(facing * kForward * kWorkshopReach, facing);
        DrawSide(m, side, random);
        add("Wall", false);
    }
    AddSigns(root);
    AddNeonTubes(root);
    AddEnvironment(root, "studio")->fog = false;
    // The box is 1 m thick and centred half a metre down, which puts its top at y = 0, level with
    // the turntable.
    root.Add<BoxCollider>(Vec3{2 * kWorkshopReach, 1, 2 * kWorkshopReach}, -kUp * 0.5f);
}

}  // namespace content
