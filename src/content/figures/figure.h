#pragma once

#include "platform/anim/graph.h"
#include "platform/prelude.h"

namespace platform {
class Animator;
class BodyIk;
}  // namespace platform
class Yeni_Modifiye;

namespace content {

/// The objects of a built person.
struct Figure {
    Ref<Object> root;
    Ref<Animator> animator;
    Ref<Object> brow;                  ///< where headgear goes
    std::vector<Ref<Object>> outfits;  ///< the first is on show
    std::vector<Ref<Object>> hats;     ///< the first is none

    /// Lets hands, feet and head be placed after the animation.
    Ref<BodyIk> AddIk() const;
    /// Makes the outfits and hats variants of a vehicle's part slots.
    void OfferClothes(Yeni_Modifiye& parts) const;
};

/// Builds a person on `root`, facing +z. The head is not drawn while the camera is inside it.
Figure BuildFigure(Object& root, AnimatorGraphPtr graph, bool helmet = false);

}  // namespace content
