#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/view.h"
#include "platform/render/material.h"

namespace platform {

/// One draw call: a submesh at one level of detail, at one or more places.
struct Draw {
    const DeviceMesh* mesh;
    const Material* material;
    const MeshRenderer* renderer;
    IndexRange range;
    int firstPlace;
    int placeCount;
    Bounds bounds;  ///< of all its places
    bool mirrored;
    unsigned features = 0;
    std::uint64_t order = 0;
};

/// Fills `into` with the renderers of the stage that the view's camera or its shadows may draw, once for all of the
/// view's looks.
void ChooseCandidates(const View& view, std::vector<Candidate>& into);

/// What a pass has found worth drawing.
class DrawList {
public:
    /// A camera's look at the scene, or the sun's look at one cascade of it.
    struct Look {
        const View& view;
        const Frustum& frustum;
        float shadowTexel = 0;  ///< metres; 0 for the camera's own look
    };

    explicit DrawList(Device& device) : device(device) {}

    /// Fills `draws` with whatever of the view's candidates is in sight and large enough, each at the level of detail
    /// that it needs.
    void Gather(const Look& look);
    /// By `Draw::order`.
    void Sort();
    /// Draws with the program and textures in use.
    void Submit(const Draw& draw);

    std::vector<Draw> draws;

private:
    struct Level {
        std::vector<glm::mat4x3> places;
        Bounds bounds;
    };

    /// The renderer, whose world bounds are given, at each of its places in sight.
    void Add(MeshRenderer& renderer, const Bounds& bounds, const Look& look);
    void Place(const MeshRenderer& renderer, const Mat4& matrix, const Bounds& bounds, const Look& look);
    void AddDraws(MeshRenderer& renderer, int level, bool forShadow);

    Device& device;
    std::array<Level, kLevelCount> levels;  ///< of the renderer in hand
    std::vector<glm::mat4x3> places;
    GlBuffer placeBuffer;
};

}  // namespace platform
