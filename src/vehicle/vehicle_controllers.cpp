/*
 * Prepares a vehicle once at creation, then derives its motion from the rigid body in each physics
 * step. Awake measures the meshes before it looks for missing pieces, because empty bounds count
 * as one, and calls SetUp last, when body, centre of mass and bounds are in place. FixedUpdate
 * writes the speed and angle that SpeedInHour and VehicleDirection read. Contacts and resets go
 * out as events.
 */
#include "vehicle/vehicle_controllers.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/damage/damage_controller.h"
#include "vehicle/math_extensions.h"
#include "vehicle/mesh_bounds.h"
#include "vehicle/settings.h"
#include "vehicle/wheel.h"

namespace Torvik {

void VehicleControllers::Awake() {
    RB = Owner().Get<Rigidbody>();
    MeasureBody();
    if (const char* piece = MissingPiece()) {
        LogError("[{}] vehicle without {}", Owner().name, piece);
        SetEnabled(false);
        return;
    }
    RB->centerOfMass = COM->LocalPosition();
    AddAiDetectionBox();
    SetUp();
}

const char* VehicleControllers::MissingPiece() const {
    if (!RB) return "a rigid body";
    if (!COM) return "a centre of mass";
    return Bounds.Empty() ? "a mesh" : nullptr;
}

void VehicleControllers::MeasureBody() {
    Ref<MeshRenderer> largest;
    // Below any squared size, so even a mesh without extent can become the largest.
    float largestSize = -1;
    for (const Ref<MeshRenderer>& renderer : Owner().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->Enabled()) continue;
        const platform::Bounds box = BoundsWithin(Owner(), *renderer);
        Bounds.Encapsulate(box);
        if (SquaredLength(box.Size()) <= largestSize) continue;
        largest = renderer;
        largestSize = SquaredLength(box.Size());
    }
    const Vec3 edges = Bounds.Size();
    Size = std::max({edges.x, edges.y, edges.z});
    if (BaseViews.empty() && largest) BaseViews = {largest};
}

void VehicleControllers::AddAiDetectionBox() {
    Build([this] {
        const Ref<Object> box = Owner().AddChild("Collider for AI detection");
        box->SetLayer(B::GameSettings().LayerForAiDetection);
        // A trigger reports overlaps without pushing anything. It sits on a child of its own
        // because the layer belongs to the object, and the vehicle must keep its own.
        box->Add<BoxCollider>(Bounds.Size(), Bounds.Center())->isTrigger = true;
    });
}

void VehicleControllers::FixedUpdate() {
    CurrentSpeed = Length(RB->velocity);
    // Saved before the new angle is worked out, so that the two can be compared across one step.
    PrevVelocityAngle = VelocityAngle;
    const Vec3 travel = VectorExtentions::ZeroHeight(Inverse(Rotation()) * RB->velocity);
    // Travel is in the vehicle's own axes: equal parts right and forwards give 45 degrees,
    // straight back gives 180. Below 0.1 m/s (0.01 squared) the direction would be mostly noise,
    // so the angle is 0.
    VelocityAngle = SquaredLength(travel) > 0.01f ? Degrees(std::atan2(travel.x, travel.z)) : 0;
    VehicleIsGrounded = std::ranges::any_of(Wheels, [](auto& wheel) { return wheel->IsGrounded(); });
}

void VehicleControllers::OnCollisionEnter(const Collision& collision) { CollisionAction.SafeInvoke(*this, collision); }

void VehicleControllers::OnCollisionStay(const Collision& collision) {
    CollisionStayAction.SafeInvoke(*this, collision);
}

// Listeners to the first event still find the old pose and velocity; those to the second find the
// new ones. Wheels use the second to drop their slip.
void VehicleControllers::ResetVehicle() {
    BeforeResetVehicleAction.SafeInvoke();
    if (RB) RB->velocity = RB->angularVelocity = {};
    SetPosition(Position() + kUp * 2.f);
    // Keeps the heading but drops pitch and roll, which is what turns an overturned vehicle
    // upright.
    SetRotation(Euler(0, EulerAngles(Rotation()).y, 0));
    AfterResetVehicleAction.SafeInvoke();
}

void VehicleControllers::RestoreVehicle() {
    if (const Ref<VehicleDamageController> damage = Owner().Get<VehicleDamageController>())
        damage->RestoreCar();
    else
        LogError("VehicleDamageController component not found");
}

Vec3 VehicleControllers::Position() const { return MovesByBody() ? RB->Position() : Owner().Position(); }

Quat VehicleControllers::Rotation() const { return MovesByBody() ? RB->Rotation() : Owner().Rotation(); }

void VehicleControllers::SetPosition(Vec3 value) {
    MovesByBody() ? RB->SetPosition(value) : Owner().SetPosition(value);
}

void VehicleControllers::SetRotation(Quat value) {
    MovesByBody() ? RB->SetRotation(value) : Owner().SetRotation(value);
}

float VehicleControllers::SpeedInHour() const {
    return CurrentSpeed * (B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM ? C::KPHMult : C::MPHMult);
}

int VehicleControllers::VehicleDirection() const {
    if (CurrentSpeed < 1) return 0;
    // Exactly 90 degrees, a pure sideways slide, counts as backwards.
    return std::abs(VelocityAngle) < 90 ? 1 : -1;
}

bool VehicleControllers::VehicleIsVisible() {
    // The answer is kept between checks, so it can be half a second old; wheels ask for it every
    // frame.
    if (Time().now - LastCheckVisibleTime > 0.5) {
        visible = std::ranges::any_of(BaseViews, [](auto& view) { return view && view->IsVisible(); });
        LastCheckVisibleTime = Time().now;
    }
    return visible;
}

}  // namespace Torvik
