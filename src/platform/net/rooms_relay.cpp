/*
 * Applies what other players do to shared views and instances: calls, streams, building,
 * destroying and taking over. A view id tells its maker, since dividing it by kViewsPerActor gives
 * the actor number, and `instances` and `addresses` are both keyed by it. NoteCopies and CarryOver
 * work as a pair: the first records the living copies with their poses, and the second rebuilds
 * those whose objects have gone since. Rebuilding runs through Instantiate, so its checks hold for
 * carried copies too.
 */
#include "platform/core/log.h"
#include "platform/net/network_view.h"
#include "platform/net/rooms_client.h"
#include "platform/scene/loading.h"

namespace platform {
namespace {

/// Whether `actor` may speak for the view: its owner, or for an object of the scene anyone.
bool SpeaksFor(const NetworkView& view, int actor) { return view.OwnerActor() == 0 || view.OwnerActor() == actor; }

}  // namespace

void RoomsClient::Rpc(const Message& message) {
    if (state != ClientState::InRoom) return;
    NetworkView* view = FindView(message.viewId);
    if (!view) return LogWarning("A call \"{}\" came for view {}, which is not here", message.name, message.viewId);
    if (!SpeaksFor(*view, message.actor))
        return LogWarning("Dropped a call \"{}\" from player {} on another's view", message.name, message.actor);
    // A caller who is not in the player list still reaches the handler, as a player with nothing
    // but a number. The pointer handed on may point to this local, so it holds only during the
    // call.
    const RoomPlayer stranger{message.actor};
    const RoomPlayer* sender = Player(message.actor);
    if (!view->Receive(message.name, message.values, sender ? sender : &stranger))
        LogInfo("No handler answers the call \"{}\" with these values on view {}", message.name, message.viewId);
}

void RoomsClient::Stream(const Message& message) {
    if (state != ClientState::InRoom) return;
    NetworkView* view = FindView(message.viewId);
    if (!view) return;
    // Stricter than for calls: a scene view without an owner takes streams from the master client
    // alone, so that two writers never pull it about.
    const bool writer = view->OwnerActor() == 0 ? message.actor == masterActor : view->OwnerActor() == message.actor;
    if (!writer) return LogWarning("Dropped a stream from player {} of another's view", message.actor);
    if (const RoomPlayer* sender = Player(message.actor)) view->ReadStream(message.records, sender);
}

/// Only what this game itself shares, and no more of it than the room allows a player: anything else could be the
/// whole of a map, or another camera in place of the player's.
void RoomsClient::Instantiate(const Message& message) {
    // An id that is already known is ignored, so a repeated message builds nothing twice.
    if (state != ClientState::InRoom || instances.contains(message.viewId)) return;
    // Counts the entries in the sender's block of ids. With 1000 ids per actor, say, 3007 / 1000
    // gives actor 3. An entry whose object has gone still counts until it is erased.
    const auto owned = std::ranges::count_if(
        instances, [&](const auto& each) { return each.first / kViewsPerActor == message.actor; });
    const bool shared = The<Rooms>().IsShared(message.name) && The<Library>().HasTemplate(message.name);
    // The last test keeps a player from claiming an id in another's block.
    if (!shared || owned >= RoomLimits::instances || message.viewId / kViewsPerActor != message.actor) {
        // `insert` reports true only for a new name, so each refused name is logged once, however
        // often it comes.
        if (refusedTemplates.insert(message.name).second)
            LogWarning("Dropped an instance of \"{}\" from player {}: this game builds no such thing for another",
                       message.name, message.actor);
        return;
    }
    // A failed build records nothing, which leaves the id free for a later message.
    if (Ref<Object> instance = MakeInstance(message.name, message.pose, message.viewId, message.actor)) {
        instances[message.viewId] = instance;
        addresses[message.viewId] = message.name;
    }
}

void RoomsClient::Destroy(const Message& message) {
    const auto found = instances.find(message.viewId);
    if (found == instances.end()) return;
    // The object may have gone already; its entries are removed all the same.
    if (found->second) found->second->Destroy();
    instances.erase(found);
    addresses.erase(message.viewId);
}

void RoomsClient::NoteCopies() {
    carried.clear();
    if (state != ClientState::InRoom) return;
    // Takes the pose that the copy has now, not the one it was first built with.
    for (const auto& [viewId, address] : addresses)
        if (const auto found = instances.find(viewId); found != instances.end() && found->second)
            carried.push_back({.kind = MessageKind::Instantiate,
                               .actor = viewId / kViewsPerActor,
                               .viewId = viewId,
                               .name = address,
                               .pose = found->second->GetPose()});
}

void RoomsClient::CarryOver() {
    if (state != ClientState::InRoom) return carried.clear();
    // Walks a copy of the map, because erasing from the map being walked would invalidate the
    // iterator. An own instance that has gone is announced, so that the others remove theirs.
    for (const auto& [viewId, instance] : std::map(instances))
        if (!instance && viewId / kViewsPerActor == localActor) {
            Send({.kind = MessageKind::Destroy, .viewId = viewId});
            instances.erase(viewId);
        }
    // The exchange empties `carried` first, so a second call rebuilds nothing. A copy whose object
    // is still alive is left as it is.
    for (const Message& copy : std::exchange(carried, {}))
        if (const auto found = instances.find(copy.viewId); found != instances.end() && !found->second) {
            // Must come before Instantiate, which ignores ids it still finds in the map and would
            // count this one against the sender's limit.
            instances.erase(found);
            Instantiate(copy);
        }
}

/// A view that its holder's game builds only later takes its holder from `sceneHolders`.
void RoomsClient::TakeOver(const Message& message) {
    if (state != ClientState::InRoom) return;
    // Actor 0 hands the view back to nobody and needs no player; another number must belong to a
    // player in the room.
    if (!IsSharedSceneView(message.viewId) || (message.actor != 0 && !Player(message.actor)))
        return LogWarning("Dropped a take-over of view {} by player {}", message.viewId, message.actor);
    if (message.actor == 0)
        sceneHolders.erase(message.viewId);
    else
        sceneHolders[message.viewId] = message.actor;
    if (NetworkView* view = FindView(message.viewId)) view->Assign(message.viewId, message.actor);
}

Ref<Object> RoomsClient::MakeInstance(const std::string& address, Pose pose, int viewId, int owner) {
    Ref<Object> instance;
    // The view gets its id and owner within the same Build call that creates the object. A
    // template without a view is still returned, with only a warning.
    Build([&] {
        instance = The<Library>().Instantiate(address, pose);
        if (!instance) return;
        if (Ref<NetworkView> view = instance->GetInChildren<NetworkView>(Inactive::Include))
            view->Assign(viewId, owner);
        else
            LogWarning("The template \"{}\" has no NetworkView to share it by", address);
    });
    return instance;
}

}  // namespace platform
