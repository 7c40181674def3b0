#pragma once

#include <memory>

#include "platform/core/mesh.h"
#include "platform/scene/component.h"

namespace platform {

namespace simulation {
class Fixture;
struct Shape;
}  // namespace simulation

class Rigidbody;

/// A solid or a trigger volume. Under a Rigidbody it is part of that body; otherwise it is fixed, and costs nothing
/// until it is moved. It follows its object's pose, scale, layer, parent and activity.
///
/// Set the fields right after adding it. If they change once it has been simulated or hit by a ray, call `Refit`.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Stops nothing and reports overlaps, to the objects of both colliders and of their bodies. At least one of
    /// the two must belong to a body or be a character.
    bool isTrigger = false;
    float friction = 0.6f;  ///< a contact takes the lower of its two
    float bounciness = 0;   ///< 0..1; a contact takes the mean of its two

    void Refit();
    /// The body that this is part of; empty when it is fixed.
    Ref<Rigidbody> AttachedBody() const;
    /// Empty unless it is live.
    Bounds WorldBounds() const;

private:
    friend class simulation::Fixture;

    /// The geometry at this scale; only a fixed collider may be hollow.
    virtual simulation::Shape MakeShape(Vec3 scale, bool fixed) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override { Refit(); }
    void OnLayerChanged() override { Refit(); }

    std::unique_ptr<simulation::Fixture> fixture;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 center = {}) : size(size), center(center) {}

    Vec3 size{1};
    Vec3 center;

private:
    simulation::Shape MakeShape(Vec3 scale, bool fixed) const override;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius(radius), center(center) {}

    float radius;
    Vec3 center;

private:
    simulation::Shape MakeShape(Vec3 scale, bool fixed) const override;
};

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : radius(radius), height(height), center(center) {}

    float radius;
    float height;  ///< from tip to tip
    Vec3 center;
    int direction = 1;  ///< the long axis: 0 x, 1 y, 2 z

private:
    simulation::Shape MakeShape(Vec3 scale, bool fixed) const override;
};

/// A mesh's triangles (solid from both sides), or its convex hull. Users of one mesh share the work of preparing it.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh = nullptr, bool convex = false) : convex(convex), mesh(std::move(mesh)) {}

    bool convex;  ///< a trigger, and any part of a body, is convex regardless

    const MeshPtr& GetMesh() const { return mesh; }
    /// Assigning the same mesh again takes up its committed edits.
    void SetMesh(MeshPtr value);

private:
    simulation::Shape MakeShape(Vec3 scale, bool fixed) const override;

    MeshPtr mesh;
};

}  // namespace platform
