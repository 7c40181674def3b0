/*
 * Sets up an engine that talks to a room server, real or posed, and runs its frames by hand while
 * waiting. The beacon and the diary record what the engine tells them, for tests to compare.
 */
#include "support/rooms_engine_test.h"

#include <chrono>
#include <thread>

#include "platform/scene/loading.h"
#include "support/room_peer.h"

using namespace platform;

void Beacon::Awake() {
    view = Owner().Get<NetworkView>();
    // Copied now, so that a test can tell what was already set during Awake from what came later.
    viewIdAtAwake = view->ViewId(), ownerAtAwake = view->OwnerActor();
    view->Bind("Hear", this, &Beacon::Hear);
}

void Beacon::OnSerializeView(NetworkStream& stream) {
    if (stream.IsWriting()) stream.SendNext(42.5f);
}

void RoomsDiary::OnRoomListUpdate(const std::vector<RoomInfo>& rooms) {
    // Updates are appended, so a room listed in two of them appears twice.
    listed.insert(listed.end(), rooms.begin(), rooms.end());
}
void RoomsDiary::OnCreateRoomFailed(RoomError error, const std::string&) { refusals.emplace_back("create", error); }
void RoomsDiary::OnJoinRoomFailed(RoomError error, const std::string&) { refusals.emplace_back("join", error); }
void RoomsDiary::OnJoinRandomFailed(RoomError error, const std::string&) { refusals.emplace_back("random", error); }

void RoomsEngineTest::UseRegion(int port) {
    engine.reset();
    engine.emplace(EngineOptions{.dataFolder = dataFolder.Path(), .roomsAddress = LoopbackAddress(port)});
    The<Library>().AddTemplate("Nimbra Vehicles/Beacon",
                               {[](Object& root) { root.Add<NetworkView>()->Observe(root.Add<Beacon>()); }, {}});
    const Ref<Object> listener = Object::Create("Rooms diary");
    // Without this a scene change would take the diary with it.
    listener->KeepAcrossScenes();
    diary = listener->Add<RoomsDiary>();
}

bool RoomsEngineTest::AwaitFrames(const std::function<bool()>& condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds succeeds without a
    // frame.
    for (; !condition(); RunFrame())
        if (std::chrono::steady_clock::now() > end) return false;
    return true;
}

void RoomsEngineTest::RunFrame() {
    RunFrames(1);
    // Gives the other end real time to answer between frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool RoomsEngineTest::Connect() {
    return Rooms().ConnectUsingSettings() && AwaitFrames([&] { return Rooms().IsConnectedAndReady(); });
}

bool RoomsEngineTest::EnterPosedRoom(RoomPeer& server) {
    UseRegion(server.Port());
    // Frames must run while the server waits, as both ends share this thread.
    if (!Rooms().ConnectUsingSettings() || !server.AwaitClient([&] { RunFrame(); })) return false;
    server.Send({.kind = MessageKind::Welcome});
    server.Send(
        {.kind = MessageKind::Joined, .actor = 2, .count = 1, .name = "city", .players = {{1, "one"}, {2, "me"}}});
    return AwaitFrames([&] { return Rooms().InRoom(); });
}
