#pragma once

#include <vector>

#include "platform/physics/collision.h"

class btCollisionObject;
class btPersistentManifold;

namespace platform::simulation {

class Space;

/// Works out which colliders have begun, gone on or ceased to touch, and tells their objects.
class ContactReporter {
public:
    /// Reads the results of a step, calling nobody.
    void Gather(Space& space);
    void Report();

private:
    /// Two colliders that touch, as the first sees it.
    struct Meeting {
        Collision collision;
        bool trigger = false;
        bool begun = false;   ///< in this step
        bool asleep = false;  ///< nothing is simulated between them, so there is nothing to tell
    };

    void GatherContacts(const btPersistentManifold& manifold);
    void GatherOverlaps(const btCollisionObject& trigger, const btCollisionObject& other);
    static Meeting* Find(std::vector<Meeting>& meetings, const Ref<Collider>& a, const Ref<Collider>& b);
    Meeting& Note(const Ref<Collider>& own, const Ref<Collider>& other, bool trigger);

    std::vector<Meeting> current;
    std::vector<Meeting> previous;
};

}  // namespace platform::simulation
