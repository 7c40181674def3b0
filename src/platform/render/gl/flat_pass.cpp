/*
 * Draws flat, blended triangles: panels in the world, effects and the overlay, all streamed
 * through one vertex buffer. Vertices are collected, uploaded together and then drawn as ranges,
 * so a range holds only until the next upload. When covering effects would fill the view several
 * times over, they go into a half-size picture instead, and LayOver later blends its touched cells
 * over the bound target. PaintOverlay fills the overlay once, and DrawOverlay draws and clears it
 * for the next round.
 */
#include "platform/render/gl/flat_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/stage.h"

namespace platform {
namespace {

TexturePtr PaintSpot() {
    constexpr int kSize = 32;
    Bitmap bitmap(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel 0 maps to -1 and pixel 31 to 1, so the fade ends at the bitmap's border and
            // the rim is not cut off.
            const float cover = SmoothStep(1, 0, InverseLerp(0.2f, 1, Length(Vec2{x, y} * (2.f / (kSize - 1)) - 1.f)));
            bitmap.Set(x, y, kWhite * cover);
        }
    }
    return MakeTexture(std::move(bitmap), {.repeat = false, .mipmaps = false, .premultiplied = true});
}

/// With no `cover` the colour is added to what is behind it.
std::array<std::uint8_t, 4> Premultiplied(Color color, bool cover = true) {
    // Red 1 at alpha 0.5 becomes 0.5 with alpha 0.5, and the blending keeps half of what is
    // behind. Without cover the alpha is 0, so all of it stays and the colour is added.
    const float alpha = Clamp01(color.a);
    return {ChannelByte(color.r * alpha), ChannelByte(color.g * alpha), ChannelByte(color.b * alpha),
            ChannelByte(cover * alpha)};
}

/// Covering effects are drawn at half the size once they would cover the view this many times over: blending them
/// is then most of a software rasteriser's work on a frame's pixels, and a soft puff looks the same.
constexpr float kHalvingFrom = 4, kHalvingUntil = 3;
/// Layers side by side in the halved picture, each with a share of every covering effect's puffs.
constexpr int kSmokeLayers = 2;
/// Vertices of an effect that is shared among the layers; a smaller one goes whole to one of them.
constexpr int kSplitFrom = 3 * 6 * 16;

constexpr glm::ivec2 kGrid{FlatPass::kCellsAcross, FlatPass::kCellsDown};

/// Of the view that the triangles cover, counting each layer; those that reach behind the eye count as one view. The
/// cells that they touch are marked, with a margin for the filtering of the picture that they are drawn into.
float ShareOfView(const std::vector<EffectVertex>& triangles, const Mat4& worldToClip, FlatPass::Cells& touched) {
    constexpr float kMargin = 0.01f;
    float share = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::array<Vec4, 3> corners;
        for (int k = 0; k < 3; ++k) corners[k] = worldToClip * Vec4{triangles[i + k].position, 1};
        // Dividing by a w of 0 or less gives no usable place on screen, so such a triangle is
        // taken to cover everything and marks all cells.
        if (std::ranges::any_of(corners, [](const Vec4& corner) { return corner.w <= 0; })) {
            share += 1;
            touched.set();
            continue;
        }
        const Vec2 a = Vec2{corners[0]} / corners[0].w, b = Vec2{corners[1]} / corners[1].w,
                   c = Vec2{corners[2]} / corners[2].w;
        const Vec2 ab = b - a, ac = c - a;
        // Half the cross product is the area, and the view's is 4, hence the 8. Corners (-1, -1),
        // (1, -1) and (-1, 1) give 4 / 8 = 0.5. One triangle counts for one view at most, however
        // far it reaches outside.
        share += std::min(std::abs(ab.x * ac.y - ab.y * ac.x) / 8, 1.f);  // the view is 2 by 2
        // Maps -1..1 to cells; places beyond the view go to the nearest border cell, which keeps
        // the index within the set.
        const auto cell = [](Vec2 place) {
            return glm::clamp(glm::ivec2((place * 0.5f + 0.5f) * Vec2{kGrid}), glm::ivec2{0}, kGrid - 1);
        };
        const glm::ivec2 low = cell(glm::min(glm::min(a, b), c) - kMargin),
                         high = cell(glm::max(glm::max(a, b), c) + kMargin);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) touched.set(y * kGrid.x + x);
    }
    return share;
}

/// How white smoke looks in the scene's light.
Color Daylight(const ViewBlock& block) {
    // Capped at 1 before the root, which lifts dim light: 0.25 shows as 0.5.
    const Vec3 shown = glm::sqrt(glm::min(Vec3{block.ambientSky + block.sunLight * 0.45f}, 1.f));
    return {shown.r, shown.g, shown.b};
}

Mat4 PanelToWorld(const WorldPanel& panel, const View& view) {
    const Object& object = panel.Owner();
    // A panel that faces the camera takes over the eye's rotation, so it lies parallel to the
    // picture instead of turning towards the eye's position.
    const Mat4 placed =
        panel.faceCamera ? Compose(object.Position(), view.eye.rotation, object.Scale()) : object.Matrix();
    // Panels are laid out in pixels with y running down, so y is turned over here.
    return glm::scale(placed, Vec3{1, -1, 1} * panel.unitsPerPixel);
}

void Scissor(const ClipRect& clip, int screenHeight) {
    // The upper bound keeps a practically unlimited clip within what an int can hold.
    const glm::ivec2 min = glm::round(glm::clamp(clip.min, 0.f, 1e4f)),
                     max = glm::round(glm::clamp(clip.max, 0.f, 1e4f));
    // GL counts rows from the bottom: on a screen 1080 high, a clip from y 100 to 300 starts at
    // row 780 and is 200 high. A negative size would be a GL error, so an inverted clip becomes
    // empty.
    glScissor(min.x, screenHeight - max.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

}  // namespace

FlatPass::FlatPass(Device& device) : device(device), spot(PaintSpot()) {
    // Comes first because attribute pointers are recorded in the bound vertex array, for the
    // buffer bound at that moment.
    Upload();
    PointAttribute(kPositionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(kUvAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    PointAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void FlatPass::DrawPanels(const View& view) {
    const auto distance = [&](const WorldPanel* panel) {
        return Distance(panel->Owner().Position(), view.eye.position);
    };
    // A copy, so that filtering and sorting leave the stage's own list alone.
    std::vector<WorldPanel*> panels = The<Stage>().panels;
    std::erase_if(panels, [&](const WorldPanel* panel) {
        return !view.camera.layers.Contains(panel->Owner().GetLayer()) || distance(panel) > panel->drawDistance;
    });
    // False sorts before true and the distance is negated, so panels run from far to near, as
    // blending needs, with those always on top last.
    std::ranges::stable_sort(panels, {}, [&](const WorldPanel* panel) {
        return std::pair{panel->alwaysOnTop, -distance(panel)};
    });

    const Blending blending;
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls panels slightly nearer in depth, so that one lying on a surface does not flicker
    // against it.
    glPolygonOffset(-1, -8);
    for (WorldPanel* panel : panels) {
        const Mat4 toWorld = PanelToWorld(*panel, view);
        // The third column is the panel's z axis; a one-sided panel shows while that axis points
        // away from the eye.
        if (!panel->twoSided && Dot(toWorld[2], Vec3{toWorld[3]} - view.eye.position) < 0) continue;
        if (panel->paint) {
            panel->quads.Clear();
            Guarded([&] { panel->paint(panel->quads); });
        }
        SetCapability(GL_DEPTH_TEST, !panel->alwaysOnTop);
        DrawQuads(panel->quads, view.block.worldToClip * toWorld);
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void FlatPass::DrawEffects(const View& view, const Target& target, bool mayHalve) {
    batches.clear();
    covering.reset();
    float covered = 0;
    // Two rounds put ground effects ahead of the rest in the batches, and Draw keeps that order.
    for (const bool onGround : {true, false})
        for (const Effect* effect : The<Stage>().effects)
            if (effect->LiesOnGround() == onGround && view.camera.layers.Contains(effect->Owner().GetLayer()))
                covered += Shape(*effect, view);
    if (batches.empty()) return;
    // Two thresholds stop the picture from switching back and forth: at 3.5 views, halving goes on
    // if it was on and stays off if it was off.
    if (mayHalve) halving = covered >= (halving ? kHalvingUntil : kHalvingFrom);
    // Sends all batches at once; no other upload may come before their last draw.
    Upload();

    const Blending blending;
    if (mayHalve && halving && covering.any()) return DrawHalved(view, target);
    for (const Batch& batch : batches) Draw(batch, view);
}

void FlatPass::LayOver() {
    if (layOver.none()) return;
    for (int y = 0; y < kCellsDown; ++y) {
        for (int x = 0; x < kCellsAcross; ++x) {
            // Untouched cells are empty in the halved picture, so leaving them out saves the
            // blending.
            if (!layOver[y * kCellsAcross + x]) continue;
            const Vec2 low = Vec2{glm::ivec2{x, y}} / Vec2{kGrid} * 2.f - 1.f,
                       high = Vec2{glm::ivec2{x + 1, y + 1}} / Vec2{kGrid} * 2.f - 1.f;
            for (Vec2 corner : {low, Vec2{high.x, low.y}, high, low, high, Vec2{low.x, high.y}})
                vertices.push_back({{corner, 0}});
        }
    }
    // Taken before Upload, which empties the list.
    const auto count = static_cast<GLsizei>(vertices.size());
    Upload();
    const Blending blending;
    device.programs.Use("laid_over", 0).Set("uLayers", float(kSmokeLayers));
    BindTexture(kMainUnit, halved->picture);
    glDrawArrays(GL_TRIANGLES, 0, count);
    device.Count(count / 3);
    // Another call then does nothing until effects are halved again.
    layOver.reset();
}

void FlatPass::DrawHalved(const View& view, const Target& target) {
    // Ground marks go straight to the full-size target, beneath everything that follows.
    for (const Batch& batch : batches)
        if (batch.effect->LiesOnGround()) Draw(batch, view);
    // Rounds up, so an odd width of 1281 gives a layer of 641 and the last column is not lost.
    const glm::ivec2 layer = (target.size + 1) / 2;
    const glm::ivec2 size{layer.x * kSmokeLayers, layer.y};
    if (!halved || halved->size != size) halved.emplace(size);
    // Copying the depth waits until the world's picture is filled; meanwhile the overlay is asked for its shapes.
    device.Dispatch();
    PaintOverlay();
    // Each layer gets its own copy of the depth, so that the world hides puffs behind it in every
    // one.
    for (int i = 0; i < kSmokeLayers; ++i) target.CopyDepthTo(*halved, {layer.x * i, 0}, layer);
    halved->Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Each layer takes an even share of every large effect's puffs, the older first, and small effects whole.
    std::array<std::vector<Batch>, kSmokeLayers> layers;
    std::array<int, kSmokeLayers> held{};
    for (const Batch& batch : batches) {
        if (!Covers(*batch.effect)) continue;
        if (batch.count < kSplitFrom) {
            // The layer with the fewest vertices so far takes the whole batch; on a tie, the
            // first.
            const auto lightest = std::ranges::min_element(held) - held.begin();
            layers[lightest].push_back(batch);
            held[lightest] += batch.count;
            continue;
        }
        const int triangles = batch.count / 3;
        for (int i = 0; i < kSmokeLayers; ++i) {
            // Multiplying before dividing leaves no gap or overlap between shares: 101 triangles
            // split into 0 to 50 and 50 to 101.
            const int from = triangles * i / kSmokeLayers, to = triangles * (i + 1) / kSmokeLayers;
            layers[i].push_back({batch.first + 3 * from, 3 * (to - from), batch.effect});
            held[i] += 3 * (to - from);
        }
    }
    for (int i = 0; i < kSmokeLayers; ++i) {
        // Triangles are clipped to the viewport, so a layer does not spill into its neighbour.
        glViewport(layer.x * i, 0, layer.x, layer.y);
        for (const Batch& batch : layers[i]) Draw(batch, view);
    }

    target.Bind();
    for (const Batch& batch : batches)
        if (batch.effect->glowing && !batch.effect->LiesOnGround()) Draw(batch, view);
    // Handed over last; LayOver needs these cells to bring the halved picture into view.
    layOver = covering;
}

void FlatPass::Draw(const Batch& batch, const View& view) {
    DrawRange(batch.first, batch.count, batch.effect->texture ? batch.effect->texture : spot, view.block.worldToClip);
}

float FlatPass::Shape(const Effect& effect, const View& view) {
    shaped.clear();
    effect.Shape(view.eye, shaped);
    Bounds bounds;
    for (const EffectVertex& vertex : shaped) bounds.Encapsulate(vertex.position);
    // An effect out of sight adds no batch and no share.
    if (shaped.empty() || !view.frustum.Touches(bounds)) return 0;

    // Fog fades an effect out rather than colouring it, since Premultiplied scales the colour by
    // alpha too. With fog.x 0.01 and fog.y -0.5, a depth of 80 gives 0.3 fog and leaves 0.7.
    const float clear = 1 - Clamp01(view.DepthOf(bounds) * view.block.fog.x + view.block.fog.y);
    const Color tint = (effect.glowing ? kWhite : Daylight(view.block)).WithAlpha(clear);
    // Recorded before the vertices are added, so the size so far is where this effect begins.
    batches.push_back({int(vertices.size()), int(shaped.size()), &effect});
    for (const EffectVertex& vertex : shaped)
        vertices.push_back({vertex.position, vertex.uv, Premultiplied(vertex.color * tint, !effect.glowing)});
    return Covers(effect) ? ShareOfView(shaped, view.block.worldToClip, covering) : 0;
}

void FlatPass::PaintOverlay() {
    // The flag is set before painting, so later calls do nothing until DrawOverlay resets it.
    if (!std::exchange(overlayPainted, true) && The<Overlay>().paint) Guarded([&] { The<Overlay>().paint(overlay); });
}

void FlatPass::DrawOverlay(glm::ivec2 screen) {
    const Blending blending;
    glEnable(GL_SCISSOR_TEST);
    // Bottom and top are swapped so that y 0 is the top edge of the screen.
    DrawQuads(overlay, glm::ortho<float>(0, screen.x, screen.y, 0), screen.y);
    glDisable(GL_SCISSOR_TEST);
    overlay.Clear();
    overlayPainted = false;
}

void FlatPass::DrawQuads(const QuadList& quads, const Mat4& toClip, int screenHeight) {
    for (const QuadVertex& vertex : quads.vertices)
        vertices.push_back({{vertex.position, 0}, vertex.uv, Premultiplied(vertex.color)});
    Upload();
    int first = 0;
    for (const QuadList::Batch& batch : quads.batches) {
        // A height of 0 means no clipping, as for panels in the world.
        if (screenHeight) Scissor(batch.clip, screenHeight);
        DrawRange(first, batch.vertexCount, batch.texture, toClip);
        // Batches lie back to back in the vertex list, so each starts where the last one ended.
        first += batch.vertexCount;
    }
}

void FlatPass::Upload() {
    // Stays bound afterwards; DrawRange relies on that and binds no vertex array itself.
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, buffer, vertices, GL_STREAM_DRAW);
    vertices.clear();
}

void FlatPass::DrawRange(int first, int count, const TexturePtr& texture, const Mat4& toClip) {
    const unsigned features = texture ? kTextured | FeatureIf(texture->options.premultiplied, kPremultiplied) : 0;
    device.programs.Use("flat", features).Set("uToClip", toClip);
    if (texture) device.textures.Bind(kMainUnit, texture);
    // Mesh draws may leave culling on, and flat triangles can wind either way, as panels are
    // turned over in y.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, first, count);
    device.Count(count / 3);
}

}  // namespace platform
