#pragma once

#include "online/sync/modification_sync.h"
#include "online/sync/vehicle_network.h"
#include "platform/net/network_view.h"
#include "support/test_drive.h"

/// Passes on what one copy's view calls, to another copy's view, as the room service would: stamped with the
/// replica's owner, and noted by name.
class Relay : public Component {
public:
    std::string call;
    Ref<NetworkView> to;
    const RoomPlayer* from = nullptr;
    std::vector<std::string>* heard = nullptr;

    template <class... P>
    void Heard(P... args) {
        heard->push_back(call);
        if (to) to->Receive(call, {ToNetValue(args)...}, from);
    }
};

/// Two copies of one model in a room, on the proving ground: this player's own, and a replica that another player
/// owns. What the own copy sends reaches the replica as if through the room.
class RoomPair : public TestDrive {
protected:
    static constexpr int kLocal = 1, kOther = 2;

    /// Spawns the model as this player's, enters a room, and makes the replica `offset` metres to the side.
    void Pair(int id, Vec3 offset = {6, 0, 0});
    /// The own copy's stream record, read by the replica; the record may be spoiled on the way.
    void Stream(const std::function<void(NetValues&)>& spoil = {});
    /// Delivers a call to the replica from a player.
    bool Deliver(const std::string& call, const NetValues& values, int actor = kOther);
    const RoomPlayer& Player(int actor) const { return *The<Rooms>().FindPlayer(actor); }

    template <class T>
    Ref<T> Own() const {
        return vehicle->Get<T>();
    }
    template <class T>
    Ref<T> Copy() const {
        return replica->Get<T>();
    }

    /// Passes on the own copy's calls of that name, with the parameters of that receiver, or of those types.
    template <class C, class... P>
    void RelayCall(std::string call, void (C::*)(P...)) {
        RelayCall<std::decay_t<P>...>(std::move(call));
    }
    template <class... P>
    void RelayCall(std::string call) {
        const Ref<Relay> relay = vehicle->AddChild("Relay of " + call)->Add<Relay>();
        relay->call = call;
        relay->to = replica->Get<NetworkView>();
        relay->from = &Player(kOther);
        relay->heard = &heard;
        vehicle->Get<NetworkView>()->Bind(call, relay.Get(), &Relay::Heard<P...>);
    }

    Ref<Object> replica;
    std::vector<std::string> heard;  ///< the calls that the own copy sent, in order

private:
    void EnterRoom();
    void RelayCalls();
};
