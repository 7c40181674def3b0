#pragma once

#include "platform/core/mesh.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace platform {

class DetailGroup;

/// Draws a mesh at its object. With distance, and for shadows, the mesh is simplified by itself as far as that
/// cannot be seen, and it is left out once it is a few pixels small.
class MeshRenderer : public Component {
public:
    MeshPtr mesh;                        ///< may be shared; see `OwnMesh`
    std::vector<MaterialPtr> materials;  ///< one per submesh, and an empty one hides it; see `OwnMaterial`
    bool castShadows = true;             ///< only opaque and cutout surfaces ever do
    bool receiveShadows = true;
    bool simplify = true;            ///< off for a mesh that must keep every triangle
    float drawDistance = kInfinity;  ///< metres, at the usual detail bias
    /// For a mesh that shows only through an opening facing one way, as a rim does within its tyre: that way, in its
    /// object's space. From behind the plane across it through the object's origin (or each instance's), or with the
    /// sun there, the mesh is neither drawn nor casts a shadow. Zero: it shows from anywhere.
    Vec3 openSide{0};
    /// When there are any, the mesh is drawn at each of these places within the object instead: trees, lamps, posts.
    /// Each is culled and simplified on its own. Fill it before the first frame.
    std::vector<Mat4> instances;

    /// The material of that slot, first replaced with a copy that is this renderer's alone, unless it already is.
    const MaterialPtr& OwnMaterial(int slot = 0);
    /// The same for the mesh. Call its `Commit` after editing it.
    const MeshPtr& OwnMesh();
    bool HasSlot(int slot) const { return slot >= 0 && slot < std::ssize(materials) && materials[slot]; }

    const Bounds& WorldBounds() const;
    /// The world bounds of each of the `instances`.
    const std::vector<Bounds>& InstanceBounds() const;
    /// Live, and within the view of a live camera.
    bool IsVisible() const;
    /// The nearest group on this object or above it.
    Ref<DetailGroup> Group() const { return group; }
    /// Takes the mesh that suits that distance from the eye, in metres at the usual detail bias, before it is drawn.
    virtual void ChooseDetail(float /*distance*/) {}
    /// Brings `mesh` to the present pose of whatever moves its vertices, in a frame in which it is drawn.
    virtual void Bend() {}

protected:
    void OnEnable() override;
    /// Within the object.
    virtual Bounds LocalBounds() const { return mesh->bounds; }

private:
    friend class DetailGroup;

    void OnDisable() override;
    void OnReparented() override { FindGroup(); }
    void FindGroup();

    /// The world bounds, with what they were worked out from.
    struct Placed {
        Mat4 matrix;
        Bounds local;
        Bounds world;
        std::vector<Bounds> instances;
    };

    std::vector<MaterialPtr> ownMaterials;
    MeshPtr ownMesh;
    Ref<DetailGroup> group;
    mutable Placed placed;
    std::size_t stagePlace = 0;
};

/// Gives the object a renderer.
Ref<MeshRenderer> AddMesh(Object& object, MeshPtr mesh, std::vector<MaterialPtr> materials);
inline Ref<MeshRenderer> AddMesh(Object& object, MeshPtr mesh, MaterialPtr material) {
    return AddMesh(object, std::move(mesh), std::vector{std::move(material)});
}

}  // namespace platform
