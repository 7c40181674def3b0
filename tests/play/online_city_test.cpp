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
                                     std::string_view scene = "City_Online") {
        auto game =
            std::make_unique<Playtest>(std::initializer_list<std::string>{"--rooms", LoopbackAddress(server.Port())});
        (*game)("pref CarID int {}", car);
        for (const std::string& each : saved) (*game)("pref {}", each);
        (*game)("load {}", scene);
        EXPECT_TRUE(game->WaitUntil([&] { return !game->Widget("Spawn").is_null(); }, 20));
        EXPECT_TRUE(game->TakeLog("Connected to server"));
        EXPECT_TRUE(game->TakeLog("ÇALIŞIYORRRRRRRRR"));
        return game;
    }
    static Vec3 Car(Playtest& game) { return ToVec3(game.PlayerVehicle()["position"]); }
    static std::size_t Vehicles(Playtest& game) { return game("vehicles")["vehicles"].size(); }

    platform::RoomServerThread server{"127.0.0.1:0"};
    const content::MapInfo& map = content::MapNamed("City");
};

TEST_F(InTheOnlineCity, PlayersFindOneRoomTakeTheirOwnSpawnPointsAndLeaveItAtOnce) {
    const auto first = Arrive(4);
    EXPECT_TRUE(first->TakeLog("kUrdu"));
    first->Click("Spawn");
    first->Wait(2.5f);
    EXPECT_EQ(first->PlayerVehicle()["kind"], "Vehicle");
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
    EXPECT_TRUE(first->WaitUntil([&] { return first->Widget("_oda_kişi_sayısı")["text"] == "2"; }, 1.1f));

    second->Click("Menu");
    second->Click("Quit");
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
    Solvar_PrefsX::SetColor("red", {0.8f, 0.05f, 0.05f, 1});
    const auto first = Arrive(4, {"4FrontBumperID int 2", "color_body_4 string " + Prefs().GetString("red")});
    first->Click("Spawn");
    first->Wait(1);
    ASSERT_EQ(first->PlayerVehicle()["parts"]["FrontBumper"], 2);
    const auto second = Arrive(4);
    second->Click("Spawn");
    second->Wait(2.5f);
    const auto theirs = [&] {
        const Json answer = (*second)("vehicles");
        for (const Json& each : answer["vehicles"])
            if (each["player"] == false) return each;
        return Json();
    };
    ASSERT_TRUE(second->WaitUntil([&] { return !theirs().is_null(); }, 5));
    EXPECT_NE(theirs()["parts"]["FrontBumper"], 2);

    first->Click("OnlineYansit");
    first->Wait(5.5f);
    EXPECT_TRUE(second->WaitUntil([&] { return theirs()["parts"]["FrontBumper"] == 2; }, 2));
    EXPECT_GT(theirs()["body"][0].get<float>(), 0.7f);
    EXPECT_LT(theirs()["body"][1].get<float>(), 0.2f);

    const Vec3 parked = ToVec3(theirs()["position"]);
    first->Hold("w", 3);
    EXPECT_TRUE(second->WaitUntil([&] { return Distance(ToVec3(theirs()["position"]), parked) > 5; }, 3));
}

TEST_F(InTheOnlineCity, TheRoomsScreensStandClearOfEachOtherAndItsFirstQuestionIsInFront) {
    const auto game = Arrive(0);
    for (const char* behind : {"Players", "Leave", "ToggleChat", "Menu"})
        EXPECT_TRUE(game->Widget(behind)["covered"]) << behind;
    game->Click("Spawn");
    EXPECT_TRUE(game->WaitUntil([&] { return !game->Widget("Cabin").is_null(); }, 5));
    for (const std::string& fault : ScreenFaults(*game, {1280, 720}, 0)) ADD_FAILURE() << fault;
    game->Click("ToggleChat");
    for (const std::string& fault : ScreenFaults(*game, {1280, 720}, 0))
        ADD_FAILURE() << "with the chat open, " << fault;
}

TEST_F(InTheOnlineCity, WhileTheDroneFliesOnTheDrivingKeysEveryKindOfVehicleStandsStill) {
    for (int car : {0, 31, 4, 18, 25}) {
        SCOPED_TRACE(car);
        const auto game = Arrive(car);
        game->Click("Spawn");
        game->Wait(3.5f);  // until the kit car has its driver
        const Vec3 parked = Car(*game);
        game->Click("Drone_AktifEt");
        const Vec3 start = ToVec3((*game)("camera")["position"]);
        (*game)("key w down");
        game->Hold("e", 3);  // and up
        (*game)("key w up");
        EXPECT_LT(Distance(Car(*game), parked), 0.2f);
        EXPECT_GT(ToVec3((*game)("camera")["position"]).y, start.y + 10);
        game->Click("Drone_Kapat");
        game->Hold("w", 2);
        EXPECT_GT(Distance(Car(*game), parked), 2);
    }
}

TEST_F(InTheOnlineCity, TheTimeScaleKeysLeaveTheRoomsPaceAlone) {
    const auto game = Arrive(0);
    game->Click("Spawn");
    game->Wait(3.5f);
    for (int press = 0; press < 10; ++press) game->Hold("equals");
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
        EXPECT_LT(Distance(Car(*game), content::MapNamed(world).spawns[0].position), 1.5f);
    }
}

}  // namespace
