/*
 * Plays races between games in one room: challenges between two players for 250, and the ready-up
 * race of the whole room. Arrive adds each game to a shared list, and the waiting helpers run that
 * list in short turns, so that messages pass between the games while a test waits on one of them.
 * The order of arrival matters, because tests pick an opponent by his place in the room's list and
 * expect the first player at the first spawn. Distances driven show whether a car is held, while
 * widgets and money show how a race ended.
 */
#include "content/maps/maps.h"
#include "platform/net/room_server.h"
#include "support/playtest.h"
#include "support/room_peer.h"

namespace {

/// Players in one room of the online city, with the race's start zone around them.
class RacingInTheOnlineCity : public EngineTest {
protected:
    /// A player who comes into the room in that car; the first is actor 1, the next actor 2 and so on.
    Playtest& Arrive(int car) {
        // The seed comes from the number of players already present, so the first game gets 1 and
        // the second 2: different from each other, yet the same on every run.
        auto game = std::make_unique<Playtest>(std::initializer_list<std::string>{
            "--rooms", LoopbackAddress(server.Port()), "--seed", std::to_string(players.size() + 1)});
        (*game)("pref CarID int {}", car);
        (*game)("load City_Online");
        EXPECT_TRUE(game->WaitUntil([&] { return !game->Widget("Spawn").is_null(); }, 20));
        game->Click("Spawn");
        game->Wait(2.5f);
        // Tests keep the returned reference while later arrivals make the vector grow. That works
        // because the vector moves only the pointers, and the games stay where they are.
        players.push_back(std::move(game));
        return *players.back();
    }
    /// Runs every player's game for that long.
    void AllWait(float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1f)
            for (const auto& each : players) each->Wait(0.1f);
    }
    /// Waits on every player's game until `condition` holds for `game`.
    bool AllWaitUntil(Playtest& game, const std::function<bool()>& condition, float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            if (condition()) return true;
            for (const auto& each : players)
                if (each.get() != &game) each->Wait(0.1f);
            // The awaited game takes its turn last, so that what the others send in a turn can
            // reach it before the condition is checked again.
            game.Wait(0.1f);
        }
        // Checked once more, since the last turn may have brought the change.
        return condition();
    }
    static bool Shows(Playtest& game, std::string_view text) {
        const Json answer = game("ui");
        // The match is exact: looking for "3" does not find "YARIŞ BAŞLAMASINA 3".
        for (const Json& widget : answer["widgets"])
            if (widget["text"].get<std::string>() == text) return true;
        return false;
    }
    static int Money(Playtest& game) { return game.Pref("TotalMoney").get<int>(); }
    static Vec3 Car(Playtest& game) { return ToVec3(game.PlayerVehicle()["position"]); }
    /// How far the player's vehicle goes while he holds the throttle.
    float Throttle(Playtest& game, float seconds) {
        // The result is the straight line between start and end, not the path driven. Tests read
        // less than 0.1 as a held car and more than 1 as a free one.
        const Vec3 before = Car(game);
        game("key w down");
        AllWait(seconds);
        game("key w up");
        return Distance(Car(game), before);
    }

    /// `from` opens the race panel and challenges the player at that place of the room's list.
    static void Challenge(Playtest& from, int place) {
        // Place 1 is the second player to arrive, whom the callers here challenge from the first
        // player's game.
        from.Click("yarisButonu");
        from.Click("playerDropdown");
        from.Click(fmt::format("playerDropdown({})", place));
        from.Click("teklifButton");
    }
    static bool CanChallenge(Playtest& game) {
        // Opens the race panel only if it is not open yet, and leaves it open, so a test can ask
        // the same player twice.
        if (game.Widget("teklifButton").is_null()) game.Click("yarisButonu");
        return game.Widget("teklifButton")["enabled"];
    }
    /// Drives through the finish line from a few metres before it, while the others watch.
    void CrossTheFinish(Playtest& game) {
        const Json line = game("objects Finish line")["objects"][0];
        const Vec3 at = ToVec3(line["position"]);
        const float yaw = line["angles"][1];
        // Steps 8 back against the line's heading. With a yaw of 90 the heading is (1, 0, 0), so a
        // line at x = 100 puts the car at x = 92, facing the line.
        const Vec3 before = at - Vec3{std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))} * 8.f;
        game("place {} {} {} {}", before.x, before.y, before.z, yaw);
        Throttle(game, 2.5f);
    }

    // Declared before the players and so destroyed after them: the games close while their server
    // still runs. Port 0 lets the system pick a free port, which Arrive asks for.
    platform::RoomServerThread server{"127.0.0.1:0"};
    const content::MapInfo& map = content::MapNamed("City");
    std::vector<std::unique_ptr<Playtest>> players;
};

TEST_F(RacingInTheOnlineCity, TheWinnerOfAChallengeTakes250FromTheLoserAndAWatcherOnlySeesTheResult) {
    Playtest& offerer = Arrive(4);
    Playtest& target = Arrive(0);
    Playtest& watcher = Arrive(31);
    AllWait(0.5f);
    // Away from his start point, so that the start puts him back on it.
    offerer("place {} 0 {} 0", map.raceStart.position.x, map.raceStart.position.z);
    // Read from the offerer but also used to check the other two, so all players must begin with
    // the same sum.
    const int start = Money(offerer);

    Challenge(offerer, 1);
    EXPECT_TRUE(offerer.Widget("racePanel").is_null());
    EXPECT_FALSE(offerer.Widget("kontrolAc").is_null());
    ASSERT_TRUE(AllWaitUntil(
        target, [&] { return !target.Widget("AcceptRaceRequest").is_null(); }, 2));
    EXPECT_TRUE(watcher.Widget("AcceptRaceRequest").is_null());
    target.Click("AcceptRaceRequest");

    ASSERT_TRUE(AllWaitUntil(
        offerer, [&] { return Shows(offerer, "YARIŞ BAŞLAMASINA 3"); }, 3));
    EXPECT_TRUE(offerer.Widget("kontrolAc").is_null());
    EXPECT_LT(Distance(Car(offerer), map.spawns[0].position), 1.5f);
    // Both one-second checks have to fit into the countdown, before the start is given.
    EXPECT_LT(Throttle(offerer, 1), 0.1f);
    EXPECT_LT(Throttle(target, 1), 0.1f);
    ASSERT_TRUE(AllWaitUntil(
        target, [&] { return Shows(target, "GAZLAA!"); }, 2));
    AllWait(1.1f);
    EXPECT_GT(Throttle(offerer, 1.5f), 1);

    CrossTheFinish(offerer);
    ASSERT_TRUE(AllWaitUntil(
        target, [&] { return Money(target) == start - 250; }, 3));
    // From 1000 each, the offerer would now have 1250, the target 750 and the watcher still 1000.
    EXPECT_EQ(Money(offerer), start + 250);
    EXPECT_EQ(offerer.Widget("raceResultText")["text"], "+250 Kazandın!");
    EXPECT_EQ(target.Widget("raceResultText")["text"], "-250 Kaybettin!");
    EXPECT_EQ(watcher.Widget("raceResultText")["text"], "A race has been decided");
    EXPECT_EQ(Money(watcher), start);
    AllWait(3.2f);
    EXPECT_TRUE(watcher.Widget("raceResultPanel").is_null());
    // Read again after the result has gone, to catch a prize that is paid twice.
    EXPECT_EQ(Money(offerer), start + 250);

    EXPECT_TRUE(CanChallenge(watcher));  // the room is free for the next challenge
}

TEST_F(RacingInTheOnlineCity, AWithdrawalOrAPlayerWhoLeavesEndsTheRaceWithoutMoneyAndAMotorbikeIsHeldAtTheStart) {
    Playtest& offerer = Arrive(4);
    Playtest& rider = Arrive(25);
    Playtest& leaver = Arrive(0);
    AllWait(0.5f);
    const int start = Money(offerer);

    Challenge(offerer, 1);
    EXPECT_LT(Throttle(offerer, 1), 0.1f);  // an offerer waits where he stands
    ASSERT_TRUE(AllWaitUntil(
        rider, [&] { return !rider.Widget("AcceptRaceRequest").is_null(); }, 2));
    offerer.Click("kontrolAc");
    ASSERT_TRUE(AllWaitUntil(
        rider, [&] { return rider.Widget("AcceptRaceRequest").is_null(); }, 2));
    EXPECT_GT(Throttle(offerer, 1.5f), 1);

    // The throttle check has moved him, so he goes back to his spawn before he challenges again.
    offerer("place {} 0 {} 0", map.spawns[0].position.x, map.spawns[0].position.z);
    Challenge(offerer, 1);
    ASSERT_TRUE(AllWaitUntil(
        rider, [&] { return !rider.Widget("AcceptRaceRequest").is_null(); }, 2));
    rider.Click("AcceptRaceRequest");
    ASSERT_TRUE(AllWaitUntil(
        rider, [&] { return Shows(rider, "YARIŞ BAŞLAMASINA 3"); }, 3));
    EXPECT_EQ(rider.PlayerVehicle()["kind"], "bike");
    EXPECT_LT(Throttle(rider, 1), 0.1f);

    // The leaver is neither offerer nor rider, yet his going ends their race.
    leaver.Click("Menu");
    leaver.Click("Quit");
    players.back()->Wait(1);
    AllWait(4);
    EXPECT_TRUE(offerer("objects Race objects")["objects"].empty());
    // He crosses the line anyway, to show that a race that has ended pays nobody.
    CrossTheFinish(offerer);
    AllWait(1);
    EXPECT_EQ(Money(offerer), start);
    EXPECT_EQ(Money(rider), start);
    EXPECT_TRUE(CanChallenge(rider));
}

TEST_F(RacingInTheOnlineCity, TheListOpensOnAnotherPlayerAndAChallengeToOneselfHoldsNoCar) {
    Playtest& offerer = Arrive(4);
    offerer.Click("yarisButonu");
    offerer.Click("teklifButton");  // alone, the list holds only himself
    EXPECT_TRUE(offerer.TakeLog("Kendinize yarış teklifi atamazsınız!"));
    EXPECT_TRUE(offerer.Widget("kontrolAc").is_null());
    offerer.Click("Close");
    EXPECT_GT(Throttle(offerer, 1.5f), 1);

    Playtest& target = Arrive(0);
    AllWait(0.5f);
    offerer("place {} 0 {} 0", map.spawns[0].position.x, map.spawns[0].position.z);
    offerer.Click("yarisButonu");
    // Nothing is picked from the list this time. The offer goes out only if the list already
    // stands on the other player, as a challenge to himself would be refused as above.
    offerer.Click("teklifButton");
    EXPECT_FALSE(offerer.Widget("kontrolAc").is_null());
    EXPECT_TRUE(AllWaitUntil(
        target, [&] { return !target.Widget("AcceptRaceRequest").is_null(); }, 2));
}

TEST_F(RacingInTheOnlineCity, APlayerWhoLeavesWhileAnOfferWaitsLetsTheOfferersCarGo) {
    Playtest& offerer = Arrive(4);
    Playtest& target = Arrive(0);
    Playtest& leaver = Arrive(31);
    AllWait(0.5f);
    Challenge(offerer, 1);
    ASSERT_TRUE(AllWaitUntil(
        target, [&] { return !target.Widget("AcceptRaceRequest").is_null(); }, 2));

    leaver.Click("Menu");
    leaver.Click("Quit");
    AllWait(1.5f);
    EXPECT_TRUE(offerer.Widget("kontrolAc").is_null());
    EXPECT_TRUE(target.Widget("AcceptRaceRequest").is_null());
    EXPECT_GT(Throttle(offerer, 1.5f), 1);
    EXPECT_TRUE(CanChallenge(target));
}

TEST_F(RacingInTheOnlineCity, PlayersWhoArriveDuringAnOfferOrARaceMayChallengeOnceItIsSettled) {
    Playtest& offerer = Arrive(4);
    Playtest& target = Arrive(0);
    AllWait(0.5f);
    const int start = Money(target);
    Challenge(offerer, 1);
    ASSERT_TRUE(AllWaitUntil(
        target, [&] { return !target.Widget("AcceptRaceRequest").is_null(); }, 2));
    Playtest& duringOffer = Arrive(31);
    AllWait(0.5f);
    // He came after the offer was made, so his game has to learn from the room that a race is
    // pending.
    EXPECT_FALSE(CanChallenge(duringOffer));
    EXPECT_TRUE(Shows(duringOffer, "A race is on"));

    target.Click("AcceptRaceRequest");
    ASSERT_TRUE(AllWaitUntil(
        offerer, [&] { return Shows(offerer, "YARIŞ BAŞLAMASINA 3"); }, 3));
    Playtest& duringRace = Arrive(25);
    ASSERT_TRUE(AllWaitUntil(
        offerer, [&] { return Shows(offerer, "GAZLAA!"); }, 5));
    AllWait(1.1f);
    CrossTheFinish(offerer);
    ASSERT_TRUE(AllWaitUntil(
        target, [&] { return Money(target) == start - 250; }, 3));
    AllWait(0.5f);
    for (Playtest* late : {&duringOffer, &duringRace}) {
        EXPECT_TRUE(CanChallenge(*late));
        EXPECT_FALSE(Shows(*late, "A race is on"));
    }
}

TEST_F(RacingInTheOnlineCity, TheReadyUpRaceLinesTheWholeRoomUpOnceAndLetsItGo) {
    Playtest& first = Arrive(4);
    Playtest& second = Arrive(25);
    Playtest& third = Arrive(31);
    for (Playtest* each : {&first, &second, &third}) each->Click("yarisButonu");
    first.Click("joinRaceButton");
    EXPECT_TRUE(first.Widget("readyButton").is_null());
    second.Click("joinRaceButton");
    third.Click("joinRaceButton");
    AllWait(0.3f);
    EXPECT_FALSE(third.Widget("readyButton").is_null());
    first("place {} 0 {} 0", map.raceStart.position.x, map.raceStart.position.z);

    third.Click("readyButton");
    AllWait(0.2f);
    for (Playtest* each : {&first, &second, &third}) EXPECT_TRUE(Shows(*each, "3"));
    EXPECT_LT(Distance(Car(first), map.spawns[0].position), 1.5f);
    EXPECT_LT(Throttle(second, 1), 0.1f);
    second.Click("readyButton");  // during the countdown, which goes on as it was
    AllWait(0.2f);
    // About 1.4 seconds have passed since the third player's click, so the count has gone from 3
    // to 2. Had the second click started it afresh 0.2 seconds ago, it would show 3 again.
    EXPECT_TRUE(Shows(first, "2"));
    ASSERT_TRUE(AllWaitUntil(
        first, [&] { return Shows(first, "Go!"); }, 3));
    AllWait(1.1f);
    EXPECT_FALSE(Shows(first, "Go!"));
    EXPECT_GT(Throttle(second, 1.5f), 1);
    EXPECT_GT(Throttle(third, 1.5f), 1);
}

}  // namespace
