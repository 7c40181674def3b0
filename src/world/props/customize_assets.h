#pragma once

#include "platform/prelude.h"

/// A designer's lists of roof and wheel parts. Nothing reads them yet.
struct CustomizeScriptable {
    /// The roofs on offer.
    struct RoofModifiye {
        std::vector<Ref<Object>> roofParcalar;
    };
    /// The rims on offer.
    struct WheelModifiye {
        std::vector<Ref<Object>> jantParcalar;
    };

    RoofModifiye roofs;
    WheelModifiye wheels;
};

/// A mark on an object whose mesh size is looked at by hand; it does nothing.
class MeshSize : public Component {};

/// A mark on a capsule of a scene; it does nothing.
class capsu : public Component {};
