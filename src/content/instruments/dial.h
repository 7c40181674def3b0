#pragma once

// The round instruments that every kind of vehicle shows at the bottom of the screen. None catches the pointer.

#include <string>

#include "content/screens/theme.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "vehicle/ui/rev_scale.h"

namespace content {

/// A rev counter with the speed in its middle and the gear below.
struct Dial {
    // The needle's turn about z, and the arc's fill amount at full revs.
    static constexpr float kZeroAngle = Torvik::RevScale::kSweep / 2;
    static constexpr float kFullAngle = -kZeroAngle;
    static constexpr float kFullFill = Torvik::RevScale::kSweep / 360;

    Ref<Object> root;
    Ref<Torvik::RevScale> scale;
    Ref<Object> needle;
    Ref<Image> needleImage, arc, gearRing;
    Ref<Text> speed, unit, gear;
};

/// Puts a dial at the bottom centre of `parent`, which covers the screen.
Dial AddDial(Object& parent);
/// A small disc beside the dial, for a gauge or lamps. `place` counts outward: -1 and -2 are left, 1 and 2 right.
Ref<Object> AddPod(const Dial& dial, std::string name, int place);
/// A ring just inside a pod's rim that fills as the dial's arc does.
Ref<Image> AddPodArc(Object& pod, Color color);

// What instruments are made of. Positions are from the parent's centre.
Ref<Image> AddPatch(Object& parent, std::string name, Vec2 position, Vec2 size, Color color, float cornerRadius = 0);
Ref<Text> AddCaption(Object& parent, std::string name, Vec2 position, Font font, Color color = kWhite);

}  // namespace content
