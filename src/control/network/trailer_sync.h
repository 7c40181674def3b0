#pragma once

#include "control/network/replica_pose.h"
#include "platform/net/network_view.h"

/// A trailer among the players: its owner streams its pose, and every other copy follows it, held out of the
/// simulation. A trailer of the scene passes to the player who hitches it.
class TrailerNimbra : public Component, public INetworkObserved, public ReplicaPose {
public:
    void OnSerializeView(NetworkStream& stream) override;

private:
    void Awake() override;
    void Start() override { Hold(Owner()); }
    void FixedUpdate() override;
    /// Whether a car of this player's has it on its hitch.
    bool HitchedHere() const;

    bool held = false;  ///< the body is kinematic because the copy is a replica
};
