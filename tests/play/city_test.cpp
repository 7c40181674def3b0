/*
 * Plays the city from outside, as a player would: commands press keys, touch the screen or click
 * widgets, and replies in JSON tell what became of the car, the camera, the walker and the money.
 * Enter starts a game and loads the map, and has to come before the other helpers unless a test
 * builds its own game. The map description supplies the spawns, resets and job places that the
 * tests move the car to. Waits are in seconds and leave room for loading, settling and animation,
 * so shortening one can break the step after it.
 */
#include "content/maps/maps.h"
#include "support/playtest.h"

namespace {

/// A player in the city, with the map's description at hand.
class InTheCity : public EngineTest {
protected:
    // Starts a fresh game each time, so one test can go through several cars. The car is chosen
    // before the scene loads, because the scene reads the choice.
    void Enter(int car, bool touch = false) {
        game.reset(touch ? new Playtest{"--touch"} : new Playtest{});
        Do("pref CarID int {}", car);
        Do("load City");
        game->Wait(6);
    }
    template <class... Args>
    Json Do(fmt::format_string<Args...> pattern, Args&&... args) {
        return (*game)(pattern, std::forward<Args>(args)...);
    }
    // Sets the car down 0.1 above the ground with only the yaw of the pose, then gives it time to
    // drop and settle.
    void Place(Pose pose) {
        Do("place {} {} {} {}", pose.position.x, pose.position.y + 0.1f, pose.position.z, EulerAngles(pose.rotation).y);
        game->Wait(1.2f);
    }
    // Reports whether the car passes a speed of 4 within 8 seconds. The key is released either
    // way, but the car may still be rolling afterwards.
    bool Drives() {
        Do("key w down");
        const bool moved = game->WaitUntil([&] { return game->PlayerVehicle()["speed"] > 4; }, 8);
        Do("key w up");
        return moved;
    }
    /// A job starts with an ad.
    void Accept(const std::string& button) {
        // The wait outlasts the ad, so the job is running when this returns.
        game->Click(button);
        game->Wait(5.2f);
    }
    // A widget that is not on the screen comes back as null.
    bool Shown(std::string_view widget) { return !game->Widget(widget).is_null(); }
    Json Objects(std::string_view name) { return Do("objects {}", name)["objects"]; }
    // Takes the first object of that name, and throws if there is none.
    Vec3 PositionOf(std::string_view name) { return ToVec3(Objects(name).at(0)["position"]); }
    Vec3 Eye() { return ToVec3(Do("camera")["position"]); }
    Vec3 Car() { return ToVec3(game->PlayerVehicle()["position"]); }
    int Money() { return game->Pref("TotalMoney"); }

    const content::MapInfo& map = content::MapNamed("City");
    std::unique_ptr<Playtest> game;
};

TEST_F(InTheCity, AMotorbikeBrakingHardSmokesFromItsTyresAndNotWhileItRollsOnAsphalt) {
    Enter(25);
    const auto smoke = [&] {
        std::size_t particles = 0;
        // The reply gets a name so that it outlives the loop over a part of it.
        const Json tyres = Do("objects WheelParticle");
        for (const Json& tyre : tyres["objects"]) particles += tyre["particles"].get<std::size_t>();
        return particles;
    };
    Do("key w down");
    // Four seconds of full throttle must leave no smoke, and then 0.4 seconds of braking must
    // bring more than five particles.
    game->Wait(4);
    EXPECT_EQ(smoke(), 0u);
    Do("key w up");
    Do("key space down");
    game->Wait(0.4f);
    EXPECT_GT(smoke(), 5u);
    Do("key space up");
}

TEST_F(InTheCity, ATicketTakesThePlayerThereAndTheCoinsComeBack) {
    // Begins in the menus rather than with Enter, since the way to the map is what is being
    // tested.
    game.reset(new Playtest{});
    game->Click("Drive");
    game->Click("SingleGir");
    game->Click("SingleGir");
    game->Wait(1.2f);
    EXPECT_EQ(game->Pref("Single_card_Count"), 0);
    game->Click("Single_Maplar(5)");
    game->Wait(7);
    EXPECT_EQ(game->Scene(), "City");
    EXPECT_TRUE(Drives());

    const int before = Money();
    game->Hold("escape");
    game->Click("paraEkle");
    game->Wait(1);
    EXPECT_EQ(game->Scene(), "Garage");
    EXPECT_GT(Money(), before);
    // The reward for so short a drive is small, so the bounds catch both no payment and far too
    // much.
    EXPECT_LT(Money(), before + 40);
}

TEST_F(InTheCity, EveryKindDrivesAndDoesSoAgainAfterARespawnAndARestart) {
    for (int car : {0, 4, 18, 25}) {
        SCOPED_TRACE(car);
        Enter(car);
        EXPECT_TRUE(Drives());
        // The camera must have followed the car, also after the respawn and the restart below.
        EXPECT_LT(Distance(Eye(), Car()), 20);
        game->Click("Menu");
        game->Click("Spawn");
        game->Wait(1);
        EXPECT_LT(Distance(Car(), map.spawns[0].position), 1);
        EXPECT_TRUE(Drives());
        EXPECT_LT(Distance(Eye(), Car()), 20);
        game->Click("Menu");
        game->Click("RestartScene");
        game->Wait(7);
        EXPECT_TRUE(Drives());
    }
}

TEST_F(InTheCity, TheTimeScaleKeysLastOnlyUntilTheNextScene) {
    Enter(0);
    // Both timed runs start from this pose, so that their speeds can be compared.
    const Pose start{Car(), Euler(0, game->PlayerVehicle()["yaw"].get<float>(), 0)};
    game->Hold("w", 3);
    const float normal = game->PlayerVehicle()["speed"];
    const auto shownScale = [&] {
        const Json shown = Do("ui");
        for (const Json& widget : shown["widgets"])
            if (widget["text"].get<std::string>().starts_with("Time scale")) return widget["text"].get<std::string>();
        // No such widget gives an empty text, which is what the check after the restart expects.
        return std::string();
    };
    for (int press = 0; press < 10; ++press) game->Hold("equals");
    EXPECT_EQ(shownScale(), "Time scale: 2");
    Place(start);
    game->Hold("w", 3);
    // The three seconds of holding now cover more game time, so the car gets well beyond its
    // normal speed.
    EXPECT_GT(game->PlayerVehicle()["speed"], normal * 1.5f);

    game->Click("Menu");
    game->Click("RestartScene");
    game->Wait(7);
    EXPECT_EQ(shownScale(), "");
    game->Hold("w", 3);
    EXPECT_NEAR(game->PlayerVehicle()["speed"], normal, 1);
}

TEST_F(InTheCity, TheWalkerWalksRunsAndJumpsWhileTheCarStays) {
    for (int car : {0, 4, 25}) {
        Enter(car);
        game->Hold("f");
        game->Wait(1);
        const Vec3 parked = Car(), start = PositionOf("Walker");
        game->Hold("w", 2);
        const Vec3 walked = PositionOf("Walker");
        // Two seconds of walking cover about 3.8, or 1.9 a second. The running check below wants
        // over 4.5 in a single second.
        EXPECT_NEAR(Distance(start, walked), 3.8f, 0.5f);
        EXPECT_NEAR(Distance(Eye(), walked), 3.8f, 1);

        // This switches the view: the camera then sits within 0.4 of a point 1.6 above the walker,
        // instead of trailing about 3.8 behind.
        game->Hold("c");
        Do("key leftShift down");
        game->Hold("w", 1);
        EXPECT_GT(Distance(walked, PositionOf("Walker")), 4.5f);
        EXPECT_LT(Distance(Eye(), PositionOf("Walker") + kUp * 1.6f), 0.4f);
        game->Hold("space", 0.35f);
        // Measured right after the key is held, while the walker is still in the air.
        EXPECT_GT(PositionOf("Walker").y, start.y + 0.8f);
        // The walker's keys also drive the car, so this shows that the car ignored them.
        EXPECT_LT(Distance(parked, Car()), 0.3f);

        Do("key leftShift up");
        game->Hold("f");
        EXPECT_TRUE(Objects("Walker").empty());
        EXPECT_TRUE(Drives());
        game->Wait(1.1f);
        // The car has just been driven, so the button for getting out is there but disabled.
        EXPECT_EQ(game->Widget("in_Buton")["enabled"], false);
    }
}

TEST_F(InTheCity, ByTouchThePlayerOpensTheDoorsStrollsSitsAndDrinks) {
    Enter(0, true);
    game->Click("Cabin");
    for (const auto& [button, panel] : {std::pair{"SolToggle", "LeftFrontDoor"},
                                        {"arka_SagToggle", "RightRearDoor"},
                                        {"KaputToggle", "Trunk"},
                                        {"On_KaputToggle", "Hood"}}) {
        // The angle is taken against no rotation at all, so it works for any hinge axis. The panel
        // is captured by an initialiser because not every compiler lets a lambda capture a
        // structured binding.
        const auto opening = [&, panel = panel] {
            float widest = 0;
            for (const Json& each : Objects(panel))
                widest = std::max(widest, Angle(Euler(ToVec3(each["localAngles"])), Quat{}));
            return widest;
        };
        // The same button toggles: the first click must open the panel beyond 40 degrees and the
        // second bring it back below that.
        for (bool open : {true, false}) {
            game->Click(button);
            game->Wait(1);
            EXPECT_EQ(opening() > 40, open) << panel;
        }
    }
    game->Click("EmojiSingle(2)");
    game->Click("in_Buton");
    // The emoji chosen in the cabin is still there after getting out, and must be gone 2.2 seconds
    // later.
    EXPECT_EQ(Objects("Emoji").size(), 1u);
    game->Wait(2.2f);
    EXPECT_TRUE(Objects("Emoji").empty());

    const Vec3 start = PositionOf("Walker");
    const Vec2 stick = game->CenterOf("Walk");
    // Screen y grows downwards, so 90 less pushes the stick up, which is forward.
    Do("touch 1 down {} {}", stick.x, stick.y - 90);
    game->Wait(1);
    Do("touch 1 up {} {}", stick.x, stick.y - 90);
    EXPECT_GT(Distance(start, PositionOf("Walker")), 1.5f);
    game->Click("otur_Button");
    game->Click("Ic(true)");
    EXPECT_EQ(Objects("Stool").size() + Objects("Tea glass").size(), 2u);
    game->Click("arabaya_bin");
    game->Click("in_Buton");
    // Getting back into the car clears away what the walker had set out.
    EXPECT_EQ(Objects("Stool").size() + Objects("Tea glass").size(), 0u);
}

TEST_F(InTheCity, ByTouchAWalkHeldOnTheScreenIsNotTakenOverByAGamepadNudgedMeanwhile) {
    Enter(0, true);
    game->Click("in_Buton");
    game->Wait(1);
    const Vec2 stick = game->CenterOf("Walk");
    Do("touch 1 down {} {}", stick.x, stick.y - 90);
    game->Wait(0.5f);
    Do("pad leftStick/x 0.8");
    game->Wait(0.3f);
    Do("pad leftStick/x 0");
    // Taken once the gamepad is back at 0, so the distance from here is owed to the finger alone.
    const Vec3 released = PositionOf("Walker");
    game->Wait(1);
    EXPECT_GT(Distance(released, PositionOf("Walker")), 1);
    Do("touch 1 up {} {}", stick.x, stick.y - 90);
}

TEST_F(InTheCity, TheDroneFacesTheCarUntilItIsSetFree) {
    Enter(4);
    game->Hold("g");
    // Climbs for two seconds and backs off for one, so that the drone is high and at a distance
    // when its heading is checked.
    game->Hold("e", 2);
    game->Hold("s", 1);
    game->Wait(2);
    // Only the yaw counts. The direction to the car is flattened below for the same reason, as the
    // drone looks down from above.
    const auto heading = [&] { return Euler(0, Do("camera")["angles"][1].get<float>(), 0) * kForward; };
    EXPECT_GT(Eye().y, Car().y + 12);
    EXPECT_LT(Angle(heading(), ProjectOnPlane(Car() - Eye(), kUp)), 20);

    // Once free, a sideways flight must leave the heading within a degree; a drone still facing
    // the car would have turned.
    game->Hold("c");
    const Vec3 before = heading();
    game->Hold("d", 1.5f);
    EXPECT_LT(Angle(heading(), before), 1);
    // The keys that flew the drone must not have reached the car.
    EXPECT_LT(game->PlayerVehicle()["speed"], 0.2);
    game->Hold("g");
    EXPECT_TRUE(Drives());
}

TEST_F(InTheCity, ADroneTakenUpBeforeTheCarIsReadyStillLeavesTheCarStanding) {
    game.reset(new Playtest{});
    Do("pref CarID int 0");
    Do("load City");
    // Waits for the button instead of calling Enter, whose six seconds would let the car become
    // ready first.
    ASSERT_TRUE(game->WaitUntil([&] { return Shown("DroneAktif_Et") && !game->PlayerVehicle().is_null(); }, 5));
    game->Click("DroneAktif_Et");
    game->Wait(3);  // the car's controls come on meanwhile
    const Vec3 parked = Car();
    game->Hold("w", 3);
    EXPECT_LT(Distance(Car(), parked), 0.2f);
    game->Click("DroneKapat");
    EXPECT_TRUE(Drives());
}

TEST_F(InTheCity, TheStartSignTurnsToTheCarAndTheRoadworksHideTheirConesFromAfar) {
    Enter(0);
    const Vec3 works = PositionOf("Roadworks");
    // The places differ in their distance from the roadworks, so that the cones can be looked for
    // from near and from far.
    for (const Pose& pose : {map.spawns[9], map.resets[map.resets.size() / 3], map.spawns[0]}) {
        Place(pose);
        game->Wait(1);
        const Json sign = Objects("Start pointer").at(0);
        const Vec3 facing = Euler(ToVec3(sign["angles"])) * kForward;
        // The sign's forward direction is compared with the line from it to the car, with 2
        // degrees to spare.
        EXPECT_LT(Angle(facing, Car() - ToVec3(sign["position"])), 2);
        // The distance runs from the camera, not from the car: all five cones are there below 110
        // and none from there on.
        EXPECT_EQ(Objects("cone").size(), Distance(Eye(), works) < 110 ? 5u : 0u) << Distance(Eye(), works);
    }
}

TEST_F(InTheCity, TheRoadworksConesAndBarrelsCarryTheirWeightLow) {
    Enter(0);
    // Stops 12 short of the roadworks, because the cones do not exist while the camera is far
    // away.
    Place({PositionOf("Roadworks") - kForward * 12.f, {}});
    struct Case {
        const char* name;
        std::size_t count;
        float height;  // of the centre of mass, metres
    };
    for (auto [name, count, height] : {Case{"cone", 5, 0.11f}, {"barrel", 2, 0.27f}}) {
        SCOPED_TRACE(name);
        const Json found = Objects(name);
        // Without this the loop below would pass on an empty list.
        ASSERT_EQ(found.size(), count);
        for (const Json& each : found) EXPECT_NEAR(each["center"][1].get<float>(), height, 0.01f);
    }
}

TEST_F(InTheCity, TheResetAndTheMapsAndTheSettingsWork) {
    Enter(4);
    const Pose road = map.resets[map.resets.size() / 2];
    // The car stands askew and 0.71 off the road point, so only a real reset brings it within 0.4.
    Place({road.position + Vec3{0.5f, 0, 0.5f}, road.rotation * Euler(0, 90, 0)});
    game->Click("launchButton");
    game->Wait(1);
    EXPECT_LT(Distance(Car(), road.position), 0.4f);

    game->Click("Map");
    // The map looks down from high above; closing it must hand the camera back to the car.
    EXPECT_GT(Eye().y, 100);
    game->Click("CloseMap");
    EXPECT_LT(Distance(Eye(), Car()), 20);

    game->Click("Menu");
    game->Click("Trafic");
    EXPECT_TRUE(Objects("Traffic switch").empty());
    game->Click("Graphics");
    game->Click("SetQuality");
    game->Click("SetQuality(0)");
    // Choosing a quality must also have closed the menu that holds this button.
    EXPECT_FALSE(Shown("Trafic"));

    game->Hold("escape");
    game->Click("Map");
    game->Click("Home");
    game->Wait(1);
    EXPECT_EQ(game->Scene(), "Garage");
}

TEST_F(InTheCity, EachFareOfTheChainPaysOnce) {
    Enter(0);
    const int before = Money();
    for (int fare = 0; fare < 2; ++fare) {
        // Leaving the pick-up and coming back must still leave the fare on offer, and it is
        // accepted once, after the second visit.
        for (int visit = 0; visit < 2; ++visit) {
            Place(map.spawns[0]);
            Place(map.fares[fare].pickUp);
        }
        Accept("taksiGorev_KabulButton");
        EXPECT_EQ(Objects("Taxi sign").size(), 1u);
        EXPECT_FALSE(Shown("taksiGorev_BitirButton"));
        Place(map.fares[fare].dropOff);
        game->Click("taksiGorev_BitirButton");
        // The sum grows by 2500 a fare: 2500 after the first, 5000 after the second. The button is
        // gone afterwards, so a fare cannot be collected twice.
        EXPECT_EQ(Money(), before + 2500 * (fare + 1));
        EXPECT_FALSE(Shown("taksiGorev_BitirButton"));
    }
    // This car is no taxi, so the same place offers it nothing.
    Enter(3);
    Place(map.fares[0].pickUp);
    EXPECT_FALSE(Shown("taksiGorev_KabulButton"));
}

TEST_F(InTheCity, BothDeliveriesPayForEveryDeliveryKind) {
    for (int car : {17, 18, 23, 24, 28}) {
        SCOPED_TRACE(car);
        Enter(car);
        const int before = Money();
        for (int job : {0, 1}) {
            Place(map.depot);
            // The second job has to be asked for first, and it is accepted with a button of its
            // own.
            if (job == 1) game->Click("YeniGorevAl");
            Accept(job == 0 ? "kabulEt(0)" : "YeniGorevKabulEt(0)");
            // The other job's drop-off comes first and must leave the cargo on board.
            Place(map.dropOffs[1 - job]);
            EXPECT_EQ(Objects("Cargo").size(), 1u);
            Place(map.dropOffs[job]);
            EXPECT_TRUE(Objects("Cargo").empty());
            EXPECT_EQ(Money(), before + 5000 * (job + 1));
            // The message is closed here, so that it does not stand in the way of the next job.
            game->Click("Thanks");
        }
    }
}

TEST_F(InTheCity, WithoutAVehicleThereIsStillAWayHome) {
    // No car has this number, so the city runs without one and the menu must cope with that. Back
    // in the garage the game falls back to car 0.
    Enter(99);
    game->Click("Menu");
    game->Click("Spawn");
    game->Click("Menu");
    game->Click("paraEkle");
    game->Wait(1);
    EXPECT_EQ(game->PlayerVehicle()["id"], 0);
}

}  // namespace
