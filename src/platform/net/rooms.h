#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/net_value.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace platform {

class NetworkView;
class RoomsClient;
struct Message;

/// The addresses of the templates that a room builds in every game: the vehicles.
inline constexpr std::string_view kSharedTemplates = "Nimbra Vehicles/";
/// Whether the address begins with one of `prefixes`, the shared templates of a game or a server.
bool IsSharedTemplate(const std::vector<std::string>& prefixes, std::string_view address);

/// A player in the current room. The room's list is ordered by ascending actor number, the same on every client.
struct RoomPlayer {
    int actorNumber = 0;  ///< from 1, unique in the room; reused only after two million players have come through
    std::string nickName;
    bool isLocal = false;
    bool isMasterClient = false;
    std::map<std::string, std::string> properties;  ///< custom ones, as the server has set them while in this room
};

/// A room as the lobby lists it.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    bool removedFromList = false;                   ///< it closed, filled up or was hidden since the last list
    std::map<std::string, std::string> properties;  ///< only those named lobby-visible when it was made
    bool operator==(const RoomInfo&) const = default;
};

struct RoomOptions {
    int maxPlayers = 0;  ///< 0: the server's largest, 10
    bool isVisible = true;
    bool isOpen = true;
    std::map<std::string, std::string> properties;
    std::vector<std::string> lobbyProperties;  ///< the names of the properties that the lobby shows
};

/// A server, one region of the world.
struct Region {
    std::string code;     ///< as passed to `SetFixedRegion`
    std::string name;     ///< as the player reads it
    std::string address;  ///< HOST:PORT
};

enum class ClientState { Disconnected, Connecting, ConnectedToMaster, JoiningLobby, InLobby, Joining, InRoom, Leaving };

enum class DisconnectCause { None, ClientRequest, ServerUnreachable, ServerTimeout, Kicked, Refused, Flooding };

/// Refusals that the server gives to a request, with a text for the log.
enum class RoomError { None, NameTaken, RoomFull, RoomNotFound, NoRandomRoom, NotAllowed, BadRequest };

/// A component that hears the room service's news while it is enabled. Overrides call the base's OnEnable and
/// OnDisable when they override those too.
class RoomsCallbacks : public Component {
public:
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause) {}
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(RoomError, const std::string& /*message*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(RoomError, const std::string& /*message*/) {}
    virtual void OnJoinRandomFailed(RoomError, const std::string& /*message*/) {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const RoomPlayer&) {}
    virtual void OnPlayerLeftRoom(const RoomPlayer&) {}
    virtual void OnMasterClientSwitched(const RoomPlayer& /*newMaster*/) {}
    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    /// Rooms that are new, changed or gone since the last list; the first list after joining the lobby has them all.
    virtual void OnRoomListUpdate(const std::vector<RoomInfo>&) {}
    /// Custom properties of the room that its master changed, with their new values.
    virtual void OnRoomPropertiesUpdate(const std::map<std::string, std::string>& /*changed*/) {}
    /// Custom properties that a player changed, with their new values; `player` has them already.
    virtual void OnPlayerPropertiesUpdate(const RoomPlayer& /*player*/,
                                          const std::map<std::string, std::string>& /*changed*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// This client's place in online play: one connection to one region's server, its lobby, and at most one room.
///
/// Requests answer at once with whether they were sent; the outcome arrives later through `RoomsCallbacks`, on the
/// game's thread, at the start of a frame. Whatever arrives is checked before it is used, and what fails a check is
/// dropped with a log line. Outside a room nothing is sent, and every object counts as this client's own.
class Rooms : public Service {
public:
    Rooms();
    ~Rooms() override;

    // The connection.
    /// The regions of the settings; the first is the default, on this computer, and is hosted inside the game when
    /// no server answers there.
    const std::vector<Region>& Regions() const;
    /// The region that the next connection goes to; empty for the default.
    void SetFixedRegion(std::string code);
    const std::string& FixedRegion() const;
    /// The region connected to, as the player reads it; empty when not connected.
    std::string RegionName() const;
    /// Refused (false) while a connection exists or is being made.
    bool ConnectUsingSettings();
    void Disconnect();
    /// Also while the connection is being made.
    bool IsConnected() const;
    /// Connected, and not between two states: requests can be made.
    bool IsConnectedAndReady() const;
    ClientState State() const;
    /// Why the last connection ended; `None` before one has.
    DisconnectCause LastDisconnectCause() const;

    const std::string& NickName() const;
    /// Sent to the server at once when connected. Names are trimmed to 24 characters.
    void SetNickName(std::string name);

    // The lobby.
    bool JoinLobby();
    bool LeaveLobby();
    bool InLobby() const;
    int CountOfPlayers() const;  ///< online in this region
    int CountOfRooms() const;

    // Rooms.
    bool CreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinRoom(const std::string& name);
    /// Any open room whose properties hold each of `expected`, chosen by the server, each as likely as the others.
    bool JoinRandomRoom(const std::map<std::string, std::string>& expected = {});
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options);
    /// Back to the region's lobby, or to the master server when not in the lobby before.
    bool LeaveRoom(bool becomeInactive = true);
    bool InRoom() const;
    const std::string& RoomName() const;
    int RoomMaxPlayers() const;
    const std::map<std::string, std::string>& RoomProperties() const;
    /// Ordered by ascending actor number.
    const std::vector<RoomPlayer>& PlayerList() const;
    const RoomPlayer* FindPlayer(int actorNumber) const;
    /// This player's number in the room; 0 outside one.
    int LocalActor() const;
    bool IsMasterClient() const;
    /// Sets custom properties of the current room, the master client only, in one update; the others keep their
    /// values. They change here, as for everyone in the room, once the server has set them, and the lobby hears of
    /// those it shows. Refused (false), with a line in the log, outside a room or past 16 properties a room.
    bool SetRoomProperties(const std::map<std::string, std::string>& properties);
    /// The same for the custom properties of a player in the room: only this client's own player may be set. A
    /// player's properties last while he is in the room, and whoever joins is told them.
    bool SetPlayerProperties(int actorNumber, const std::map<std::string, std::string>& properties);

    // Objects shared by the room.
    /// Builds the template here and on every other client, now and for whoever joins later, owned by this player.
    /// Outside a room it is an ordinary instance. Its `NetworkView` has its number and owner before its creation
    /// callbacks run.
    Ref<Object> Instantiate(std::string_view address, Pose pose, int group = 0);
    /// Destroys an instance everywhere; allowed to its owner and to the master client.
    void Destroy(Ref<Object> object);
    /// The master client only: destroys everything that player made, on every client.
    bool DestroyPlayerObjects(int actorNumber);
    /// The master client only: the server drops that player.
    bool CloseConnection(int actorNumber);
    /// Loads a build scene here, holding the room's news back until it is active, so that what others made appears
    /// in the new scene. In a room, what this player made goes for everyone with the old scene, and what the others
    /// made is built again where it stood.
    void LoadLevel(int buildIndex);

    /// Streams of observed views, a second.
    int serializationRate = 10;
    /// Address prefixes of the templates that this game shares: it builds no other for another player.
    std::vector<std::string> sharedTemplates{std::string(kSharedTemplates)};
    bool IsShared(std::string_view address) const;

    // For NetworkView.
    RoomsClient& Client() { return *client; }

private:
    void BeginFrame() override;
    void AfterLateUpdate() override;
    void KeepAlive() override;
    void Quit() override;
    bool RequestRoom(const Message& request);
    void ForgetLostInstances();

    std::unique_ptr<RoomsClient> client;
};

}  // namespace platform
