/*
 * Checks which of three cargoes the depot offers a truck, by job number and rear part, in the
 * offline and the online city. Enter restarts the engine and brings up a city with the truck in
 * it; Offered then fits a rear part, takes a job and reads which cargo object is active. The cases
 * of one city share the same truck and depot, so Offered clears the earlier offer first.
 */
#include "content/content.h"
#include "content/maps/maps.h"
#include "garage/parts/part_slots.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/loading.h"
#include "platform/store/preferences.h"
#include "support/engine_test.h"
#include "world/jobs/delivery_job.h"
#include "world/play/online_play.h"

namespace {

constexpr int kTruck = 24;

/// A truck at the city's depot, alone or in the online city.
class Delivery : public EngineTest {
protected:
    void Enter(bool online) {
        Restart();
        content::Register();
        // The car is chosen before the scene loads, because the city spawns the stored one.
        Prefs().SetInt("CarID", kTruck);
        const std::string scene = online ? "City_Online" : "City";
        The<Library>().LoadScene(scene);
        ASSERT_TRUE(RunUntil([&] { return The<Library>().ActiveScene().name == scene; }, 60));
        // The online city waits to be asked for a vehicle, while the other spawns it unasked.
        if (online) FindComponent<Solvar_NimbraDemo>()->Spawn();
        ASSERT_TRUE(
            RunUntil([] { return static_cast<bool>(Solvar_SceneManager::Instance()->activePlayerVehicle); }, 30));
        Run(1.5f);
        TakeLog("Connecting to server");
        vehicle = &Solvar_SceneManager::Instance()->activePlayerVehicle->Owner();
        depot = FindComponent<TirGorev>();
    }

    /// With that rear part, drives in for the first job or asks for the second, and says which of the three cargoes
    /// the job offers.
    std::array<bool, 3> Offered(int job, int rearPart) {
        // Cargo left active by an earlier case would be read as part of this offer.
        for (auto* choice : {&depot->arka1, &depot->arka2, &depot->arka3}) SetActive(*choice, false);
        // Stored as a purchase stores it, since the car refits its stored parts when its sync comes round.
        const Ref<Yeni_Modifiye> parts = vehicle->Get<Yeni_Modifiye>();
        Prefs().SetInt(IdKey(parts->carID, ItemType::RearBumper), rearPart);
        parts->ids[ItemType::RearBumper] = rearPart;
        if (job == 0) {
            // The truck may still stand in the depot from the case before, so it leaves first and
            // its return counts as a new arrival.
            StandAt({{0, 0, 0}});
            StandAt(content::MapNamed("City").depot);
        } else {
            depot->YeniGorevAl();
        }
        return {depot->arka1[job]->ActiveSelf(), depot->arka2[job]->ActiveSelf(), depot->arka3[job]->ActiveSelf()};
    }

    void StandAt(Pose pose) {
        vehicle->SetPose({pose.position + kUp * 0.3f, pose.rotation});
        // Moving the truck does not stop it; without this it would roll on out of the place during
        // the ten frames.
        vehicle->Get<Rigidbody>()->velocity = {};
        RunFrames(10);
    }

    Ref<Object> vehicle;
    Ref<TirGorev> depot;
};

TEST_F(Delivery, ATruckIsOfferedFewerCargoesOnlineThanAlone) {
    using Offer = std::array<bool, 3>;
    constexpr Offer kFirst{true, false, false}, kSecond{false, true, false}, kThird{false, false, true}, kNone{};
    struct Case {
        int job, rearPart;
        Offer alone, online;
    };
    // The cities differ for part 2: job 0 offers the third cargo and job 1 the second when alone,
    // and neither offers one online.
    const Case cases[] = {{0, 0, kFirst, kFirst}, {0, 1, kSecond, kSecond}, {0, 2, kThird, kNone}, {0, 3, kNone, kNone},
                          {1, 0, kFirst, kFirst}, {1, 1, kSecond, kSecond}, {1, 2, kSecond, kNone}};
    for (bool online : {false, true}) {
        Enter(online);
        for (const auto& [job, rearPart, alone, there] : cases) {
            SCOPED_TRACE(testing::Message() << "online " << online << ", job " << job << ", part " << rearPart);
            EXPECT_EQ(Offered(job, rearPart), online ? there : alone);
        }
    }
}

}  // namespace
