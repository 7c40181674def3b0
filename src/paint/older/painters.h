#pragma once

// The older painters. The single-material painter would fight the appliers over a body, so no template carries it;
// the others paint only what no applier does (a car's brake calipers), or nothing at all.

#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

class Chromant;
class color_uygula;

/// Paints one material from the composite picker and the body's sliders, and stores every change at once.
class materyal_Boyat : public Component {
public:
    MaterialPtr colorMaterials;
    int carID = 0;
    Color Selectedcolor = kWhite;

    void OnMaterial(MaterialPtr material) { colorMaterials = std::move(material); }
    void UpdateColors();

private:
    void Start() override;
    void Update() override;

    Ref<Chromant> zvq;
};

/// Keeps the LEDs' colour and the body appliers below it at hand. It paints nothing.
class Qelbo_UIModificationColor : public Component {
public:
    std::vector<Ref<color_uygula>> paints;
    Color Selectedcolor = kClear;

    void Paint(Color newColor);

private:
    void Update() override { Paint(Selectedcolor); }
};

/// Paints one material in a colour that is stored under the name of its root object.
class Qelbo_VehicleUpgrade_Paint : public Component {
public:
    Ref<MeshRenderer> bodyRenderer;  ///< optional
    int index = 0;
    Color color{0.5f, 0.5f, 0.5f};  ///< as stored when it was enabled

    void UpdatePaint(Color newColor);

private:
    void OnEnable() override;
};

/// Works all the painters on and below its object.
class Qelbo_VehicleUpgrade_PaintManager : public Component {
public:
    /// Paints the stored colour.
    void Initialize();
    void Paint(Color newColor);
};
