/*
 * Builds the kit car's dashboard and hands its pieces to a CarStateUI component through that
 * component's public fields. The canvas and the component sit on one screen object, with the dial
 * and four pods below it. The dial comes first because the pods hang from it. Nothing here updates
 * a reading: the functions supply the graphics, the end angles, the fill limits and the colours.
 */
#include "content/instruments/kit_dashboard.h"

#include "content/instruments/dial.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/painter.h"
#include "vehicle/ui/car_state_ui.h"

namespace content {
namespace {

using Torvik::CarStateUI;

constexpr Color kUnlit = kWhite.WithAlpha(0.2f);
constexpr Color kBoostBlue = Color::Hex(0x4FC3F7);

// The angles and the fill come from Dial, whose arc and needle were built with them. Other numbers
// here would let the needle and the arc disagree at the same revs.
void ConnectDial(CarStateUI& dashboard, const Dial& dial) {
    dashboard.UpdateSpeedTime = 0.06f;
    dashboard.CurrentSpeedText = dial.speed;
    dashboard.MeasurementUnits = dial.unit;
    dashboard.CurrentGearText = dial.gear;
    dashboard.GearCircleImage = dial.gearRing;
    dashboard.Scale = dial.scale;
    dashboard.ArrowRotateTransform = dial.needle;
    dashboard.ArrowImage = dial.needleImage;
    dashboard.ZeroRpmArrowAngle = Dial::kZeroAngle;
    dashboard.MaxRpmArrowAnle = Dial::kFullAngle;
    dashboard.FillTachometrImage = dial.arc;
    dashboard.MaxRpmFill = Dial::kFullFill;
    dashboard.LowRpmColor = kWhite;
    dashboard.MediumRpmColor = theme::kAccent;
    dashboard.HighRpmColor = theme::kDanger;
}

// The car is seen from above with its nose up, as the engine's place at 12.5 shows. Body and cabin
// are fixed background; the engine and one wheel patch go to the dashboard, along with the colours
// for the states of a part.
void AddDamageMap(CarStateUI& dashboard, Object& pod) {
    AddPatch(pod, "Body", {}, {19, 44}, kUnlit, 7);
    AddPatch(pod, "Cabin", {0, -5}, {13, 17}, kBlack.WithAlpha(0.45f), 3.5f);
    dashboard.EngineImage = AddPatch(pod, "Engine", {0, 12.5f}, {10, 10}, kWhite, 2.5f);
    dashboard.WheelImageRef = AddPatch(pod, "Wheel", {}, {5.5f, 11}, kWhite, 2);
    dashboard.MaxLocalDistanceBetweenWheels = 18;
    dashboard.FullHPPartColor = Color::Hex(0xDDE6EE);
    dashboard.HightHPPartColor = Color::Hex(0xFFE04A);
    dashboard.LowHPPartColor = theme::kDanger;
    dashboard.DeadPartColor = Color::Hex(0x7A1712);
}

/// A lamp over its own unlit shape.
Ref<Image> AddTellTale(Object& pod, std::string label, float height, Color color) {
    constexpr Vec2 kSize{40, 16};
    constexpr int kDetail = 3;
    // The label is painted at three times its size on screen, 120 by 48 pixels for 40 by 16 units,
    // to stay sharp when the canvas is scaled up.
    Painter painter(kSize.x * kDetail, kSize.y * kDetail);
    // White lettering takes on the colour of whichever patch shows it, so one sprite serves both
    // the unlit and the lit lamp.
    painter.Write(label, kSize * (kDetail / 2.f), {.size = 13 * kDetail, .weight = FontWeight::Black}, kWhite);
    const Sprite sprite = Sprite::Of(MakeTexture(painter.ToBitmap(), {.repeat = false}));
    const Ref<Image> unlit = AddPatch(pod, label, {0, height}, kSize, kUnlit);
    // As a child with the same size and sprite, the lit lamp covers the unlit one exactly. It
    // alone is returned, so hiding it leaves the faint label in view.
    const Ref<Image> lit = AddPatch(unlit->Owner(), "Lit", {}, kSize, color);
    unlit->sprite = lit->sprite = sprite;
    return lit;
}

void AddTellTales(CarStateUI& dashboard, Object& pod) {
    dashboard.ABSIcon = AddTellTale(pod, "ABS", 15, theme::kAccent);
    dashboard.TCSIcon = AddTellTale(pod, "TCS", 0, theme::kAccent);
    dashboard.HandbrakeIcon = AddTellTale(pod, "(P)", -15, theme::kDanger);
}

// The sweep is centred on the top, so the title sits low in the pod, where the arc has its gap.
void AddPodTitle(Object& pod, std::string_view title) {
    AddCaption(pod, "Title", {0, -19}, {.size = 8.5f, .weight = FontWeight::Bold}, kWhite.WithAlpha(0.75f))
        ->SetText(title);
}

void AddTurboGauge(CarStateUI& dashboard, Object& pod) {
    // Added for its track alone: the clear colour keeps the arc itself out of sight, since the
    // needle shows the value here.
    AddPodArc(pod, kClear);
    AddPodTitle(pod, "TURBO");
    dashboard.TurboStateGO = &pod;
    dashboard.TurboArrowTransform = &AddRect(pod, "Needle")->Owner();
    // The pointer reaches from 1 below the pivot to 25 above it, and the hub, added later, covers
    // the pivot.
    AddPatch(*dashboard.TurboArrowTransform, "Pointer", {0, 12}, {3, 26}, theme::kAccent, kFullyRound);
    AddPatch(pod, "Hub", {}, {8, 8}, kWhite, kFullyRound);
    dashboard.ZeroTurboAngle = Dial::kZeroAngle;
    dashboard.MaxTurboAngle = Dial::kFullAngle;
}

void AddBoostGauge(CarStateUI& dashboard, Object& pod) {
    AddPodTitle(pod, "BOOST");
    AddPatch(pod, "Flame", {0, 2}, {24, 24}, kBoostBlue)->sprite = Sprite::Icon("whatshot");
    dashboard.BoostStateGO = &pod;
    dashboard.BoostFillImage = AddPodArc(pod, kBoostBlue);
    // A fill of 1 would close the whole circle, so the limit is the share that the track covers.
    dashboard.MaxBoostFillAmount = Dial::kFullFill;
}

}  // namespace

Ref<CarStateUI> AddKitDashboard(Object& rig) {
    Object& screen = AddRect(rig, "Dashboard")->Owner();
    screen.Add<Canvas>();
    const Ref<CarStateUI> dashboard = screen.Add<CarStateUI>();
    const Dial dial = AddDial(screen);
    ConnectDial(*dashboard, dial);
    AddDamageMap(*dashboard, *AddPod(dial, "Damage", -1));
    AddTellTales(*dashboard, *AddPod(dial, "Tell-tales", 1));
    // Turbo and boost take the outer places, so the inner pods still adjoin the dial if either of
    // these is not shown.
    AddTurboGauge(*dashboard, *AddPod(dial, "Turbo", -2));
    AddBoostGauge(*dashboard, *AddPod(dial, "Boost", 2));
    return dashboard;
}

}  // namespace content
