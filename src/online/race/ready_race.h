#pragma once

#include "platform/net/rooms.h"
#include "platform/prelude.h"

namespace platform {
class Button;
class NetworkView;
class Text;
}  // namespace platform

/// The ready-up race: players join a list, and once all of the room has joined, a ready message lines them up,
/// counts down and lets them go. It has no finish and no money.
class OnlineRace2 : public RoomsCallbacks {
public:
    std::vector<RoomPlayer> racePlayers;  ///< in the order that they joined
    Ref<Button> joinRaceButton, readyButton;
    std::vector<Pose> startPositions;  ///< the racer at place i goes to position i
    Ref<Text> countdownText;
    Ref<Object> raceUI;

    void OnJoinRace();
    void OnReady();

    // The remote calls. A player travels as his actor number.
    void UpdateRaceList(int actorNumber);
    void PlayerReady(int actorNumber);
    void StartTheRace() { LogInfo("Yarış başladı!"); }

private:
    void Awake() override;
    void Start() override;
    void OnPlayerLeftRoom(const RoomPlayer& player) override;
    bool Listed(int actorNumber) const;
    void HoldRacers(bool held);
    Routine StartRace();

    Ref<NetworkView> view;
    bool countingDown = false;
};
