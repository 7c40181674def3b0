#pragma once

#include "platform/prelude.h"

namespace platform {
class Solvar_SceneManager;
}
class OnlineRace;
class OnlineRace2;

namespace content {

/// The finish line across the road at `pose`, with its trigger and the race's arch, which show only to racers.
OnlineRace& AddFinishLine(Pose pose, float width);
/// The ready-up race's object.
OnlineRace2& AddReadyUp(std::vector<Pose> startPositions);
/// A zone that shows `button` while the player's own car is in it.
void AddRaceZone(Pose pose, Vec3 size, Ref<Object> button, Ref<Solvar_SceneManager> sceneManager);

}  // namespace content
