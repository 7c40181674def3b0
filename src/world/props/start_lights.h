#pragma once

#include "platform/prelude.h"
#include "platform/render/material.h"

namespace platform {
class MeshRenderer;
}

/// The tag of the object that carries a race's start lights.
inline constexpr std::string_view kStartLightsTag = "StartLights";

/// Race start lights: red, then yellow, then green come on, and after a while all go dark, over and over. The
/// three materials are shared by every lamp of their colour; each glows with the emission that it was given.
class YarisTabelasi : public Component {
public:
    MaterialPtr kirmiziMateryal, sariMateryal, yesilMateryal;  ///< red, yellow, green
    Ref<MeshRenderer> meshRenderer;                            ///< its own, taken at the start

    /// The green lamp is lit: a race that lines up under these lights goes.
    bool Green() const { return lit == kGreen; }

private:
    static constexpr int kGreen = 2, kDark = 3;
    /// A lamp's material, and the glow it had when the cycle began.
    struct Lamp {
        MaterialPtr material;
        Color glow;

        void Light(bool on) const {
            if (material) material->emission = on ? glow : kBlack;
        }
    };

    void Start() override;
    Routine Cycle(std::array<Lamp, 3> lamps);

    int lit = kDark;
};
