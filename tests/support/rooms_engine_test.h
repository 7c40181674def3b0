#pragma once

#include <optional>

#include "platform/net/network_view.h"
#include "support/engine_test.h"

class RoomPeer;

/// Answers "Hear" with the sender's number, and streams one float.
class Beacon : public platform::Component, public platform::INetworkObserved {
public:
    std::vector<int> heardFrom;
    int viewIdAtAwake = -1, ownerAtAwake = -1;

private:
    void Awake() override;
    void Hear(int) { heardFrom.push_back(view->Sender()->actorNumber); }
    void OnSerializeView(platform::NetworkStream& stream) override;

    Ref<platform::NetworkView> view;
};

/// Writes down what the room service tells the game.
class RoomsDiary : public platform::RoomsCallbacks {
public:
    int connections = 0;
    std::optional<platform::DisconnectCause> disconnection;
    std::vector<platform::RoomInfo> listed;
    /// "create", "join" or "random", with the error.
    std::vector<std::pair<std::string, platform::RoomError>> refusals;

private:
    void OnConnectedToMaster() override { ++connections; }
    void OnDisconnected(platform::DisconnectCause cause) override { disconnection = cause; }
    void OnRoomListUpdate(const std::vector<platform::RoomInfo>& rooms) override;
    void OnCreateRoomFailed(platform::RoomError error, const std::string&) override;
    void OnJoinRoomFailed(platform::RoomError error, const std::string&) override;
    void OnJoinRandomFailed(platform::RoomError error, const std::string&) override;
};

/// A test of one game's room service, its default region at 127.0.0.1:`port`. The template "Nimbra Vehicles/Beacon" is
/// a shared object, and `diary` hears the service's news.
class RoomsEngineTest : public EngineTest {
protected:
    /// A fresh engine whose default region is on that port.
    void UseRegion(int port);
    /// Runs frames until `condition` holds, for up to `seconds` of real time.
    bool AwaitFrames(const std::function<bool()>& condition, double seconds = 2);
    void RunFrame();
    /// Connects, and waits until requests can be made.
    bool Connect();
    /// A fresh engine whose server is `server`, a peer posing as one, which puts this game into the room "city" as
    /// actor 2, beside actor 1, its master.
    bool EnterPosedRoom(RoomPeer& server);

    platform::Rooms& Rooms() { return The<platform::Rooms>(); }
    Ref<RoomsDiary> diary;
};
