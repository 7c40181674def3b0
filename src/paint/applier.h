#pragma once

#include "paint/paint_widgets.h"
#include "platform/render/mesh_renderer.h"

/// The materials that an applier paints: of each renderer, the one at the matching index. They must be the car's own,
/// and are painted in place, so that a part that is fitted later and shares one of them matches the rest.
struct PaintSlots {
    std::vector<Ref<MeshRenderer>> colorMaterials;
    std::vector<int> materialIndices;

    /// Skips a renderer that is gone, has no index, or has no material there.
    void ForEachSlot(const std::function<void(Material&)>& paint) const;
};

/// Gives a colour to some of a car's materials.
class PaintApplier : public Component, public PaintSlots {
public:
    Color Selectedcolor = kWhite;

    virtual void UpdateColors();

protected:
    /// Begins the live preview, which comes ten times a second.
    void Follow(std::function<void()> tick, float delay) { InvokeRepeating(std::move(tick), delay, 0.1f); }
};

/// A colour with a metallic and a smoothness value. In the garage it follows a picker and two sliders, and is stored
/// only when saved.
class Lacquer : public PaintApplier {
public:
    int carID = 0;
    float metallicValue = 0.5f;
    float smoothnessValue = 0.5f;

    /// Paints the colour and both values.
    void UpdateColors() override;
    /// Paints the two values only.
    virtual void Metalic();
    /// The live preview: takes what the garage's widgets show, and paints it.
    void UpdateColor();

protected:
    struct Kind {
        const char *colorKey, *metallicKey, *smoothnessKey;
        float firstMetallic, firstSmoothness;
        Ref<SimplePicker> PaintWidgets::*picker;
        Ref<Slider> PaintWidgets::*metallic, PaintWidgets::*smoothness;
    };

    explicit Lacquer(Kind kind) : kind(kind) {}
    void Start() override;
    void Save();

    Ref<SimplePicker> zvq;  ///< set only in the garage

private:
    Kind kind;
};
