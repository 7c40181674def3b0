#pragma once

#include "content/maps/map_plan.h"
#include "support/playtest.h"

/// A player in one world of data/maps, with its plan at hand.
class WorldVisit : public EngineTest {
protected:
    explicit WorldVisit(std::string_view world) : world(world), plan(content::PlanNamed(world)) {}

    /// Opens the world afresh in that car, and lets it settle.
    void Enter(int car) {
        game.reset(new Playtest{});
        (*game)("pref CarID int {}", car);
        (*game)("load {}", world);
        game->Wait(6);
    }
    void Place(Pose pose) {
        (*game)("place {} {} {} {}", pose.position.x, pose.position.y + 0.3f, pose.position.z,
                EulerAngles(pose.rotation).y);
        game->Wait(1.2f);
    }
    Vec3 Car() { return ToVec3(game->PlayerVehicle()["position"]); }

    const std::string world;
    const content::MapPlan& plan;
    std::unique_ptr<Playtest> game;
};
