// The dash, its dials and the console. Whatever faces the driver is drawn looking to -z.

#include "content/vehicles/body/cabin.h"
#include "content/vehicles/body/stock_parts.h"

namespace content {
namespace {

constexpr float kDialRadius = 0.056f;
constexpr Color kDialRed = Color::Hex(0xFF4A1C);

// The corners run clockwise as the driver sees them, which makes the quad face -z. Another order
// would turn it away from the driver.
void DrawFace(MeshBuilder& m, Vec3 center, Vec2 size) {
    const Vec3 across = kRight * size.x / 2.f, up = kUp * size.y / 2.f;
    m.Quad(center - across + up, center + across + up, center + across - up, center - across - up);
}

/// Its far edge follows the foot of the windscreen.
void DrawDash(MeshBuilder& m, const BodyShape& shape) {
    const CabinLayout& cabin = shape.cabin;
    const float face = cabin.dashFace, top = cabin.belt;
    // Up close nine rings follow the curve of the windscreen; otherwise three do.
    const int steps = ByDetail(shape.detail, 8, 2, 2);
    std::vector<Path> rings;
    for (int step = 0; step <= steps; ++step) {
        const float across = 2.f * step / steps - 1, x = across * (cabin.halfWidth + 0.005f);
        const Volume& canopy = shape.style.canopy;
        // The set-back grows with the square of the distance from the middle: with a bow of 0.1,
        // halfway out it is 0.025 plus the 0.02 margin. The two end rings draw back further to
        // clear the rounded corner of the glasshouse.
        const float setBack = canopy.frontBow * Square(across) + (step % steps == 0 ? canopy.corner + 0.06f : 0.02f);
        // Keeps the dash at least 0.1 deep, however far the windscreen foot comes back.
        const float screen = std::max(cabin.along.to - setBack, face + 0.1f);
        // Runs from the windscreen over the padded brow, down the face and back under. Each ring
        // has the same number of points, as the loft joins them one to one.
        const Path section{{x, shape.style.tub.TopAt(x, screen) - 0.012f, screen},
                           {x, top + 0.03f, face - 0.025f},
                           {x, top - 0.035f, face - 0.025f},
                           {x, top - 0.04f, face},
                           {x, top - 0.15f, face},
                           {x, top - 0.27f, face + 0.06f},
                           {x, top - 0.27f, screen}};
        rings.push_back(Rounded(section, 0.025f, ByDetail(shape.detail, 2, 0, 0)));
    }
    m.Use(kMatte, shape.style.cabin.trim.Shaded(0.85f)).Loft(rings, {.capped = true});
}

void DrawVent(MeshBuilder& m, Vec3 center) {
    m.Use(kMatte, kCavity).Box(center, {0.115f, 0.055f, 0.012f});
    m.Tint(kSteel.Shaded(0.55f));
    // The slats lie 0.002 in front of the box's near face, so they are not hidden in it.
    for (float y : {-0.017f, 0.f, 0.017f}) DrawFace(m, center + Vec3{0, y, -0.008f}, {0.105f, 0.005f});
}

/// A digit of seven bars.
void DrawDigit(MeshBuilder& m, Vec3 center, int digit) {
    // Bit i of a digit's entry lights bar i of `kBars`, so the two tables must keep the same
    // order. The digit must be from 0 to 9.
    constexpr std::uint8_t kLit[]{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    constexpr Vec2 kBars[]{{0, 2}, {1, 1}, {1, -1}, {0, -2}, {-1, -1}, {-1, 1}, {0, 0}};
    constexpr float kUnit = 0.0018f;
    for (int bar = 0; bar < 7; ++bar)
        if (kLit[digit] >> bar & 1)
            DrawFace(m, center + Vec3{kBars[bar] * kUnit, 0},
                     kUnit * (kBars[bar].x == 0 ? Vec2{2.6f, 0.6f} : Vec2{0.6f, 2.6f}));
}

/// `marks` long ticks, numbered in steps of `step`; those from `redFrom` on are red.
void DrawDial(MeshBuilder& m, int marks, int step, int redFrom) {
    m.Use(kChrome, kBrightwork)
        .Lathe({{kDialRadius + 0.004f, 0}, {kDialRadius + 0.002f, 0.005f}, {kDialRadius, 0}}, 24, {}, -kForward);
    // Even ticks are long and numbered, odd ones short and halfway between. At least two marks are
    // needed, since the angle divides by the gaps between them.
    for (int tick = 0; tick <= 2 * (marks - 1); ++tick) {
        // Goes from +125 degrees for zero to -125 for full, as the needles do. With 7 marks, tick
        // 6 of 12 stands upright and, in steps of 40, reads 120.
        const Quat turn = Euler(0, 0, kNeedleSweep * (0.5f - tick / (2.f * (marks - 1))));
        m.Use(kGlow, tick >= 2 * redFrom ? kDialRed : kWhite);
        const std::string number = tick % 2 ? "" : std::to_string(tick / 2 * step);
        for (std::size_t i = 0; i < number.size(); ++i)
            DrawDigit(m,
                      turn * Vec3{0, kDialRadius * 0.62f, -0.001f} + kRight * 0.006f * (i - (number.size() - 1) / 2.f),
                      number[i] - '0');
        // Set after the number is drawn, so that it turns the tick alone, and dropped at the end
        // of each pass.
        const auto turned = m.At({}, turn);
        DrawFace(m, {0, kDialRadius * (tick % 2 ? 0.92f : 0.88f), -0.001f},
                 tick % 2 ? Vec2{0.0012f, 0.005f} : Vec2{0.0022f, 0.009f});
    }
}

void AddNeedle(Assembly& car, const std::string& name, Pose pose) {
    // The dial piece shares the needle's pose and holds the tilt, so the needle is at the identity
    // when it points straight up. RecordCabin finds the needle by the name built here.
    car.Add({name + "Dial", "Cabin", pose});
    MeshBuilder& m = car.Add({name + "Needle", name + "Dial", pose});
    const auto frame = m.At(pose);
    // Lies 0.004 in front of the face, ahead of the ticks and digits at 0.001.
    m.Use(kGlow, kDialRed)
        .Triangle({-0.0025f, -0.01f, -0.004f}, {0, kDialRadius * 0.92f, -0.004f}, {0.0025f, -0.01f, -0.004f});
    m.Tint(kPlastic).Cylinder({}, {0, 0, -0.006f}, 0.007f, 8);
}

void AddBinnacle(Assembly& car) {
    const CabinLayout& cabin = car.shape.cabin;
    MeshBuilder& m = car["Cabin"];
    // Tilted so that the top leans away from the driver and the dials look slightly up.
    const Pose face{{cabin.driverHip.x, cabin.belt + 0.012f, cabin.dashFace - 0.04f}, Euler(12, 0, 0)};
    const auto hood = [](Vec2 size, float z) {
        Path ring;
        for (Vec2 point : RoundedRectangle(size, 0.045f)) ring.push_back({point, z});
        return ring;
    };
    {
        const auto frame = m.At(face);
        m.Use(kMatte, car.style.cabin.trim.Shaded(0.7f))
            .Loft({hood({0.34f, 0.135f}, 0), hood({0.36f, 0.15f}, -0.045f), hood({0.38f, 0.17f}, -0.04f),
                   hood({0.38f, 0.165f}, 0.06f), hood({0.34f, 0.03f}, 0.2f)});
        DrawFace(m.Tint(kCavity), {}, {0.345f, 0.14f});
        constexpr std::uint32_t kWarnings[]{0x2BD96B, 0xFFB020, 0x3D8BFF};
        for (int i = 0; i < 3; ++i)
            DrawFace(m.Use(kGlow, Color::Hex(kWarnings[i]).Shaded(0.6f)), {0, 0.03f - 0.018f * i, -0.001f},
                     {0.012f, 0.007f});
    }
    for (const bool speed : {true, false}) {
        // The face is tilted about x only, so the car's right is also the right of the face. The
        // rims are 0.06 in radius and the centres 0.16 apart, which leaves 0.04 between them for
        // the warning lights.
        const Pose dial{face.position + kRight * (speed ? -0.08f : 0.08f), face.rotation};
        const auto frame = m.At(dial);
        // The speed dial reads 0 to 240; its red would start at mark 7, past the last one, so none
        // shows. The other reads 0 to 8, with red from 6.
        speed ? DrawDial(m, 7, 40, 7) : DrawDial(m, 9, 1, 6);
        AddNeedle(car, speed ? "Speed" : "Rev", dial);
    }
}

void DrawConsole(MeshBuilder& m, const BodyShape& shape) {
    const CabinLayout& cabin = shape.cabin;
    const Vec3 knob = cabin.gearKnob.position;
    const float face = cabin.dashFace - 0.03f, deck = cabin.driverHip.y - 0.02f, rear = cabin.driverHip.z - 0.2f;
    // Points are z then y, and the outline is drawn out across x.
    const Outline side{{rear, cabin.floor},         {rear, deck},
                       {face - 0.05f, deck},        {face, deck + 0.08f},
                       {face, cabin.belt - 0.035f}, {face + 0.1f, cabin.belt - 0.035f},
                       {face + 0.1f, cabin.floor}};
    m.Use(kMatte, shape.style.cabin.trim.Shaded(0.7f)).ExtrudeAcross(side, -0.115f, 0.115f, 0.01f);
    m.Tint(kPlastic.Shaded(0.7f))
        .Cone({0, deck, knob.z + 0.03f}, {0, deck + 0.08f, knob.z + 0.018f}, 0.055f, 0.012f, 8);
    m.Cylinder({0, deck + 0.01f, rear + 0.1f}, {0, deck + 0.06f, rear + 0.33f}, 0.015f, 6);
    // The lever ends where AddControls puts the knob. It belongs to the cabin mesh, so it stays
    // when the knob is swapped.
    m.Use(kChrome, kBrightwork).Cylinder({0, deck, knob.z + 0.03f}, knob, 0.006f, 6);
    for (float x : {-0.06f, 0.f, 0.06f}) {
        const Vec3 dial = cabin.tapeDeck.position + Vec3{x, -0.065f, 0};
        m.Use(kMatte, kSteel.Shaded(0.5f)).Cylinder(dial, dial - kForward * 0.015f, 0.016f, 8);
    }
}

void DrawColumn(MeshBuilder& m, const BodyShape& shape) {
    // Takes the wheel's tilt but draws into the cabin, so the column and stalks stay still while
    // the wheel turns.
    const auto frame = m.At(shape.cabin.steeringWheel);
    m.Use(kMatte, kPlastic).Cone({0, -0.015f, 0.04f}, {0, -0.015f, 0.26f}, 0.036f, 0.05f, 8);
    m.Mirrored([&] { m.Cone({0.03f, 0, 0.08f}, {0.16f, 0.02f, 0.06f}, 0.005f, 0.008f, 5); });
}

void DrawFascia(MeshBuilder& m, const BodyShape& shape) {
    const CabinLayout& cabin = shape.cabin;
    const Vec3 middle{0, cabin.belt - 0.085f, cabin.dashFace - 0.002f};
    DrawFace(m.Use(kGloss, shape.style.cabin.upholstery.Shaded(0.62f)), middle, {2 * cabin.halfWidth - 0.03f, 0.075f});
    DrawFace(m.Use(kGlow, kWhite.Shaded(0.7f)), middle - kUp * 0.041f, {2 * cabin.halfWidth - 0.03f, 0.003f});
    for (float x : {0.09f - cabin.halfWidth, 0.2f, cabin.halfWidth - 0.09f}) DrawVent(m, middle + kRight * x);
    // The driver's x is negative, so the minus puts this in front of the passenger.
    m.Use(kMatte, kSteel)
        .Box({-cabin.driverHip.x + 0.05f, cabin.belt - 0.16f, cabin.dashFace}, {0.07f, 0.014f, 0.012f});
}

}  // namespace

// Drawn about the origin, with the near side towards -z, so the caller must set the frame. The
// display and keys lie 0.001 in front of the box.
void DrawTapeDeck(MeshBuilder& m) {
    m.Use(kMatte, kCavity).Box({}, {0.18f, 0.052f, 0.012f});
    DrawFace(m.Use(kGlow, Color::Hex(0x7DFFB0)), {0, 0.011f, -0.007f}, {0.07f, 0.013f});
    m.Use(kChrome, kBrightwork).Mirrored([&] { m.Cylinder({0.068f, 0, 0}, {0.068f, 0, -0.018f}, 0.011f, 8); });
    for (int key = -2; key <= 2; ++key) DrawFace(m, {0.018f * key, -0.012f, -0.007f}, {0.014f, 0.009f});
}

void AddDashboard(Assembly& car) {
    // "Cabin" must have been added already; AddCabin does so before calling this.
    MeshBuilder& m = car["Cabin"];
    DrawDash(m, car.shape);
    if (!car.IsClose()) return;
    for (auto draw : {DrawFascia, DrawConsole, DrawColumn}) draw(m, car.shape);
    AddBinnacle(car);

    const Vec3 screen{0, car.shape.cabin.belt - 0.11f, car.shape.cabin.dashFace - 0.04f};
    const Vec2 size{0.18f, 0.101f};

    // The housing's near face is 0.002 behind the screen's plane, so a text placed there is not
    // buried. It shows as a border of 0.007 around the text.
    m.Use(kGloss, kCavity).Box(screen + kForward * 0.008f, {size + 0.014f, 0.012f});
    // Has no mesh, only a place and a size, which BodyBuilder hands on as the cabin's screen.
    car.Add({.name = "Screen", .parent = "Cabin", .pose = {screen}, .textSize = size});
}

}  // namespace content
