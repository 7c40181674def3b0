#include <chrono>
#include <thread>

#include "platform/kits/solvar_prefs.h"
#include "platform/store/preferences.h"
#include "support/lossy_link.h"
#include "support/playtest.h"
#include "support/room_server_process.h"

namespace {

constexpr float kAdLength = 5.2f;  ///< seconds of the game's own rewarded ad

/// Players who meet in a room through the garage's lobby, on a room server of their own.
class RoomLifecycle : public EngineTest {
protected:
    /// A player under that name, with those preferences ("KEY TYPE VALUE") saved, who reaches the rooms at `address`.
    std::unique_ptr<Playtest> Player(std::string_view name, const std::vector<std::string>& saved = {},
                                     const std::string& address = {}, bool realTime = false) {
        const std::string rooms = address.empty() ? server.address : address;
        auto game =
            realTime ? std::make_unique<Playtest>(std::initializer_list<std::string>{"--rooms", rooms, "--real-time"})
                     : std::make_unique<Playtest>(std::initializer_list<std::string>{"--rooms", rooms});
        (*game)("pref playerName string {}", name);
        for (const std::string& each : saved) (*game)("pref {}", each);
        return game;
    }

    /// From the garage to the online page, watching an ad when the trip's ticket is spent.
    static void EnterLobby(Playtest& game) {
        game.Click("Drive");
        game.Click("odaKur_Button");
        if (!game.Widget("carReklam_Button").is_null()) {
            game.Click("carReklam_Button");
            game.Wait(kAdLength);
            game.Click("odaKur_Button");
        }
        AwaitLobby(game);
    }
    static void AwaitLobby(Playtest& game) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.Widget("status")["text"] == "Entered to lobby"; }, 20));
    }
    /// From the online page, a room in the city.
    static void CreateRoom(Playtest& game, std::string_view room) {
        game.Click("multiplayer_1");
        game.Click("Multi_Maplar(1)");
        game("type roomName_Input {}", room);
        game.Click("CreateRoom");
        ASSERT_TRUE(game.WaitUntil([&] { return game.Scene() == "City_Online"; }, 20));
    }
    /// From the online page, the listed room of that name.
    static void JoinListed(Playtest& game, std::string_view room) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.Widget("roomName")["text"] == room; }, 20));
        game.Click("JoinRoom");
        ASSERT_TRUE(game.WaitUntil([&] { return game.Scene() == "City_Online"; }, 20));
    }
    static void MakeRoom(Playtest& game, std::string_view room) {
        EnterLobby(game);
        CreateRoom(game, room);
    }
    static void JoinRoom(Playtest& game, std::string_view room) {
        EnterLobby(game);
        JoinListed(game, room);
    }
    /// Runs both games a little at a time, until `condition` holds; false when it still does not after `seconds`.
    static bool Together(Playtest& one, Playtest& other, const std::function<bool()>& condition, float seconds) {
        for (float waited = 0; waited < seconds; waited += kStep) {
            if (condition()) return true;
            one.Wait(kStep);
            other.Wait(kStep);
        }
        return condition();
    }
    /// Both in the room "Meydan", each seeing two cars.
    void Meet(Playtest& maker, Playtest& joiner) {
        MakeRoom(maker, "Meydan");
        JoinRoom(joiner, "Meydan");
        ASSERT_TRUE(Together(
            maker, joiner, [&] { return Cars(maker) == 2 && Cars(joiner) == 2; }, 5));
    }

    static Json CarsOf(Playtest& game) { return game("vehicles")["vehicles"]; }
    static std::size_t Cars(Playtest& game) { return CarsOf(game).size(); }
    /// The other player's car as this one sees it; null when there is none.
    static Json TheirCar(Playtest& game) {
        for (const Json& car : CarsOf(game))
            if (car["player"] == false) return car;
        return nullptr;
    }
    /// Exactly one of them is this player's own.
    static bool OneOwnCar(Playtest& game) {
        const Json cars = CarsOf(game);
        return std::ranges::count_if(cars, [](const Json& car) { return car["player"] == true; }) == 1;
    }

    static constexpr float kStep = 0.25f;
    RoomServerProcess server;
};

TEST_F(RoomLifecycle, AKickedPlayersCarGoesForEveryoneAndHeLandsInTheGarageFreeToComeBack) {
    const auto ayla = Player("Ayla"), bora = Player("Bora");
    Meet(*ayla, *bora);
    ayla->Click("Players");
    ayla->Click("OdadanAt(1)");
    EXPECT_TRUE(Together(
        *ayla, *bora, [&] { return Cars(*ayla) == 1; }, 2));
    EXPECT_EQ((*ayla)("rooms")["players"].size(), 1u);

    // The kicked player never opened the players' panel, and is sent home all the same.
    EXPECT_TRUE(bora->WaitUntil([&] { return bora->Scene() == "Garage"; }, 3));
    EXPECT_EQ((*bora)("rooms")["state"], "Disconnected");
    EXPECT_TRUE(bora->Widget("RefreshOnlinePlayers").is_null());  // a kick is no lost connection
    bora->Click("CloseKicked");
    JoinRoom(*bora, "Meydan");
    EXPECT_TRUE(Together(
        *ayla, *bora, [&] { return Cars(*ayla) == 2 && Cars(*bora) == 2; }, 5));
}

TEST_F(RoomLifecycle, APlayerWhoLeavesGoesToTheGarageAndComesBackToTheSameRoomAsOneCar) {
    const auto ayla = Player("Ayla"), bora = Player("Bora");
    Meet(*ayla, *bora);
    bora->Click("Players");
    EXPECT_FALSE(bora->Widget("OdadanAt(0)")["enabled"]);  // only the room's master kicks
    bora->Click("Close");

    bora->Click("Leave");
    bora->Click("Stay");  // a slip of the finger costs nothing
    bora->Wait(2.5f);
    EXPECT_EQ(bora->Scene(), "City_Online");
    bora->Click("Leave");
    bora->Click("anamenu");
    EXPECT_TRUE(bora->WaitUntil([&] { return bora->Scene() == "Garage"; }, 1));
    EXPECT_TRUE(Together(
        *ayla, *bora, [&] { return Cars(*ayla) == 1; }, 2));
    ayla->Wait(3);
    EXPECT_EQ(Cars(*ayla), 1u);

    JoinRoom(*bora, "Meydan");
    EXPECT_TRUE(Together(
        *ayla, *bora, [&] { return Cars(*ayla) == 2 && Cars(*bora) == 2; }, 5));
    // No ghost of the first visit, and no second copy of the car, turns up later.
    EXPECT_FALSE(Together(
        *ayla, *bora, [&] { return Cars(*ayla) != 2 || Cars(*bora) != 2; }, 3));
    EXPECT_TRUE(OneOwnCar(*ayla));
    EXPECT_TRUE(OneOwnCar(*bora));
}

TEST_F(RoomLifecycle, AfterARestartInTheRoomEachSeesOneCarOfTheOtherInHisOwnParts) {
    const auto ayla = Player("Ayla", {"0FrontBumperID int 2"}), bora = Player("Bora", {"0FrontBumperID int 1"});
    Meet(*ayla, *bora);
    const Vec3 spawn = ToVec3(bora->PlayerVehicle()["position"]);
    const auto away = [&](const Json& car) { return !car.is_null() && Distance(ToVec3(car["position"]), spawn) > 3; };
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "F3" : "the menu's Restart");
        bora->Wait(3);  // until the kit car has its driver
        bora->Hold("w", 3);
        ASSERT_TRUE(Together(
            *ayla, *bora, [&] { return away(TheirCar(*ayla)); }, 3));
        if (byKey) {
            bora->Hold("f3");
        } else {
            bora->Click("Menu");
            bora->Click("RestartScene");
        }
        // He is back at his spawn point in a new car, the only one of his that she sees, and each sees the other's
        // parts once they have been sent again.
        const auto settled = [&] {
            const Json hers = TheirCar(*bora), his = TheirCar(*ayla);
            return !away(bora->PlayerVehicle()) && Cars(*ayla) == 2 && Cars(*bora) == 2 && !his.is_null() &&
                   !away(his) && his["parts"]["FrontBumper"] == 1 && !hers.is_null() &&
                   hers["parts"]["FrontBumper"] == 2;
        };
        EXPECT_TRUE(Together(*ayla, *bora, settled, 20))
            << "Ayla sees " << CarsOf(*ayla) << "\nBora sees " << CarsOf(*bora);
        EXPECT_TRUE(OneOwnCar(*ayla));
        EXPECT_TRUE(OneOwnCar(*bora));
    }
}

TEST_F(RoomLifecycle, InTheSecondAfterARespawnTheNewCarIsNotYetLeftOrOpened) {
    const auto ayla = Player("Ayla");
    MakeRoom(*ayla, "Meydan");
    ASSERT_TRUE(ayla->WaitUntil([&] { return ayla->Widget("in_Buton")["enabled"] == true; }, 5));
    ayla->Click("Menu");
    ayla->Click("Spawn");
    EXPECT_FALSE(ayla->Try("click in_Buton")["ok"]);
    ayla->Click("Cabin");
    ayla->Try("click OnSol");
    ayla->Wait(0.2f);
    const Json car = ayla->PlayerVehicle();
    EXPECT_FALSE(car["cabin"]["onFoot"]);
    EXPECT_FALSE(car["doors"]["KiaOnSol"]);

    // Once it is bound, it is the player's to leave and open.
    ayla->Wait(1.5f);
    ayla->Click("OnSol");
    ayla->Click("Cabin");
    ayla->Click("in_Buton");
    ayla->Wait(0.5f);
    EXPECT_TRUE(ayla->PlayerVehicle()["doors"]["KiaOnSol"]);
    EXPECT_TRUE(ayla->PlayerVehicle()["cabin"]["onFoot"]);
}

TEST_F(RoomLifecycle, TheLargeMapsWayHomeLeavesTheRoomAndTheLobbyOpensAgainInTheGarage) {
    const auto ayla = Player("Ayla");
    MakeRoom(*ayla, "Meydan");
    ayla->Wait(1.5f);
    ayla->Click("Map");
    EXPECT_EQ(ayla->Widget("Menu"), nullptr);  // faded behind the map
    ayla->Click("Home");
    ASSERT_TRUE(ayla->WaitUntil([&] { return ayla->Scene() == "Garage"; }, 5));
    EXPECT_EQ((*ayla)("rooms")["room"], "");
    ayla->Wait(1);
    EnterLobby(*ayla);
    EXPECT_EQ(ayla->Widget("multiplayer_1")["reachable"], true);
}

TEST_F(RoomLifecycle, PlayersWhoLoseTheServerAreToldInTheGarageAndReconnectIntoANewRoom) {
    const auto ayla = Player("Ayla"), bora = Player("Bora");
    Meet(*ayla, *bora);
    server.Kill();
    const auto told = [](Playtest& game) {
        return game.Scene() == "Garage" && !game.Widget("RefreshOnlinePlayers").is_null();
    };
    // The connection times out on the wall clock, while game time runs faster.
    ASSERT_TRUE(Together(
        *ayla, *bora, [&] { return told(*ayla) && told(*bora); }, 900));

    server.Start();
    ayla->Click("RefreshOnlinePlayers");
    AwaitLobby(*ayla);
    CreateRoom(*ayla, "Meydan");
    bora->Click("RefreshOnlinePlayers");
    AwaitLobby(*bora);
    JoinListed(*bora, "Meydan");
    EXPECT_TRUE(Together(
        *ayla, *bora, [&] { return Cars(*ayla) == 2 && Cars(*bora) == 2; }, 5));
}

TEST_F(RoomLifecycle, ALateJoinerSeesTheDriverSeatedBesideHisOpenDoorUnderHisNameInHisPartsAndPaint) {
    Solvar_PrefsX::SetColor("blue", {0.05f, 0.2f, 0.9f, 1});  // car 0 comes in red
    const auto ayla = Player("Ayla", {"0FrontBumperID int 2", "color_body_0 string " + Prefs().GetString("blue")});
    MakeRoom(*ayla, "Meydan");
    ayla->Wait(2);  // the car, and then its controls
    for (const char* step : {"in_Buton", "OturButton", "Ic(true)", "Cabin", "OnSol"}) ayla->Click(step);

    const auto bora = Player("Bora");
    JoinRoom(*bora, "Meydan");
    const auto shown = [&] {
        const Json car = TheirCar(*bora);
        return !car.is_null() && car["name"] == "Ayla" && car["cabin"]["seated"] == true &&
               car["doors"]["KiaOnSol"] == true && car["parts"]["FrontBumper"] == 2 && car["body"][2] > 0.8f;
    };
    Together(*ayla, *bora, shown, 13.5f);
    const Json car = TheirCar(*bora);
    ASSERT_FALSE(car.is_null());
    EXPECT_EQ(car["name"], "Ayla");
    EXPECT_EQ(car["cabin"]["onFoot"], true);
    EXPECT_EQ(car["cabin"]["seated"], true);
    EXPECT_EQ(car["doors"], Json::parse(R"({"KiaOnSol": true, "KiaOnSag": false, "KiaArkaSol": false,
                                            "KiaArkaSag": false, "KiaBagaj": false, "KiaKaput": false})"));
    // Beside the car, on the ground: the character is where it got out.
    const Vec3 walker = ToVec3((*bora)("objects Walker")["objects"].at(0)["position"]),
               parked = ToVec3(car["position"]);
    EXPECT_LT(Distance(walker, parked), 2.5f);
    EXPECT_NEAR(walker.y, parked.y, 0.3f);
    EXPECT_EQ(car["parts"]["FrontBumper"], 2);
    EXPECT_LT(car["body"][0].get<float>(), 0.1f);
    EXPECT_GT(car["body"][2].get<float>(), 0.8f);
}

TEST_F(RoomLifecycle, ThroughALossySlowLinkPlayersChatAndSeeEachOtherDriveSmoothly) {
    LossyLink link(server.port);
    const std::string via = LoopbackAddress(link.Port());
    const auto ayla = Player("Ayla", {"CarID int 4", "Car4 int 3"}, via, true), bora = Player("Bora", {}, via, true);
    Meet(*ayla, *bora);

    ayla->Click("ToggleChat");
    (*ayla)("type chatInput selam");
    ayla->Click("SendChatMessage");
    EXPECT_TRUE(Together(
        *ayla, *bora, [&] { return bora->Widget("chatUst")["text"] == "Ayla: selam"; }, 3));

    // Both games keep to the wall clock, so a sample is timed by it: a busy machine may make one wait longer.
    std::vector<std::pair<Vec3, double>> seen;
    const auto now = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()); };
    std::thread driving([&] { ayla->Hold("w", 4); });
    for (int sample = 0; sample < 40; ++sample) {
        bora->Wait(0.1f);
        seen.emplace_back(ToVec3(TheirCar(*bora)["position"]), now().count());
    }
    driving.join();
    EXPECT_GT(Distance(seen.front().first, seen.back().first), 10);
    // A car gains at most a few m/s in a second, so its speed from one tenth of a second to the next changes by a
    // few m/s; a copy that jumps makes one step far faster or slower than the one before.
    const auto speed = [&](std::size_t i) {
        return Distance(seen[i - 1].first, seen[i].first) / std::max(seen[i].second - seen[i - 1].second, 0.01);
    };
    float roughest = 0;
    for (std::size_t i = 2; i < seen.size(); ++i)
        roughest = std::max<float>(roughest, std::abs(speed(i) - speed(i - 1)));
    EXPECT_LT(roughest, 5);  // m/s, where a jump of half a metre in a tenth of a second makes 5
    EXPECT_GT(link.Lost(), 0);
}

}  // namespace
