#pragma once

// What the garage's colour pickers are made of.

#include "content/screens/buttons.h"
#include "platform/kits/color_area.h"

namespace content {

/// A square beside a strip of hues, over rows of swatches.
struct ColorBoard {
    View<> root;
    View<ColorArea> square, hues;
};

/// The first swatch is marked as the way back to how the car came. They are named "Swatch(0)" and so on.
ColorBoard AddColorBoard(View<> panel, const std::vector<Color>& swatches, std::function<void(Color)> pick);
/// Gives a board the sample and the digits that a SimplePicker writes to, over its top right corner.
void AddColorReadout(const ColorBoard& board);
/// A button in one colour, or with an icon in its place.
View<Button> AddSwatch(View<> parent, Color color, Vec2 size, std::string_view icon = {});

}  // namespace content
