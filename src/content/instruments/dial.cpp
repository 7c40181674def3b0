/*
 * Assembles the round dial and its pods from a few kinds of flat graphic: patches, which become
 * discs, rings and arcs, and captions. AddDial builds the face first, then the rev counter and the
 * readings on it, and returns references to the parts that move or change. Pods are children of
 * the dial's face, so they need a finished dial and move with it. Needle and arcs take their
 * angles from the same constants in Dial.
 */
#include "content/instruments/dial.h"

namespace content {
namespace {

constexpr float kDialSize = 168;
constexpr float kPodSize = 62;
constexpr float kPodGap = 6;
constexpr float kPodHeight = -46;  // from the dial's centre
// The pod's centre is then about 121 from the dial's, by way of 112 across and 46 down. Less the
// radii 84 and 31, that leaves the same gap of 6 as between two pods.
constexpr float kFirstPodDistance = 112;

constexpr Color kFace = theme::kPanel.WithAlpha(0.82f);
constexpr Color kTrack = kWhite.WithAlpha(0.14f);

Ref<Image> AddDisc(Object& parent, std::string name, Vec2 position, float size, Color color) {
    return AddPatch(parent, std::move(name), position, Vec2{size}, color, kFullyRound);
}

Ref<Image> AddRing(Object& parent, std::string name, Vec2 position, float size, float width, Color color) {
    const Ref<Image> ring = AddDisc(parent, std::move(name), position, size, color);
    ring->strokeWidth = width;
    return ring;
}

Ref<Object> AddFace(Object& parent, std::string name, Vec2 position, float size) {
    Object& face = AddDisc(parent, std::move(name), position, size, kFace)->Owner();
    AddRing(face, "Rim", {}, size, 1.5f, kTrack);
    return &face;
}

/// An empty arc over its faint track.
Ref<Image> AddArc(Object& face, float size, float width, Color color) {
    const auto add = [&](std::string name, Color tint, float amount) {
        const Ref<Image> arc = AddRing(face, std::move(name), {}, size, width, tint);
        arc->fill = Fill::Clockwise;
        // The needle's angles grow anticlockwise and the fill runs clockwise, so the start is the
        // zero angle taken from the full turn. Were the sweep 270, the needle would start at 135,
        // the fill at 225, and a full arc would be 0.75 of the circle.
        arc->fillStart = 360 - Dial::kZeroAngle;
        arc->fillAmount = amount;
        return arc;
    };
    add("Track", kTrack, Dial::kFullFill);
    // Callers get just the coloured arc, at zero fill; the track beneath stays at full sweep.
    return add("Arc", color, 0);
}

void AddRevCounter(Dial& dial) {
    dial.arc = AddArc(*dial.root, 96, 5, theme::kAccent);
    dial.scale = AddPatch(*dial.root, "Scale", {}, Vec2{kDialSize - 8}, kWhite)->Owner().Add<Torvik::RevScale>();
    dial.scale->redColor = theme::kDanger;
    dial.scale->SetRange(7000, 6500);
    // The needle is an empty rectangle at the dial's centre, and the visible pointer is its child,
    // set off from the centre. Turning the parent swings the pointer around the dial, between the
    // radii 42 and 80.
    dial.needle = &AddRect(*dial.root, "Needle")->Owner();
    dial.needle->SetLocalRotation(AngleAxis(Dial::kZeroAngle, kForward));
    dial.needleImage = AddPatch(*dial.needle, "Pointer", {0, 61}, {3.5f, 38}, kWhite, kFullyRound);
}

void AddReadings(Dial& dial) {
    dial.speed = AddCaption(*dial.root, "Speed", {0, 5}, {.size = 38, .weight = FontWeight::Bold});
    dial.speed->SetText("0");
    dial.unit = AddCaption(*dial.root, "Unit", {0, -22}, {.size = 13, .tracking = 0.06f}, kWhite.WithAlpha(0.65f));
    dial.unit->SetText("kmh");
    dial.gearRing = AddRing(*dial.root, "Gear ring", {0, -56}, 38, 2, kWhite);
    // The gear is a child of its ring, so it is centred in it without a position of its own.
    dial.gear = AddCaption(dial.gearRing->Owner(), "Gear", {}, {.size = 23, .weight = FontWeight::Bold});
    dial.gear->SetText("N");
}

// Patches and captions both pass through here, which is where they are told not to catch the
// pointer.
template <class T>
Ref<T> AddGraphic(Object& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    const Ref<UiRect> rect = AddRect(parent, std::move(name));
    rect->SetSize(size);
    rect->SetAnchoredPosition(position);
    const Ref<T> graphic = rect->Owner().template Add<T>();
    graphic->color = color;
    graphic->catchesPointer = false;
    return graphic;
}

}  // namespace

Dial AddDial(Object& parent) {
    Dial dial{AddFace(parent, "Dial", {}, kDialSize)};
    dial.root->Get<UiRect>()->Pin(kBottomCenter, {0, 8});
    AddRevCounter(dial);
    AddReadings(dial);
    return dial;
}

// `place` must not be 0, which would put the pod on top of the dial. Places 1 and 2 give distances
// of 112 and 112 + 68 = 180.
Ref<Object> AddPod(const Dial& dial, std::string name, int place) {
    const float distance = kFirstPodDistance + (std::abs(place) - 1) * (kPodSize + kPodGap);
    return AddFace(*dial.root, std::move(name), {Sign(place) * distance, kPodHeight}, kPodSize);
}

Ref<Image> AddPodArc(Object& pod, Color color) { return AddArc(pod, kPodSize - 10, 4.5f, color); }

Ref<Image> AddPatch(Object& parent, std::string name, Vec2 position, Vec2 size, Color color, float cornerRadius) {
    const Ref<Image> image = AddGraphic<Image>(parent, std::move(name), position, size, color);
    image->cornerRadius = cornerRadius;
    return image;
}

Ref<Text> AddCaption(Object& parent, std::string name, Vec2 position, Font font, Color color) {
    // The box is only nominal, 83.6 by 53.2 for size 38; longer text may spill over it.
    const Ref<Text> text = AddGraphic<Text>(parent, std::move(name), position, Vec2{2.2f, 1.4f} * font.size, color);
    text->font = font;
    text->overflow = Overflow::Spill;
    return text;
}

}  // namespace content
