/*
 * Draws the meshes in a view, in two rounds that share one sorted list. Gather must come first in
 * each frame: it collects lamps and draws, then gives each draw its shader features and a sort
 * key. DrawSolid and DrawBlended then walk the same list and each skip the other's draws. Material
 * state is sent again only when the material or the shader variant changes from one draw to the
 * next.
 */
#include "platform/render/gl/surface_pass.h"

#include "platform/render/mesh_renderer.h"

namespace platform {
namespace {

constexpr Color kMud = Color::Hex(0x6B5238);

bool IsGlossy(const Material& material) {
    return material.smoothness >= 0.3f || material.metallic > 0 || material.clearCoat > 0 ||
           material.surface == Surface::Glass;
}

/// A strong emission spills into the other channels, as a lamp too bright for the eye does.
Vec3 Glow(Color emission) {
    // At a strongest channel of 1 the factor is 1 and the spill 0, so both branches meet without a
    // jump. At 2 the factor is 2 and every channel gains 0.09; the factor stops at 3.
    const float strongest = std::max({emission.r, emission.g, emission.b});
    if (strongest <= 1) return Linear(emission);
    return Linear(emission.Shaded(1 / strongest)) * std::min(strongest, 3.f) + 0.18f * (1 - 1 / strongest);
}

/// Solid draws go in shells of distance, and within a shell by shader, as switching that is dear.
/// Blended ones start with what lies on the solid.
std::uint64_t OrderOf(const Draw& draw, const View& view) {
    if (draw.features & kBlended) {
        // The cap of 1e6 metres gives at most 1e9 millimetres, which fits in 32 bits. The
        // complement below turns the order round, so the farthest gets the smallest key.
        const auto millimetres =
            static_cast<std::uint32_t>(std::min(Distance(view.eye.position, draw.bounds.Center()), 1e6f) * 1000);
        // The upper half ranks by depth bias: 1 comes before 2, anything above 99 counts as 99,
        // and unbiased draws take 100, after all of those.
        return std::uint64_t(draw.material->depthBias > 0 ? std::min(draw.material->depthBias, 99) : 100) << 32 |
               ~millimetres;
    }
    // Each shell reaches about 1.41 times as far as the one before: a sum of distance and extent
    // of 3 gives shell 4, and 7 gives shell 6. The 1 added keeps the logarithm from going below
    // zero, which the unsigned cast could not hold.
    const auto shell =
        static_cast<std::uint64_t>(2 * std::log2(1 + view.DistanceTo(draw.bounds) + Length(draw.bounds.Extents())));
    return shell << 32 | draw.features;
}

}  // namespace

void SurfacePass::Gather(const View& view) {
    // The order matters: FeaturesOf asks the lamps what reaches each draw, and OrderOf reads the
    // features just stored.
    lamps.Gather(view);
    list.Gather({view, view.frustum});
    for (Draw& draw : list.draws) {
        draw.features = FeaturesOf(draw, view);
        draw.order = OrderOf(draw, view);
    }
    list.Sort();
}

unsigned SurfacePass::FeaturesOf(const Draw& draw, const View& view) {
    const Material& material = *draw.material;
    // The test for blending relies on the order of the Surface enumerators: everything after
    // Cutout blends.
    const unsigned features = FeatureIf(bool(material.texture), kTextured) |
                              FeatureIf(bool(material.emissionMap), kEmissionMap) |
                              FeatureIf(material.surface == Surface::Cutout, kCutout) |
                              FeatureIf(material.surface > Surface::Cutout, kBlended);
    // Unlit draws leave here without gloss, shadow or light features, which keeps them on fewer
    // shader variants.
    if (material.unlit || material.surface == Surface::Additive) return features | kUnlit;
    const bool shadowed =
        draw.renderer->receiveShadows && view.shadowDistance > 0 && view.DepthOf(draw.bounds) < view.shadowDistance;
    return features | FeatureIf(IsGlossy(material), kGlossy) | FeatureIf(material.twoSided, kTwoSided) |
           FeatureIf(shadowed, kShadowed) | FeatureIf(!lamps.On(draw.bounds).empty(), kLights);
}

void SurfacePass::DrawBlended() {
    const Blending blending;
    DrawAll(true);
}

void SurfacePass::DrawAll(bool blended) {
    const Draw* last = nullptr;
    for (const Draw& draw : list.draws) {
        if (bool(draw.features & kBlended) != blended) continue;
        Program& program = device.programs.Use("surface", draw.features);
        // Other features mean another program with uniforms of its own, so the material must be
        // sent again even if it is the same one.
        if (!last || last->features != draw.features || last->material != draw.material) Apply(*draw.material, program);
        if (draw.features & kLights) {
            // Lamps depend on where the draw is, so they are sent for every lit draw, even when
            // the material stays.
            const std::vector<Vec4>& packed = lamps.On(draw.bounds);
            program.Set("uLightCount", static_cast<int>(packed.size()) / Lamps::kVectorsPerLamp);
            program.Set("uLights", packed);
        }
        list.Submit(draw);
        last = &draw;
    }
    // Apply leaves the offset as the last material wanted it, and it must not leak into later
    // passes.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SurfacePass::Apply(const Material& material, Program& program) {
    const bool glass = material.surface == Surface::Glass;
    // Full dirt still lets 15% of the colour and finish through; half dirt leaves 57.5%.
    const float clean = 1 - 0.85f * Clamp01(material.dirt);
    const Vec3 finish{Clamp01(material.metallic), Clamp01(material.smoothness),
                      glass ? 1 : Clamp01(material.clearCoat)};
    program.Set("uColor", Vec4{Linear(Lerp(kMud, material.color, clean)), material.color.a});
    program.Set("uEmission",
                Vec4{Glow(material.emission), material.texture ? device.textures.MipBias(*material.texture) : 0});
    program.Set("uFinish", Vec4{finish * clean, glass});
    program.Set("uTiling", Vec4{material.tiling, material.offset});
    program.Set("uCover", material.surface == Surface::Additive ? 0.f : 1.f);
    if (material.texture) device.textures.Bind(kMainUnit, material.texture);
    if (material.emissionMap) device.textures.Bind(kEmissionUnit, material.emissionMap);
    SetCapability(GL_POLYGON_OFFSET_FILL, material.depthBias != 0);
    // Negative offsets pull the surface towards the eye, so a bias of 2 gives -1 and -8. A
    // negative bias pushes it away.
    if (material.depthBias != 0) glPolygonOffset(-0.5f * material.depthBias, -4.f * material.depthBias);
}

}  // namespace platform
