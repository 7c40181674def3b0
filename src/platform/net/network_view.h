#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/net/rooms.h"
#include "platform/scene/component.h"

namespace platform {

/// One record of a view's stream: the owner writes values in order, every other copy reads them in the same order.
class NetworkStream {
public:
    explicit NetworkStream(bool writing, NetValues values = {}) : writing(writing), values(std::move(values)) {}

    bool IsWriting() const { return writing; }
    template <class T>
    void SendNext(const T& value) {
        values.push_back(ToNetValue(value));
    }
    /// False, and nothing read, when the record has ended or its next value is of another type; the rest of the
    /// record is then dropped.
    template <class T>
    bool ReceiveNext(T& out) {
        if (failed || next >= values.size() || !FromNetValue(values[next], out)) return !(failed = true);
        ++next;
        return true;
    }
    bool Failed() const { return failed; }
    const NetValues& Values() const { return values; }

private:
    bool writing;
    NetValues values;
    std::size_t next = 0;
    bool failed = false;
};

/// A component whose state a view streams.
class INetworkObserved {
public:
    virtual ~INetworkObserved() = default;
    virtual void OnSerializeView(NetworkStream& stream) = 0;
};

enum class RpcTarget { All, Others };
enum class ViewSynchronization { Off, Reliable, Unreliable };

/// An object's identity among the players of a room, and who owns it. Instances made by `Rooms::Instantiate` are
/// numbered by the service; an object that a scene builds numbers its view itself (`SetSceneViewId`), the same on
/// every client.
///
/// Remote calls go by name. A handler is bound by name and parameter types, so that two components may answer one
/// name with different parameters; a call reaches every handler bound with exactly its types. A call on a view
/// that a player owns counts only when that player sent it.
class NetworkView : public Component {
public:
    /// The view's number in the room; 0 before it has one.
    int ViewId() const { return viewId; }
    /// The owner's number in the room; 0 for an object of the scene, or one made outside a room.
    int OwnerActor() const { return ownerActor; }
    /// Whether this client owns the object. Outside a room it owns everything; a scene's object belongs to the
    /// master client.
    bool IsMine() const;
    /// For a scene's object, from 1 to 999. It keeps the player who has taken it over in this room, if any.
    void SetSceneViewId(int id);
    /// Makes an object of the world this player's: from now on he alone streams and calls it, on every client, until
    /// he gives it back or leaves the room, and it returns to the scene. It counts as his at once; the server tells
    /// the others. Nothing happens outside a room, while another player holds it, or for a view below
    /// `kFirstSharedView`, which the scene keeps.
    void RequestOwnership();
    /// Returns an object of the world that this player holds to the scene.
    void GiveBackOwnership();

    ViewSynchronization synchronization = ViewSynchronization::Unreliable;
    /// Their streams follow one another in this order; each must be an `INetworkObserved`.
    std::vector<Ref<Component>> observedComponents;
    void Observe(Ref<Component> component);

    /// Calls `method` on the chosen players' copies of this object. To all, it runs here at once, inside this call.
    /// Outside a room nothing happens. On a view that another player owns it runs only here.
    template <class... Args>
    void RPC(std::string_view method, RpcTarget target, const Args&... args) {
        Send(method, target, 0, {ToNetValue(args)...});
    }
    /// The same, to one player.
    template <class... Args>
    void RPC(std::string_view method, const RoomPlayer& player, const Args&... args) {
        Send(method, RpcTarget::Others, player.actorNumber, {ToNetValue(args)...});
    }

    /// Answers calls of that name with these parameter types. The binding ends with `owner`.
    template <class Owner, class Base, class... Parameters>
    void Bind(std::string_view method, Owner* owner, void (Base::*handler)(Parameters...)) {
        Handler entry{std::string(method), {TypeIndexOf<std::decay_t<Parameters>>()...}, owner->Life(), {}};
        entry.call = [owner, handler](const NetValues& values) {
            std::tuple<std::decay_t<Parameters>...> parameters;
            std::size_t index = 0;
            std::apply([&](auto&... each) { (void)(FromNetValue(values[index++], each) && ...); }, parameters);
            std::apply([&](auto&... each) { (owner->*handler)(each...); }, parameters);
        };
        handlers.push_back(std::move(entry));
    }

    /// The player who sent the call or stream being handled now; null outside a handler.
    const RoomPlayer* Sender() const { return sender; }

    // For the room service.
    void Assign(int id, int owner) { viewId = id, ownerActor = owner; }
    /// False when no handler has this name and these types.
    bool Receive(const std::string& method, const NetValues& values, const RoomPlayer* from);
    void WriteStream(std::vector<NetValues>& records);
    void ReadStream(const std::vector<NetValues>& records, const RoomPlayer* from);

private:
    struct Handler {
        std::string method;
        std::vector<std::size_t> types;
        Lifetime owner;
        std::function<void(const NetValues&)> call;
    };

    template <class T>
    static std::size_t TypeIndexOf() {
        return NetValue(std::in_place_type<WireType<T>>).index();
    }

    void Awake() override;
    void OnDestroy() override;
    void Send(std::string_view method, RpcTarget target, int actorNumber, NetValues values);

    int viewId = 0;
    int ownerActor = 0;
    std::vector<Handler> handlers;
    const RoomPlayer* sender = nullptr;
};

}  // namespace platform
