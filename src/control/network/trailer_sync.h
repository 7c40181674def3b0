#pragma once

#include "control/network/replica_pose.h"
#include "platform/net/network_view.h"

/// A trailer among the players: its owner streams its pose, and every other copy follows it.
class TrailerNimbra : public Component, public INetworkObserved, public ReplicaPose {
public:
    void OnSerializeView(NetworkStream& stream) override;

private:
    void Awake() override;
    void Start() override { Hold(Owner()); }
    void FixedUpdate() override;
};
