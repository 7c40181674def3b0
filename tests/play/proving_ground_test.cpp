/*
 * Moves the player's car around the proving ground and checks what he meets there: AI cars that
 * get going once he is near, and the surface under his wheels. Place lets the game run for a
 * second after each move. Where AI cars need longer, the test adds its own wait.
 */
#include "content/scenes/proving_ground.h"

#include "support/playtest.h"

namespace {

using namespace content::proving_ground;

/// The player on the proving ground, driving nowhere.
class BeyondTheAsphalt : public testing::Test {
protected:
    BeyondTheAsphalt() {
        game("load ProvingGround");
        game.Wait(1);
    }
    void Place(Vec3 at, float yaw = 0) {
        game("place {} {} {} {}", at.x, at.y + 0.3f, at.z, yaw);
        game.Wait(1);
    }
    /// The cars of one AI driver.
    std::vector<Json> Driven(const std::string& driver) {
        std::vector<Json> cars;
        const Json vehicles = game("vehicles")["vehicles"];
        for (const Json& vehicle : vehicles)
            if (vehicle["driver"] == driver) cars.push_back(vehicle);
        return cars;
    }

    Playtest game;
};

TEST_F(BeyondTheAsphalt, TheCarsThereWaitForThePlayerAndThenDrive) {
    EXPECT_TRUE(Driven("race").empty());
    Place(kLoopInfield);
    game.Wait(6);
    const std::vector<Json> before = Driven("race");
    ASSERT_EQ(before.size(), 10u);
    game.Wait(4);
    // Cars are matched by their place in the list, so both calls must list them in the same order.
    // More than 40 in 4 seconds means an average above 10 per second.
    for (std::size_t car = 0; const Json& racer : Driven("race")) {
        SCOPED_TRACE(car);
        EXPECT_GT(Distance(ToVec3(racer["position"]), ToVec3(before[car++]["position"])), 40);
        EXPECT_EQ(racer["ground"], "Asphalt");
    }

    Place(kSkidPad + Vec3{60, 0, 0});
    game.Wait(6);
    const Json drifter = Driven("drift").at(0);
    EXPECT_GT(drifter["speed"], 5);
    EXPECT_LT(Distance(ToVec3(drifter["position"]), kSkidPad), 60);

    Place(kPatrol + Vec3{-70, 0, 0}, 90);
    const Vec3 parked = ToVec3(Driven("pursuit").at(0)["position"]);
    EXPECT_TRUE(game.WaitUntil([&] { return Distance(ToVec3(Driven("pursuit")[0]["position"]), parked) > 20; }, 8));
    // A move of 20 could also lead away from the player, who was put 70 from kPatrol; this checks
    // that the car ends up near him.
    EXPECT_LT(Distance(ToVec3(Driven("pursuit")[0]["position"]), ToVec3(game.PlayerVehicle()["position"])), 50);
}

TEST_F(BeyondTheAsphalt, TheHillIsGrassWithARingOfGravelAndATopOfDirt) {
    // Drops the height of the centre, so the heights below count from 0.
    const Vec3 summit = kHill.Center() * Vec3{1, 0, 1};
    for (auto [at, ground] : {std::pair{summit + Vec3{0, 9.5f, 0}, "Dirt"},
                              {summit + Vec3{52, 2, 0}, "Gravel"},
                              {summit + Vec3{20, 9, 0}, "Ground"}}) {
        SCOPED_TRACE(ground);
        Place(at);
        EXPECT_EQ(game.PlayerVehicle()["ground"], ground);
    }
}

}  // namespace
