#include "platform/net/network_view.h"

#include "platform/core/log.h"
#include "platform/net/rooms_client.h"
#include "platform/scene/guard.h"

namespace platform {

bool NetworkView::IsMine() const {
    const Rooms& rooms = The<Rooms>();
    if (!rooms.InRoom()) return true;
    return ownerActor == 0 ? rooms.IsMasterClient() : ownerActor == rooms.LocalActor();
}

void NetworkView::SetSceneViewId(int id) {
    const std::map<int, int>& holders = The<Rooms>().Client().sceneHolders;
    const auto held = holders.find(id);
    Assign(id, held != holders.end() ? held->second : 0);
}

void NetworkView::RequestOwnership() {
    Rooms& rooms = The<Rooms>();
    if (!rooms.InRoom() || !IsSharedSceneView(viewId) || ownerActor != 0) return;
    ownerActor = rooms.LocalActor();
    rooms.Client().sceneHolders[viewId] = ownerActor;
    rooms.Client().Send({.kind = MessageKind::TakeOver, .viewId = viewId});
}

void NetworkView::GiveBackOwnership() {
    Rooms& rooms = The<Rooms>();
    if (!rooms.InRoom() || !IsSharedSceneView(viewId) || ownerActor != rooms.LocalActor()) return;
    ownerActor = 0;
    rooms.Client().sceneHolders.erase(viewId);
    rooms.Client().Send({.kind = MessageKind::GiveBack, .viewId = viewId});
}

void NetworkView::Observe(Ref<Component> component) {
    for (const auto& each : observedComponents)
        if (each.Get() == component.Get()) return;
    observedComponents.push_back(component);
}

bool NetworkView::Receive(const std::string& method, const NetValues& values, const RoomPlayer* from) {
    std::vector<std::size_t> types;
    for (const auto& value : values) types.push_back(value.index());
    bool answered = false;
    sender = from;
    for (const auto& handler : std::vector(handlers))
        if (handler.owner.Alive() && handler.method == method && handler.types == types) {
            answered = true;
            Guarded([&] { handler.call(values); });
        }
    sender = nullptr;
    return answered;
}

void NetworkView::WriteStream(std::vector<NetValues>& records) {
    records.clear();
    for (const auto& each : observedComponents) {
        NetworkStream stream(true);
        if (auto* observed = dynamic_cast<INetworkObserved*>(each.Get())) observed->OnSerializeView(stream);
        records.push_back(stream.Values());
    }
}

void NetworkView::ReadStream(const std::vector<NetValues>& records, const RoomPlayer* from) {
    sender = from;
    for (std::size_t i = 0; i < records.size() && i < observedComponents.size(); ++i) {
        NetworkStream stream(false, records[i]);
        if (auto* observed = dynamic_cast<INetworkObserved*>(observedComponents[i].Get()))
            Guarded([&] { observed->OnSerializeView(stream); });
    }
    sender = nullptr;
}

void NetworkView::Awake() { The<Rooms>().Client().views.push_back(this); }

void NetworkView::OnDestroy() {
    std::erase_if(The<Rooms>().Client().views, [this](const Ref<NetworkView>& each) { return each.Get() == this; });
}

void NetworkView::Send(std::string_view method, RpcTarget target, int actorNumber, NetValues values) {
    Rooms& rooms = The<Rooms>();
    if (!rooms.InRoom()) return;
    const std::string name(method);
    const RoomPlayer* self = rooms.FindPlayer(rooms.LocalActor());
    if ((target == RpcTarget::All && actorNumber == 0) || actorNumber == rooms.LocalActor())
        Receive(name, values, self);
    if (actorNumber == rooms.LocalActor()) return;
    if (viewId == 0) return LogWarning("The call \"{}\" is on a view without a number", name);
    if (ownerActor != 0 && ownerActor != rooms.LocalActor()) return;  // the server would refuse it
    rooms.Client().Send(
        {.kind = MessageKind::Rpc, .viewId = viewId, .number = actorNumber, .name = name, .values = std::move(values)});
}

}  // namespace platform
