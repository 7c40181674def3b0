#include "control/network/trailer_sync.h"

#include "platform/physics/rigidbody.h"
#include "vehicle/car_controller.h"
#include "vehicle/trailer_controller.h"

void TrailerNimbra::Awake() { Owner().Get<NetworkView>()->Observe(this); }

void TrailerNimbra::OnSerializeView(NetworkStream& stream) {
    const Ref<Rigidbody> body = Owner().Get<Rigidbody>();
    if (stream.IsWriting()) {
        stream.SendNext(Owner().Position());
        stream.SendNext(Owner().Rotation());
        stream.SendNext(body ? body->velocity : Vec3{});
        return;
    }
    if (!FromRemoteOwner(*Owner().Get<NetworkView>())) return;
    Vec3 position, received;
    Quat rotation;
    if (stream.ReceiveNext(position) && stream.ReceiveNext(rotation) && stream.ReceiveNext(received))
        Take(position, rotation, received);
    else
        LogWarning("A trailer's record of the wrong shape was dropped");
}

/// A trailer whose view has no number is shared with no one, and keeps to its own physics.
void TrailerNimbra::FixedUpdate() {
    NetworkView& view = *Owner().Get<NetworkView>();
    if (!view.ViewId()) return;
    // The player who unhitches it hands it back, so that the next who hitches it may take it over.
    if (HitchedHere())
        view.RequestOwnership();
    else
        view.GiveBackOwnership();
    // One that no player has taken over stands where the scene built it, the same in every game, and is not sent.
    view.synchronization = view.OwnerActor() ? ViewSynchronization::Unreliable : ViewSynchronization::Off;
    const bool replica = IsReplica(view);
    const Ref<Rigidbody> body = Owner().Get<Rigidbody>();
    if (body && replica != held) body->isKinematic = held = replica;
    if (replica) Follow(Owner(), body.Get());
}

bool TrailerNimbra::HitchedHere() const {
    const Ref<Torvik::TrailerController> trailer = Owner().Get<Torvik::TrailerController>();
    if (!trailer || !trailer->ConnectedToCar) return false;
    const Ref<NetworkView> car = trailer->ConnectedToCar->Owner().GetInParent<NetworkView>();
    return !car || car->IsMine();
}
