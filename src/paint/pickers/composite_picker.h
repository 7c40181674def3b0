#pragma once

#include <map>

#include "paint/pickers/buffered_color.h"
#include "platform/kits/color_area.h"

namespace platform {
class Dropdown;
class InputField;
}  // namespace platform

/// What the main picker's x and y pick.
enum class MainPickingMode { HS, HV, SH, SV, VH, VS };

/// Any choice of colour areas, a field of hexadecimal digits and a dropdown, all on one colour. Each area shows what
/// it would pick. The colour is stored as "#RRGGBB" whenever the field is refreshed, and restored when enabled.
class CompositePicker : public Component {
public:
    struct Picker {
        Ref<ColorArea> area;
        /// Pictures to show in place of the gradient, when it is drawn statically; either serves for both.
        Sprite staticSpriteHor, staticSpriteVer;
        Vec2 range{0, 1};  ///< the part of the value's scale that it spans
        bool overrideStatic = false;
    };

    std::map<PickerType, Picker> pickers;
    Ref<InputField> hexInput;
    Ref<Dropdown> modeDropdown;  ///< optional
    MainPickingMode mode = MainPickingMode::HS;
    std::vector<Sprite> staticSpriteMain;  ///< by mode; without them the main picker shows its gradient
    Color startingColor = kWhite;          ///< the colour until it is first enabled
    bool staticMode = false;               ///< every picker draws statically
    Event<Color> onColorChange;

    Color GetColor() const { return bufferedColor ? bufferedColor->color : startingColor; }
    Color GetColorFullAlpha() const { return GetColor().WithAlpha(1); }
    void SetColor(Color color);
    void SetColorNoAlpha(Color color) { SetColor(color.WithAlpha(GetColor().a)); }

    /// Picks at a place of one of the areas.
    void PointerUpdate(PickerType type, Vec2 place);
    /// Moves one value's marker by a share of its area.
    void ShiftColor(PickerType type, float delta);
    /// The same for the hue, round and round.
    void ShiftHue(float delta);
    void ChangeMode(MainPickingMode newMode);
    /// Takes the colour that is being typed, which does not store it.
    void TypeHex(std::string input, bool finish = false);
    void FinishTypeHex(std::string input) { TypeHex(std::move(input), true); }
    /// Writes the colour into the field and stores it, if the field is showing.
    void UpdateHex();

protected:
    explicit CompositePicker(std::string_view key) : key(key) {}

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Vec2 RangeOf(PickerType type) const;
    bool IsHorizontal(PickerType type) const;
    std::pair<PickerType, PickerType> MainAxes() const;
    float GetValue1D(PickerType type) const;
    Vec2 GetValue(PickerType type) const;
    BufferedColor PickColor1D(const BufferedColor& color, PickerType type, float value) const;
    BufferedColor PickColor(PickerType type, Vec2 place) const;
    void Take(BufferedColor color);

    void UpdateTextures();
    Sprite StaticSprite(PickerType type) const;
    Color GradientAt(PickerType type, Vec2 place) const;

    std::string_view key;
    std::optional<BufferedColor> bufferedColor;
    bool typeUpdate = false;  ///< the colour has changed in this frame, so the field is ignored
    std::pair<MainPickingMode, bool> drawnModes;
};

/// The picker that the LED strips follow.
class Chromant : public CompositePicker {
public:
    static constexpr std::string_view kKey = "CarColor_";
    Chromant() : CompositePicker(kKey) {}
};

/// The older picker of the interior light.
class Chromant_ic : public CompositePicker {
public:
    Chromant_ic() : CompositePicker("CarColor_ic") {}
};

/// The older picker of the rims.
class Chromant_jant : public CompositePicker {
public:
    Chromant_jant() : CompositePicker("CarColor_jant") {}
};

/// Stores the LEDs' colour too, but no car follows it live.
class CompositeLed : public CompositePicker {
public:
    CompositeLed() : CompositePicker(Chromant::kKey) {}
};
