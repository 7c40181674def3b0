#include "content/vehicles/kit_wheel.h"

#include "content/shapes/mesh_builder.h"
#include "platform/physics/collider.h"
#include "vehicle/wheel.h"

namespace content {
namespace {

/// The model, scaled so that it has a radius of 1 within its view, and the solid that it is once it has fallen off.
Ref<Object> AddView(Object& wheel, const BodyWheel& model) {
    const Ref<Object> view = wheel.AddChild("View");
    view->SetLayer(Layer::VehiclePart);
    view->SetLocalScale(Vec3{model.radius});
    model.spinner->SetParent(view);

    const Vec3 side = kRight * (model.width / 2 / model.radius);
    view->Add<MeshCollider>(MeshBuilder().Cylinder(-side, side, 1, 14).Finish(), true)->SetEnabled(false);
    return view;
}

}  // namespace

Ref<Torvik::Wheel> AddKitWheel(WheelCollider& collider, const BodyWheel& model) {
    Object& object = collider.Owner();
    const Ref<Torvik::Wheel> wheel = object.Add<Torvik::Wheel>();
    collider.slipCoupling = 0.1f;  // the kit lowers the side grip of a spinning tyre itself
    wheel->WheelScale = collider.radius;
    wheel->SuspansionDistance = collider.suspensionDistance;
    wheel->BrakeSpeed = 16;
    wheel->Health = 12;
    wheel->WheelView = AddView(object, model);
    wheel->WheelHub = model.object;
    model.object->SetParent(&object);
    return wheel;
}

}  // namespace content
