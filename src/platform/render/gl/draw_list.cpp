/*
 * Turns the stage's renderers into instanced draw calls for one look, the camera's or a shadow
 * cascade's. ChooseCandidates runs first, once per view; Gather then drops what is out of sight or
 * too small, groups each renderer's places by level of detail and uploads the places of all draws
 * in one buffer. Submit reads that buffer, so a draw is good only until the next Gather on the
 * same list.
 */
#include "platform/render/gl/draw_list.h"

#include "platform/render/detail_group.h"
#include "platform/render/stage.h"

namespace platform {
namespace {

// In pixels or shadow texels, at the usual detail bias. Near things, the player's own car among them, keep the finest
// detail; from further away, where a mesh is one of many small things, a little more error does not show.
constexpr float kAllowedNearError = 0.75f, kAllowedFarError = 1.25f;
constexpr float kNearUntil = 8, kFarFrom = 24;  // metres, as in a 60 degree view
constexpr float kAllowedShadowError = 1.2f;
// Measured along the diagonal of the world bounds; what is smaller is left out.
constexpr float kSmallestDrawn = 4;

/// Metres by which a stand-in's shadow starts behind it, so that it does not fall on what it stands in for.
constexpr float kStandInClearance = 0.12f;

bool IsSolid(const Material& material) {
    return material.surface == Surface::Opaque || material.surface == Surface::Cutout;
}

/// Whether what is behind the renderer's opening at that place is hidden from the look.
bool FacesAway(const MeshRenderer& renderer, const Mat4& matrix, const DrawList::Look& look) {
    if (renderer.openSide == Vec3{0}) return false;
    const Mat4 back = glm::inverse(matrix);
    // The sun is a direction, so its w of 0 keeps the matrix's translation out; the eye is a point
    // and needs 1.
    const Vec4 from = look.shadowTexel > 0 ? Vec4{Vec3{look.view.block.toSun}, 0} : Vec4{look.view.eye.position, 1};
    return Dot(Vec3{back * from}, renderer.openSide) < 0;
}

// The lengths of the first three columns are the scales along the mesh's axes; the largest bounds
// how far an error in the mesh can grow.
float LargestScale(const Mat4& matrix) {
    return std::sqrt(
        std::max({SquaredLength(Vec3{matrix[0]}), SquaredLength(Vec3{matrix[1]}), SquaredLength(Vec3{matrix[2]})}));
}

}  // namespace

void ChooseCandidates(const View& view, std::vector<Candidate>& into) {
    into.clear();
    for (MeshRenderer* renderer : The<Stage>().meshes) {
        if (!renderer->mesh || !view.camera.layers.Contains(renderer->Owner().GetLayer())) continue;
        bool shown = true, casts = renderer->castShadows && view.shadowDistance > 0;
        if (const DetailGroup* group = renderer->Group().Get()) {
            const float distance = view.DetailDistance(Distance(view.eye.position, group->Owner().Position()));
            shown = group->Shows(*renderer, distance);
            casts = casts && group->CastsShadow(*renderer, distance);
        }
        // The two flags are separate because a detail group may show one renderer and let another
        // cast the shadow.
        if (shown || casts) into.push_back({renderer, renderer->WorldBounds(), shown, casts});
    }
}

void DrawList::Gather(const Look& look) {
    draws.clear();
    places.clear();
    const bool forShadow = look.shadowTexel > 0;
    for (const Candidate& candidate : look.view.candidates)
        if ((forShadow ? candidate.casts : candidate.shown) && look.frustum.Touches(candidate.bounds))
            Add(*candidate.renderer, candidate.bounds, look);
    Fill(GL_ARRAY_BUFFER, placeBuffer, places, GL_STREAM_DRAW);
}

void DrawList::Add(MeshRenderer& renderer, const Bounds& bounds, const Look& look) {
    const Mat4& matrix = renderer.Owner().Matrix();
    // The distance is taken from the view's eye in shadow looks too, not from the sun.
    renderer.ChooseDetail(look.view.DetailDistance(Distance(look.view.eye.position, bounds.Center())));
    if (renderer.instances.empty()) {
        Place(renderer, matrix, bounds, look);
    } else {
        const std::vector<Bounds>& each = renderer.InstanceBounds();
        // The bounds of the whole renderer have passed by now, but its instances may be spread
        // out, so they are tested one by one.
        for (std::size_t i = 0; i < each.size(); ++i)
            if (look.frustum.Touches(each[i])) Place(renderer, matrix * renderer.instances[i], each[i], look);
    }

    for (int level = 0; level < kLevelCount; ++level) {
        if (levels[level].places.empty()) continue;
        AddDraws(renderer, level, look.shadowTexel > 0);
        // The levels are shared by all renderers in turn; places left here would be drawn again
        // with the next renderer's mesh. Clearing keeps the memory for reuse.
        levels[level].places.clear();
        levels[level].bounds = {};
    }
}

void DrawList::Place(const MeshRenderer& renderer, const Mat4& matrix, const Bounds& bounds, const Look& look) {
    const View& view = look.view;
    const bool forShadow = look.shadowTexel > 0;
    const float distance = view.DistanceTo(bounds);
    // The size in the world of one shadow texel, or of one pixel at that distance. A larger
    // detailReach makes the grain finer, which keeps smaller things and picks more exact levels.
    const float grain = forShadow ? look.shadowTexel : view.PixelAt(distance) / view.detailReach;
    if (distance > renderer.drawDistance * view.detailReach || Length(bounds.Size()) < kSmallestDrawn * grain ||
        FacesAway(renderer, matrix, look))
        return;

    const float scale = LargestScale(matrix);
    const float allowed = forShadow ? kAllowedShadowError
                                    : Lerp(kAllowedNearError, kAllowedFarError,
                                           InverseLerp(kNearUntil, kFarFrom, view.DetailDistance(distance)));
    // Level errors are in mesh units, so the allowed error in the world is divided by the scale. A
    // grain of 0.02, 0.75 allowed and a scale of 1.5 give 0.01; the coarsest level within that is
    // 2, at 0.007.
    const int level = renderer.simplify ? LevelWithin(grain * allowed / scale) : 0;
    glm::mat4x3& place = levels[level].places.emplace_back(matrix);
    levels[level].bounds.Encapsulate(bounds);
    // Moves the caster away from the sun by its level's error, so that a simplified shape does not
    // shade the surface it stands for. With a unit toSun, level 4 at scale 2 moves by 0.02 * 2 =
    // 0.04, and by 0.12 more in a detail group.
    if (forShadow)
        place[3] -= Vec3{view.block.toSun} * (kLevelErrors[level] * scale + (renderer.Group() ? kStandInClearance : 0));
}

void DrawList::AddDraws(MeshRenderer& renderer, int level, bool forShadow) {
    const DeviceMesh& mesh = device.meshes.CopyFor(renderer);
    const auto& [found, bounds] = levels[level];
    // A negative determinant means that the matrix mirrors the mesh and reverses its winding,
    // which Submit answers with GL_CW.
    const bool mirrored = glm::determinant(glm::mat3{found.front()}) < 0;
    for (int slot = 0; slot < std::ssize(mesh.ladder->levels.submeshes); ++slot) {
        if (!renderer.HasSlot(slot)) continue;
        const Material& material = *renderer.materials[slot];
        if (forShadow && (!IsSolid(material) || material.depthBias > 0)) continue;
        const auto& [seen, plain, outline] = mesh.ladder->levels.submeshes[slot];
        const bool textured = material.texture || material.emissionMap;
        // The outline serves opaque shadows alone; a cutout's shadow falls through to the textured
        // or plain range.
        const IndexRange range = (forShadow && material.surface == Surface::Opaque ? outline
                                  : textured                                       ? seen
                                                                                   : plain)[level];
        if (range.count > 0)
            draws.push_back(
                {&mesh, &material, &renderer, range, int(places.size()), int(found.size()), bounds, mirrored});
    }
    // Must follow the loop: the draws above took places.size() as their first place, and all slots
    // share this one copy.
    places.insert(places.end(), found.begin(), found.end());
}

// Stable, so draws of equal order stay as they were gathered.
void DrawList::Sort() { std::ranges::stable_sort(draws, {}, &Draw::order); }

void DrawList::Submit(const Draw& draw) {
    glBindVertexArray(draw.mesh->layout);
    glBindBuffer(GL_ARRAY_BUFFER, placeBuffer);
    // Each of the matrix's four columns is an attribute of three floats. OpenGL ES 3.0 has no base
    // instance, so the first place is chosen by byte offset: with 48 bytes a place, column 2 of
    // place 10 starts at 480 + 24 = 504.
    for (GLuint column = 0; column < 4; ++column)
        PointAttribute(kModelAttribute + column, 3, GL_FLOAT, sizeof places[0],
                       draw.firstPlace * sizeof places[0] + column * sizeof(Vec3));
    SetCapability(GL_CULL_FACE, !draw.material->twoSided);
    glFrontFace(draw.mirrored ? GL_CW : GL_CCW);
    glDrawElementsInstanced(GL_TRIANGLES, draw.range.count, draw.mesh->ladder->IndexType(),
                            reinterpret_cast<const void*>(draw.range.first * draw.mesh->ladder->indexSize),
                            draw.placeCount);
    device.Count(draw.range.count / 3 * draw.placeCount);
}

}  // namespace platform
