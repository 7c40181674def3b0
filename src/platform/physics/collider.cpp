/*
 * Passes a collider's component events on to the fixture it owns: a change of mesh, parent or
 * layer invalidates it, and disabling withdraws it. The shape makers bake the object's scale into
 * the geometry.
 */
#include "platform/physics/collider.h"

#include "platform/physics/backend/body.h"
#include "platform/physics/backend/fixture.h"

namespace platform {

using namespace simulation;

Collider::Collider() : fixture(std::make_unique<Fixture>(*this)) {}
Collider::~Collider() = default;

void Collider::Refit() { fixture->Invalidate(true); }
Ref<Rigidbody> Collider::AttachedBody() const { return fixture->Carrier(); }
Bounds Collider::WorldBounds() const { return fixture->WorldBounds(); }

void Collider::OnEnable() { Refit(); }
void Collider::OnDisable() { fixture->Withdraw(); }

void Collider::OnMoved() {
    // Part of a body is left alone here; only a fixed collider is invalidated by its own move.
    if (!fixture->body) fixture->Invalidate(false);
}

Shape BoxCollider::MakeShape(Vec3 scale, bool) const { return BoxShape(size * scale, center * scale); }

Shape SphereCollider::MakeShape(Vec3 scale, bool) const {
    // The widest axis wins, whatever its sign: scale (1, -3, 2) makes radius 0.5 into 1.5.
    const Vec3 stretch = glm::abs(scale);
    return SphereShape(radius * std::max({stretch.x, stretch.y, stretch.z}), center * scale);
}

Shape CapsuleCollider::MakeShape(Vec3 scale, bool) const {
    const Vec3 stretch = glm::abs(scale);
    // For direction 1 these are z and x, so scale (2, 3, 1) turns radius 0.5 and height 2 into 1
    // and 6.
    const float across = std::max(stretch[(direction + 1) % 3], stretch[(direction + 2) % 3]);
    return CapsuleShape(radius * across, height * stretch[direction], direction, center * scale);
}

void MeshCollider::SetMesh(MeshPtr value) {
    mesh = std::move(value);
    Refit();
}

Shape MeshCollider::MakeShape(Vec3 scale, bool fixed) const {
    return fixed && !convex ? TriangleShape(mesh, scale) : HullShape(mesh, scale);
}

}  // namespace platform
