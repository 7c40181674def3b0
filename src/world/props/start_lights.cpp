/*
 * Reads the glow of three materials, darkens them, and then lights them one by one in an endless
 * routine. The routine keeps `lit` in step with the lamps, and Green() answers from it.
 */
#include "world/props/start_lights.h"

#include "platform/render/mesh_renderer.h"

void YarisTabelasi::Start() {
    meshRenderer = Owner().Get<MeshRenderer>();
    std::array<Lamp, 3> lamps;
    // The glows must be read before the lamps are darkened below, or black would be remembered as
    // their colour.
    for (std::size_t i = 0; const MaterialPtr& material : {kirmiziMateryal, sariMateryal, yesilMateryal})
        lamps[i++] = {material, material ? material->emission : kBlack};
    for (const Lamp& lamp : lamps) lamp.Light(false);
    StartRoutine(Cycle(lamps));
}

Routine YarisTabelasi::Cycle(std::array<Lamp, 3> lamps) {
    constexpr std::array<float, 3> kHeld{2, 3, 4};  // seconds after red, yellow and green come on
    while (true) {
        // Earlier lamps stay on: red comes at 0 s, yellow at 2, green at 5, all go dark at 9, and
        // red returns at 14.
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            lamps[i].Light(true);
            lit = static_cast<int>(i);
            co_await Seconds{kHeld[i]};
        }
        for (const Lamp& lamp : lamps) lamp.Light(false);
        lit = kDark;
        co_await Seconds{5};
    }
}
