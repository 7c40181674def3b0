#pragma once

// The looks and places of the on-screen driving controls, shared by every kind of vehicle. Each function dresses a
// view that already carries its widget, and docks it in a page that covers the screen.

#include "content/screens/buttons.h"

namespace content {

/// The tags that these functions give, by which the settings find the controls to move and fade.
inline constexpr std::string_view kSteeringTag = "Steering", kPedalTag = "Pedal", kTouchButtonTag = "TouchButton";

void DressAccelerator(View<> pedal);
void DressBrake(View<> pedal);
void DressHandBrake(View<> button);
void DressBoost(View<> button);
/// `side` is -1 for the left arrow and 1 for the right one.
void DressSteerArrow(View<> button, int side);
/// It is to be turned about its centre.
void DressSteeringWheel(View<> wheel);
/// A see-through disc with an icon, which leaves the road visible.
void DressTouchButton(View<> button, std::string_view icon, float size = theme::kTouch, Color ink = theme::kInk);

}  // namespace content
