#include "control/network/trailer_sync.h"

#include "platform/physics/rigidbody.h"

void TrailerNimbra::Awake() { Owner().Get<NetworkView>()->Observe(this); }

void TrailerNimbra::OnSerializeView(NetworkStream& stream) {
    const Ref<Rigidbody> body = Owner().Get<Rigidbody>();
    if (stream.IsWriting()) {
        stream.SendNext(Owner().Position());
        stream.SendNext(Owner().Rotation());
        stream.SendNext(body ? body->velocity : Vec3{});
        return;
    }
    if (!FromOwner(*Owner().Get<NetworkView>())) return;
    Vec3 position, received;
    Quat rotation;
    if (stream.ReceiveNext(position) && stream.ReceiveNext(rotation) && stream.ReceiveNext(received))
        Take(position, rotation, received);
    else
        LogWarning("A trailer's record of the wrong shape was dropped");
}

/// A trailer whose view has no number is shared with no one, and keeps to its own physics.
void TrailerNimbra::FixedUpdate() {
    const NetworkView& view = *Owner().Get<NetworkView>();
    if (view.ViewId() && IsReplica(view)) Follow(Owner(), Owner().Get<Rigidbody>().Get());
}
