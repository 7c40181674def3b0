#pragma once

#include "content/screens/view.h"

namespace platform {
class Solvar_SceneManager;
}
class OnlineRace;
class OnlineRace2;
class T_Money;

namespace content {

/// Where an online map holds its races.
struct RacePlan {
    Ref<T_Money> wallet;
    Ref<Solvar_SceneManager> sceneManager;
    Pose finish;                    ///< the middle of the line, across the road
    float finishWidth = 14;         ///< metres
    std::vector<Pose> startPoints;  ///< by a player's place in the room
    Pose zone;                      ///< where the race button shows
    Vec3 zoneSize{12, 4, 12};
    Ref<UiRect> buttons;  ///< the row of actions that the race button leads, at the wheel
};

struct OnlineRaces {
    Ref<OnlineRace> challenge;
    Ref<OnlineRace2> readyUp;
};

/// The challenge race (its finish line and trigger, the race button's zone, the race panel with the players and
/// the result) and the ready-up race on the same start points.
OnlineRaces AddOnlineRace(View<> canvas, const RacePlan& plan);

}  // namespace content
