#pragma once

// The customise screen: a rail of categories on the left, each of which opens a page. Leaving the screen puts a
// fresh copy of the car on show, so whatever was not saved is gone.

#include "content/garage/garage.h"

namespace content {

inline constexpr float kRailEdge = 140;  ///< what the rail takes of the screen's left side
inline constexpr float kSidePanelWidth = 380;
/// From the bottom centre: between the rail and a side panel.
inline constexpr Vec2 kUnderTheCar{(kRailEdge - kSidePanelWidth - theme::kMargin) / 2, theme::kMargin};

/// Where the showroom's camera stands, for a car of any size.
struct CarView {
    float bearing = 40;          ///< degrees round from the nose, toward the car's right
    float pitch = 12;            ///< degrees that it looks down
    float distance = 1.3f;       ///< as a share of the car's diagonal
    Vec3 focus{0, 0.42f, 0};     ///< shares of the car's size, from the ground under its middle
    Vec2 lensShift{-0.105f, 0};  ///< the default centres the car between the rail and a side panel
};

/// Glides the camera there, and stops its circling.
void ShowCarFrom(const Garage& garage, const CarView& view);

/// Adds a button to the rail, named `name`, and gives its page, which covers the screen and is active while open.
View<> AddCategory(const Garage& garage, std::string_view name, std::string_view icon, const CarView& view = {});
/// A panel on the right of a page, under the top bar, as high as its content.
View<StackLayout> AddSidePanel(View<> page, std::string_view title);

/// The frame, with every category in it.
void AddCustomiseScreen(const Garage& garage);

}  // namespace content
