/*
 * Answers questions about the running scene as JSON: objects by name, the main camera and the
 * navigator's route. Each handler calls Boot before it reads the scene, and none changes an object
 * itself.
 */
#include "command.h"
#include "platform/kits/route_navigator.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"

namespace {

/// The particles in the air of the object's own systems and those below it.
std::size_t ParticlesOf(Object& object) {
    std::size_t count = 0;
    // Counts overlap between nested objects: a parent with 3 particles of its own and a child with
    // 5 reports 8, while the child reports 5.
    for (const Ref<ParticleSystem>& system : object.GetAllInChildren<ParticleSystem>())
        count += system->Particles().size();
    return count;
}

Json Describe(Object& object) {
    Json described{{"name", object.name},
                   {"position", ToJson(object.Position())},
                   {"angles", ToJson(EulerAngles(object.Rotation()))},
                   {"localAngles", ToJson(EulerAngles(object.LocalRotation()))},
                   {"particles", ParticlesOf(object)}};
    // The key is left out, not null, when the object itself has no Rigidbody.
    if (const Ref<Rigidbody> body = object.Get<Rigidbody>()) described["center"] = ToJson(body->CenterOfMass());
    return described;
}

Json FindObjects(Session& session, Arguments& arguments) {
    const std::string name = arguments.Rest();
    session.Boot();
    Json found = Json::array();
    for (Object* root : SceneRoots())
        root->Walk([&](Object& each) {
            // Names must match exactly; namesakes each get an entry, and no match leaves an empty
            // array instead of an error.
            if (each.IsActive() && each.name == name) found.push_back(Describe(each));
        });
    return {{"objects", found}};
}

Json MainCamera(Session& session, Arguments&) {
    session.Boot();
    if (!Camera::Main()) throw CommandError("there is no camera");
    return Describe(Camera::Main()->Owner());
}

Json ShownRoute(Session& session, Arguments&) {
    session.Boot();
    Json points = Json::array();
    // Without a navigator the answer is the same empty list as for an empty route.
    if (const Ref<RouteNavigator> navigator = FindComponent<RouteNavigator>())
        for (Vec3 point : navigator->Route()) points.push_back(ToJson(point));
    return {{"points", points}};
}

const CommandTable kCommands{{"objects", FindObjects}, {"camera", MainCamera}, {"route", ShownRoute}};

}  // namespace
