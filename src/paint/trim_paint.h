#pragma once

// The paint of everything but the body.

#include "paint/applier.h"

class Chromant;

/// The rims' paint.
class jant_boya : public Lacquer {
public:
    jant_boya()
        : Lacquer({"color_jant_", "metalics", "smoots", 0.5f, 1, &PaintWidgets::jantPaintPicker,
                   &PaintWidgets::jantMetalic, &PaintWidgets::jantSmoot}) {}

    /// Saves the rims' colour and finish.
    void SaveJant() { Save(); }
};

/// The interior light's colour. The template's `Selectedcolor` is the model's default.
class ic_boya : public PaintApplier {
public:
    int carID = 0;

    void SaveColor();

private:
    void Start() override;
    void InvokeUpdate();
    std::string Key() const;
};

/// The window tint, whose alpha is how dark the glass is. Disabling it undoes an unsaved pick.
class cam_boya : public PaintApplier {
public:
    static constexpr Color kDefaultTint{0, 0, 0, 0.5f};

    int ID = 0;  ///< the car's

    void SaveColor();

private:
    void OnEnable() override { Restore(); }
    void Start() override;
    void OnDisable() override { Restore(); }
    void Restore();
    void UpdateColor();
    std::string Key() const;
};

/// The LED strips. They have one colour on all cars, which is stored as soon as it is picked.
class colorLedler : public PaintApplier {
public:
    static constexpr std::string_view kKey = "color";

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { Restore(); }
    void Restore();
    /// False, and the colour stays, for a text that is no colour.
    bool Take(std::string_view hex_Text);

    Ref<Chromant> zvq;
};
