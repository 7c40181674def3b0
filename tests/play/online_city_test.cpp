/*
 * Plays the online city with one or more games joined to a room server that runs inside the test.
 * Arrive starts a game, loads a scene and stops at the room's menu, and the test then clicks Spawn
 * to get a car. Each game moves on only when it is told to, so tests with two players run the one
 * that acts before the one that watches. What one player does is judged mainly by what the other's
 * game reports.
 */
#include <thread>

#include "content/maps/maps.h"
#include "platform/kits/solvar_prefs.h"
#include "platform/net/room_server.h"
#include "platform/store/preferences.h"
#include "support/playtest.h"
#include "support/room_peer.h"
#include "support/screen_checks.h"

namespace {

/// Players who open the online city with no connection, on a region of their own.
class InTheOnlineCity : public EngineTest {
protected:
    /// Opens the city and waits until the room's menu offers the car. `saved` are pref commands run first.
    std::unique_ptr<Playtest> Arrive(int car, const std::vector<std::string>& saved = {},
                                     std::string_view scene = "City_Online", bool touch = false) {
        const std::string rooms = LoopbackAddress(server.Port());
        auto game = touch ? std::make_unique<Playtest>(std::initializer_list<std::string>{"--touch", "--rooms", rooms})
                          : std::make_unique<Playtest>(std::initializer_list<std::string>{"--rooms", rooms});
        (*game)("pref CarID int {}", car);
        // Preferences go in before the scene is loaded, so the car is there with its saved parts
        // from the start.
        for (const std::string& each : saved) (*game)("pref {}", each);
        (*game)("load {}", scene);
        // The menu offering the car means that the room has been joined, so the log lines checked
        // next must already be there.
        EXPECT_TRUE(game->WaitUntil([&] { return !game->Widget("Spawn").is_null(); }, 20));
        EXPECT_TRUE(game->TakeLog("Connected to server"));
        EXPECT_TRUE(game->TakeLog("ÇALIŞIYORRRRRRRRR"));
        return game;
    }
    static Vec3 Car(Playtest& game) { return ToVec3(game.PlayerVehicle()["position"]); }
    static std::size_t Vehicles(Playtest& game) { return game("vehicles")["vehicles"].size(); }
    /// How many figures lie on a motorbike in that player's view.
    static std::size_t LyingRiders(Playtest& game) { return game("objects Lying")["objects"].size(); }
    /// Stops beside the bench of the first taxi stop, with the driver's door towards it, and gets out there.
    void StepOutAtTheFirstBench(Playtest& game) {
        // The car stops 3 m in front of the bench and a quarter turn to the left of its facing.
        // For a bench facing +z the car looks along -x, which puts its left side towards the
        // bench.
        const Pose bench = map.fares[0].waiting;
        const Vec3 kerb = bench.position + bench.rotation * kForward * 3.f;
        game("place {} {} {} {}", kerb.x, kerb.y + 0.3f, kerb.z, EulerAngles(bench.rotation).y - 90);
        game.Wait(2);
        game.Click("in_Buton");
        game.Wait(1);
    }

    // A member of the fixture, so it outlives the games that a test holds as local variables. Port
    // 0 gives each test a free port of its own.
    platform::RoomServerThread server{"127.0.0.1:0"};
    const content::MapInfo& map = content::MapNamed("City");
};

TEST_F(InTheOnlineCity, AGameThatJoinsByItselfTakesARoomOfThisMapWhateverTheOthersAreCalled) {
    const auto roomOf = [&](RoomPeer& maker, const std::string& name, const std::string& scene) {
        maker.Send({.kind = platform::MessageKind::CreateRoom,
                    .name = name,
                    .options = {.properties = {{"scene", scene}}, .lobbyProperties = {"scene"}}});
        // A failure here leaves just the lambda, so the test goes on and fails again at its later
        // checks.
        ASSERT_TRUE(maker.Await(platform::MessageKind::Joined));
    };
    // The wrong room is made first and its name also sorts first, so a choice by age or by name
    // would fall on it. Only the "scene" property, which both show to the lobby, tells which one
    // fits this map.
    RoomPeer lure(server.Port(), "lure"), host(server.Port(), "host");
    roomOf(lure, "!!!_Official_Room", "Brasil_Online");
    roomOf(host, "zz city", "City_Online");
    // The lobby tells of rooms as they stood at its last round of news.
    std::this_thread::sleep_for(std::chrono::duration<double>(platform::RoomServerPolicy{}.newsEvery * 1.5));
    const auto game = Arrive(4);
    game->Wait(1.5f);
    EXPECT_EQ(game->Widget("oda_adi")["text"], "zz city");
    // Two are the host and this game, so the lure is not in the room.
    EXPECT_EQ(game->Widget("_oda_kişi_sayısı")["text"], "2");
}

TEST_F(InTheOnlineCity, PlayersFindOneRoomTakeTheirOwnSpawnPointsAndLeaveItAtOnce) {
    const auto first = Arrive(4);
    EXPECT_TRUE(first->TakeLog("kUrdu"));
    first->Click("Spawn");
    first->Wait(2.5f);
    EXPECT_EQ(first->PlayerVehicle()["kind"], "Vehicle");
    // Spawn points are given out in the order of arrival: the first player gets point 0, the
    // second below gets point 1.
    EXPECT_LT(Distance(Car(*first), map.spawns[0].position), 1.5f);
    EXPECT_EQ(first->Widget("_oda_kişi_sayısı")["text"], "1");
    const std::string room = first->Widget("oda_adi")["text"];
    EXPECT_EQ(room.rfind("New Room ", 0), 0u);

    const auto second = Arrive(0);
    second->Click("Spawn");
    second->Wait(2.5f);
    EXPECT_LT(Distance(Car(*second), map.spawns[1].position), 1.5f);
    EXPECT_EQ(second->Widget("oda_adi")["text"], room);
    EXPECT_TRUE(first->WaitUntil([&] { return Vehicles(*first) == 2; }, 5));
    // The label is given a moment of its own, because it may be refreshed later than the car
    // appears.
    EXPECT_TRUE(first->WaitUntil([&] { return first->Widget("_oda_kişi_sayısı")["text"] == "2"; }, 1.1f));

    second->Click("Menu");
    second->Click("Quit");
    // The second game is not run on between the click and this check, so leaving has to reach the
    // server with the click itself and not when the garage loads.
    EXPECT_TRUE(first->WaitUntil([&] { return Vehicles(*first) == 1; }, 1));
    second->Wait(3);
    EXPECT_EQ(second->Scene(), "Garage");

    // The large map's way home leaves the room too.
    const auto third = Arrive(0);
    third->Click("Spawn");
    EXPECT_TRUE(first->WaitUntil([&] { return Vehicles(*first) == 2; }, 5));
    third->Click("Map");
    third->Click("Home");
    EXPECT_TRUE(first->WaitUntil([&] { return Vehicles(*first) == 1; }, 1));
    third->Wait(3);
    EXPECT_EQ(third->Scene(), "Garage");
}

TEST_F(InTheOnlineCity, TheSecondPlayerSeesTheFirstsCarDriveAwayInItsPaintAndParts) {
    // Stored through the test's own preferences to get the colour in its saved form, a string that
    // is then handed to the game as the body colour of car 4.
    Solvar_PrefsX::SetColor("red", {0.8f, 0.05f, 0.05f, 1});
    const auto first = Arrive(4, {"4FrontBumperID int 2", "color_body_4 string " + Prefs().GetString("red")});
    first->Click("Spawn");
    first->Wait(1);
    // If the saved bumper were not on the first player's own car, nothing could be learnt from the
    // second's view of it.
    ASSERT_EQ(first->PlayerVehicle()["parts"]["FrontBumper"], 2);
    const auto second = Arrive(4);
    second->Click("Spawn");
    second->Wait(2.5f);
    const auto theirs = [&] {
        // Kept in a variable, as the loop refers into it, and the match is copied out on return.
        const Json answer = (*second)("vehicles");
        for (const Json& each : answer["vehicles"])
            if (each["player"] == false) return each;
        return Json();
    };
    ASSERT_TRUE(second->WaitUntil([&] { return !theirs().is_null(); }, 5));
    // Until the first player sends his looks with the button below, the other must not see bumper
    // 2. That makes the later change a result of the button.
    EXPECT_NE(theirs()["parts"]["FrontBumper"], 2);

    first->Click("OnlineYansit");
    first->Wait(5.5f);
    EXPECT_TRUE(second->WaitUntil([&] { return theirs()["parts"]["FrontBumper"] == 2; }, 2));
    // The paint was set to red 0.8 and green 0.05, so above 0.7 and below 0.2 is red with room for
    // rounding.
    EXPECT_GT(theirs()["body"][0].get<float>(), 0.7f);
    EXPECT_LT(theirs()["body"][1].get<float>(), 0.2f);

    // Measured in the second player's view, both before and after, so the movement seen is the one
    // that came over the network.
    const Vec3 parked = ToVec3(theirs()["position"]);
    first->Hold("w", 3);
    EXPECT_TRUE(second->WaitUntil([&] { return Distance(ToVec3(theirs()["position"]), parked) > 5; }, 3));
}

TEST_F(InTheOnlineCity, EachSeesTheOthersCarOnTheMapsAndHisOwnTurnsGreenFiveSecondsAfterItStarts) {
    using Rgba = std::vector<float>;
    const Rgba green{0, 1, 0, 1};
    // The colour of the map icon of the player's own vehicle, or of the other's; empty while none is shown.
    const auto icon = [](Playtest& game, bool own) {
        const Json answer = game("vehicles");
        for (const Json& each : answer["vehicles"])
            if (each["player"] == own && !each["mapIcon"].is_null()) return each["mapIcon"].get<Rgba>();
        return Rgba{};
    };
    const auto first = Arrive(4);
    first->Click("Spawn");
    first->Wait(1);
    // The colour of the player's own icon before it turns green. It serves below as the colour
    // expected for the other player's car as well.
    const Rgba others = icon(*first, true);
    ASSERT_EQ(others.size(), 4u);
    EXPECT_NE(others, green);
    // Brings the time since the click to 5.5 s, just past the five after which the icon changes.
    first->Wait(4.5f);
    EXPECT_EQ(icon(*first, true), green);

    const auto second = Arrive(0);
    second->Click("Spawn");
    // The second sees the first's car in the plain colour although the first himself sees it green
    // by now.
    EXPECT_TRUE(second->WaitUntil([&] { return icon(*second, false) == others; }, 3));
    EXPECT_TRUE(second->WaitUntil([&] { return icon(*second, true) == green; }, 6));
    EXPECT_TRUE(first->WaitUntil([&] { return icon(*first, false) == others; }, 1));

    // Alone, the car is on the map all the same, and never turns green.
    Playtest alone;
    alone("load City");
    // More than twice the five seconds, so a change to green would have happened.
    alone.Wait(12);
    EXPECT_EQ(icon(alone, true), others);
}

TEST_F(InTheOnlineCity, TheBenchAtATaxiStopSeatsTheWalker) {
    const auto game = Arrive(0);
    game->Click("Spawn");
    game->Wait(2.5f);
    // The walker now stands by the bench, where the interaction button offers the seat.
    StepOutAtTheFirstBench(*game);
    game->Click("interactionButton");
    game->Wait(1);
    EXPECT_EQ(game->PlayerVehicle()["cabin"]["seated"], true);
    EXPECT_FALSE(game->Widget("KalkButton").is_null());
}

TEST_F(InTheOnlineCity, TheLyingRiderShowsOnlyWhileHeIsOnTheBike) {
    // The rider's game runs in touch mode, whose buttons he uses below. The watcher's car is of
    // another kind, so the lying figure can only be the rider's.
    const auto rider = Arrive(25, {}, "City_Online", true), watcher = Arrive(4);
    rider->Click("Spawn");
    rider->Wait(2.5f);
    watcher->Click("Spawn");
    ASSERT_TRUE(watcher->WaitUntil([&] { return Vehicles(*watcher) == 2; }, 5));
    struct Step {
        const char* button;
        std::size_t lying;
    };
    // Lying down shows the figure, getting off takes it away, and getting on again brings it back
    // without lying down anew.
    for (auto [button, lying] : {Step{"BikeYat", 1}, {"in_Buton", 0}, {"arabaya_bin", 1}}) {
        SCOPED_TRACE(button);
        rider->Click(button);
        // The rider's game runs first so that the change is sent, then the watcher's so that it is
        // taken in.
        rider->Wait(1.5f);
        watcher->Wait(1.5f);
        EXPECT_EQ(LyingRiders(*rider), lying);
        EXPECT_EQ(LyingRiders(*watcher), lying);
    }
}

TEST_F(InTheOnlineCity, TheRoomsScreensStandClearOfEachOtherAndItsFirstQuestionIsInFront) {
    const auto game = Arrive(0);
    // These buttons exist behind the room's first question but must report that something covers
    // them, so a tap cannot reach them.
    for (const char* behind : {"Players", "Leave", "ToggleChat", "Menu"})
        EXPECT_TRUE(game->Widget(behind)["covered"]) << behind;
    game->Click("Spawn");
    EXPECT_TRUE(game->WaitUntil([&] { return !game->Widget("Cabin").is_null(); }, 5));
    for (const std::string& fault : ScreenFaults(*game, {1280, 720}, 0)) ADD_FAILURE() << fault;
    game->Click("ToggleChat");
    // The chat takes up room on the same screen, so the layout is checked again with it open.
    for (const std::string& fault : ScreenFaults(*game, {1280, 720}, 0))
        ADD_FAILURE() << "with the chat open, " << fault;
}

TEST_F(InTheOnlineCity, AGiftBoxPaysOnlyThePlayerWhoseOwnCarDrivesIntoIt) {
    const Vec3 box = map.gifts[2];
    const auto first = Arrive(4);
    first->Click("Spawn");
    const auto second = Arrive(0);
    second->Click("Spawn");
    second->Wait(2.5f);
    ASSERT_TRUE(first->WaitUntil([&] { return Vehicles(*first) == 2; }, 5));
    const auto money = [](Playtest& game) { return game.Pref("TotalMoney").get<int>(); };
    const auto boxes = [&] { return (*first)("objects Gift box")["objects"].size(); };
    const int firstStart = money(*first), secondStart = money(*second);
    // Counted on the first player's screen before anyone takes a box, as the number to compare
    // with at both stages.
    const std::size_t shown = boxes();

    (*second)("place {} {} {} 0", box.x, box.y + 0.3f, box.z);
    // The games take turns in steps of 0.1 s, 2 s for each in all, so that both worlds stay at
    // about the same moment.
    for (int turn = 0; turn < 20; ++turn) {  // the second's car reaches the box on the first's screen too
        second->Wait(0.1f);
        first->Wait(0.1f);
    }
    EXPECT_EQ(money(*second), secondStart + 1003);
    EXPECT_EQ(money(*first), firstStart);
    // The box must still stand for the first player: the other's car passing through it neither
    // pays him nor takes it from him.
    EXPECT_EQ(boxes(), shown);

    (*second)("place {} {} {} 0", box.x + 30, box.y + 0.3f, box.z);
    // The second car is moved 30 m away first, so that the box is clear when the first one is put
    // there.
    second->Wait(1);
    (*first)("place {} {} {} 0", box.x, box.y + 0.3f, box.z);
    first->Wait(1.2f);
    EXPECT_EQ(money(*first), firstStart + 1003);
    // Gone from his own screen now that his own car has hit it.
    EXPECT_EQ(boxes(), shown - 1);
}

TEST_F(InTheOnlineCity, WhileTheDroneFliesOnTheDrivingKeysEveryKindOfVehicleStandsStill) {
    // One car number for each kind of vehicle, as the kinds may take their keys in different ways.
    // Each gets a game of its own.
    for (int car : {0, 31, 4, 18, 25}) {
        SCOPED_TRACE(car);
        const auto game = Arrive(car);
        game->Click("Spawn");
        game->Wait(3.5f);  // until the kit car has its driver
        // The place to compare with both times: the car must stay there during the flight and
        // leave it afterwards.
        const Vec3 parked = Car(*game);
        game->Click("Drone_AktifEt");
        const Vec3 start = ToVec3((*game)("camera")["position"]);
        (*game)("key w down");
        game->Hold("e", 3);  // and up
        (*game)("key w up");
        EXPECT_LT(Distance(Car(*game), parked), 0.2f);
        // The drone has to answer the keys, or a car standing still would merely show that no key
        // arrived.
        EXPECT_GT(ToVec3((*game)("camera")["position"]).y, start.y + 10);
        game->Click("Drone_Kapat");
        // With the drone put away the same key must drive the vehicle again.
        game->Hold("w", 2);
        EXPECT_GT(Distance(Car(*game), parked), 2);
    }
}

TEST_F(InTheOnlineCity, TheTimeScaleKeysLeaveTheRoomsPaceAlone) {
    const auto game = Arrive(0);
    game->Click("Spawn");
    game->Wait(3.5f);
    // Ten presses, so that even small steps would add up to a clear change in pace.
    for (int press = 0; press < 10; ++press) game->Hold("equals");
    // No text about the time scale may be on the screen, and the drive below shows that the pace
    // itself is unchanged.
    const Json shown = (*game)("ui");
    for (const Json& widget : shown["widgets"])
        EXPECT_EQ(widget["text"].get<std::string>().find("Time scale"), std::string::npos);
    game->Hold("w", 3);
    EXPECT_LT(game->PlayerVehicle()["speed"], 11);  // m/s: 8.6 at the room's pace, 16.5 at twice it
}

TEST_F(InTheOnlineCity, TheOtherWorldsPutTheCarAtTheirFirstSpawnPoint) {
    for (const char* world : {"Brasil", "Dag_Yolu", "Sehir_2"}) {
        SCOPED_TRACE(world);
        const auto game = Arrive(0, {}, fmt::format("{}_Online", world));
        game->Click("Spawn");
        game->Wait(2.5f);
        // The scene is loaded under the name with "_Online", while its spawn points are looked up
        // under the plain name of the map.
        EXPECT_LT(Distance(Car(*game), content::MapNamed(world).spawns[0].position), 1.5f);
    }
}

}  // namespace
