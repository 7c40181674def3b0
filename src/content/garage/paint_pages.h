#pragma once

#include "content/garage/customise_screen.h"
#include "content/screens/buttons.h"

namespace content {

inline constexpr Vec2 kNotePlace{-130, -theme::kMargin};  ///< from the top centre

/// The categories of the body's paint, the rims, the tint and the lights.
void AddPaintPages(const Garage& garage);
/// The category of the body's classic colours, which are stored by index, and of the brake calipers.
void AddClassicPaintPage(const Garage& garage);
/// The categories of the plate and window texts, and of the skin.
void AddDecalPages(const Garage& garage);

/// Has `action` called each time the page opens.
void WhenOpened(View<> page, std::function<void()> action);
/// A note over the car, and the function that shows it for a moment.
std::function<void()> AddNote(View<> page, std::string_view text, std::string_view icon, Color color);
/// Makes a button answer a click with a sound, and with a note on the page that fades.
void ConfirmSaving(View<Button> button, View<> page);

}  // namespace content
