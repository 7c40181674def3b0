#pragma once

#include "platform/core/color.h"
#include "platform/prelude.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Button;
class Camera;
class Image;
class InputField;
class Text;
}  // namespace platform

/// Shows how much of the device's memory the game holds.
class MemoryDisplay : public Component {
public:
    Ref<Text> memoryText;

private:
    void Update() override;
};

/// "Turn the canvas text": keeps its object facing a camera.
class CanvasYaziCevir : public Component {
public:
    Ref<platform::Camera> Camera;

private:
    void Update() override;
};

/// "Turn the text": keeps its object facing the main camera.
class YaziyiCevir : public Component {
    void Update() override;
};

/// Keeps a label over a vehicle readable from afar: beyond `fullSizeDistance` from the main camera it grows with the
/// distance, so that it keeps its size on the screen, up to `largest` times its own, and it grows upward, clear of
/// the vehicle. Facing the viewer is the label's world canvas's own business.
class NameTag : public Component {
public:
    float fullSizeDistance = 10;  ///< metres
    float largest = 7;
    float height = 0.32f;  ///< metres, of the label at its own size

private:
    void Awake() override;
    void LateUpdate() override;

    Vec3 ownScale, ownPosition;
};

/// Keeps its object two metres in front of the main camera, facing it.
class YaziCvris : public Component {
    void Update() override;

    Ref<Camera> mainCamera;
};

/// Puts a button over a point of the world, at the start and when asked.
class WallButtonPlacer : public Component {
public:
    Ref<Button> myButton;
    Ref<Object> wallTarget;

    void PlaceButtonOnWall();

private:
    void Start() override { PlaceButtonOnWall(); }
};

/// Holds its object where it started.
class KeepImagePosition : public Component {
    void Start() override { initialPosition = Owner().LocalPosition(); }
    void LateUpdate() override { Owner().SetLocalPosition(initialPosition); }

    Vec3 initialPosition;
};

/// On a slider: clears its panel out of the way while the slider is held.
class SliderPanelColorChanger : public Component, public PressHandler {
public:
    Ref<Image> panel;  ///< optional
    std::vector<Ref<Object>> objeler;

private:
    void Start() override;
    void OnPointerDown(const PointerEvent&) override { Show(false); }
    void OnPointerUp(const PointerEvent&) override { Show(true); }
    void Show(bool shown);

    Color originalColor;
};

/// "Match the radio": copies one text field into another.
class radyo_esitle : public Component {
public:
    Ref<InputField> input_fis, input_fi;

    void esitle();
};

class BackButton : public Component {};
class PermissionHandler : public Component {};
