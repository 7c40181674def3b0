/*
 * Collects triangles into one vertex array, with a run of batches that says which texture and clip
 * each stretch uses. Rectangles become quads and quads become triangles, so all shapes pass
 * through AddTriangle.
 */
#include "platform/render/overlay.h"

#include "platform/render/stage.h"

namespace platform {

void QuadList::Clear() {
    vertices.clear();
    batches.clear();
}

void QuadList::AddTriangle(const std::array<QuadVertex, 3>& corners, const TexturePtr& texture, const ClipRect& clip) {
    // Only the last batch is compared, which preserves the painting order: textures A, B, A make
    // three batches. A batch's first vertex is the sum of the counts before it.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip)
        batches.push_back({texture, clip});
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    batches.back().vertexCount += 3;
}

void QuadList::AddQuad(const std::array<QuadVertex, 4>& corners, const TexturePtr& texture, const ClipRect& clip) {
    AddTriangle({corners[0], corners[1], corners[2]}, texture, clip);
    AddTriangle({corners[0], corners[2], corners[3]}, texture, clip);
}

void QuadList::AddRect(Vec2 min, Vec2 max, Color color, const TexturePtr& texture, const ClipRect& clip) {
    AddQuad({{{min, {0, 0}, color},
              {{max.x, min.y}, {1, 0}, color},
              {max, {1, 1}, color},
              {{min.x, max.y}, {0, 1}, color}}},
            texture, clip);
}

// The stage holds a plain pointer, so OnDisable has to take it out again.
void WorldPanel::OnEnable() { The<Stage>().panels.push_back(this); }
void WorldPanel::OnDisable() { std::erase(The<Stage>().panels, this); }

}  // namespace platform
