/*
 * Checks the two kinds of race in a room: an offer from one player to another for a stake, and a
 * grid that starts once its listed players are ready. No server is involved: EnterRoom fills in
 * the room, Arrives plays in a call from a chosen player, and Enters and Leaves inform the
 * listeners. This client is player 1 and the room's master. Results are read from the car being
 * held, the wallet and the log.
 */
#include "content/online/race_panels.h"
#include "content/screens/panels.h"
#include "garage/wallet/wallet.h"
#include "online/race/online_race.h"
#include "online/race/ready_race.h"
#include "online/room_fixture.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/collider.h"
#include "platform/ui/dropdown.h"
#include "support/test_drive.h"
#include "vehicle/car_controller.h"

namespace {

using content::View;

constexpr Vec3 kFinish{0, 0, 60};

class Races : public TestDrive {
protected:
    void SetUp() override {
        Spawn(0);
        EnterRoom({1, 2, 3}, 1, 1);
        vehicle->Get<NetworkView>()->Assign(500, 1);
        const View<> canvas = content::AddCanvas("Race screens");
        wallet = canvas.Owner().Add<T_Money>();
        wallet->totalMoneyText = content::AddLabel(canvas, "");
        const content::RacePlan plan{.wallet = wallet,
                                     .sceneManager = Solvar_SceneManager::Instance(),
                                     .finish = {kFinish},
                                     .startPoints = {{{0, 0, 0}}, {{4, 0, 0}}},
                                     .zone = {{0, 0, -40}},
                                     .buttons = content::View<>(content::AddRow(canvas))};
        races = content::AddOnlineRace(canvas, plan);
        RunFrames(2);
        view = races.challenge->Owner().Get<NetworkView>();
        // The balance before any race; later sums are checked relative to it.
        start = wallet->GetMoney();
    }

    // Both signs are required, so a false answer means that at least one of the two holds is off.
    bool Held() const { return chassis->isKinematic && !vehicle->Get<Torvik::CarController>()->Enabled(); }

    Ref<T_Money> wallet;
    content::OnlineRaces races;
    Ref<NetworkView> view;
    int start = 0;
};

TEST_F(Races, OnlyTheTargetOfAWaitingOfferStartsTheRace) {
    struct Case {
        int offerTo, sender, first, second;
        bool starts;
    };
    // In the first two cases player 2, who made the offer, tries to start it himself. In the third
    // the target, player 3, names player 1, who offered nothing. In the last the target names the
    // offerer, which is allowed; it comes last because a running race would disturb the cases
    // after it.
    for (auto [offerTo, sender, first, second, starts] :
         {Case{1, 2, 2, 1, false}, {3, 2, 3, 2, false}, {3, 3, 3, 1, false}, {1, 1, 1, 2, true}}) {
        SCOPED_TRACE(testing::Message() << sender << " starts " << first << " against " << second);
        ASSERT_TRUE(Arrives(*view, 2, "SendRaceRequest", offerTo, 2));
        Arrives(*view, sender, "StartRace", first, second);
        RunFrames(1);
        EXPECT_EQ(Held(), starts);
    }
}

TEST_F(Races, ARaceSettlesAtTheAnnouncedSumOnceFromEachRacer) {
    ASSERT_TRUE(Arrives(*view, 2, "SendRaceRequest", 1, 2));
    races.challenge->AcceptRaceRequest();
    // After 2 s the car has been placed but is still held; 4 s later the countdown is over and it
    // is free.
    Run(2);
    EXPECT_TRUE(TakeLog("Oyuncu spawn edildi: 1"));
    EXPECT_TRUE(Held());
    Run(4);
    EXPECT_FALSE(Held());

    // The opponent saw this player win first; a bystander and a repeat count for nothing.
    Arrives(*view, 3, "OnRaceFinished", 1, 2);
    Arrives(*view, 2, "OnRaceFinished", 1, 2);
    Arrives(*view, 2, "OnRaceFinished", 1, 2);
    // Three reports, one stake: player 3 isn't racing, and player 2's second report repeats his
    // first. The race stays open because this client hasn't finished yet.
    EXPECT_EQ(wallet->GetMoney(), start + OnlineRace::kStake);
    EXPECT_FALSE(races.challenge->raceFinished);

    // Starts 8 short of the line, at z 52, so that the car crosses it by itself. That brings this
    // racer's own settlement, the second stake.
    Place(kFinish - Vec3{0, 0, 8}, 0, 12);
    ASSERT_TRUE(RunUntil([&] { return races.challenge->raceFinished; }, 3));
    EXPECT_EQ(wallet->GetMoney(), start + 2 * OnlineRace::kStake);
    EXPECT_FALSE(races.challenge->Owner().Get<Collider>()->Enabled());
}

TEST_F(Races, AnOfferersCarWaitsJustAsLongAsTheBarThatWithdrawsTheOffer) {
    OnlineRace& race = *races.challenge;
    struct Case {
        const char* ending;
        std::function<void()> end;
    };
    // None of these answers the offer made below; each is news about other players that withdraws
    // it all the same.
    const Case cases[] = {
        {"an offer from another player withdrawn", [&] { Arrives(*view, 3, "TeklifGeriCek", false); }},
        {"a race of two others starting", [&] { Arrives(*view, 2, "iptalButons", false); }},
        {"a player leaving", [&] { Leaves(3); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.ending);
        // The cases share one race, so its finished state is set again before each new offer.
        Arrives(*view, 2, "SetRaceFinished", true);
        race.playerDropdown->SetValue(1);
        ASSERT_TRUE(race.OnRaceRequestButtonPressed());
        race.kontrolKapa();
        ASSERT_TRUE(race.iptalButon->ActiveSelf());
        EXPECT_TRUE(chassis->isKinematic);
        // The button and the hold must end together, or the car would stay frozen with no offer
        // left to withdraw.
        each.end();
        EXPECT_FALSE(race.iptalButon->ActiveSelf());
        EXPECT_FALSE(chassis->isKinematic);
    }
}

TEST_F(Races, APlayerWhoLeavesBeforeTheCountdownEndsLetsTheRacersGoAtOnce) {
    ASSERT_TRUE(Arrives(*view, 2, "SendRaceRequest", 1, 2));
    races.challenge->AcceptRaceRequest();
    Run(0.5f);
    ASSERT_TRUE(Held());
    // Player 3 is no racer, yet his leaving calls the race off. The 6 s that follow outlast the
    // countdown, to show that none of its later steps still happens.
    Leaves(3);
    EXPECT_FALSE(Held());
    Run(6);
    EXPECT_FALSE(races.challenge->yariObjeler->ActiveSelf());
    EXPECT_FALSE(TakeLog("Oyuncu spawn edildi"));
    EXPECT_TRUE(races.challenge->raceFinished);
}

/// Notes the race's news of arrivals and departures as this client sends it, and passes it on to the race.
class RaceNews : public Component {
public:
    Ref<OnlineRace> race;
    std::vector<std::string> sent;

    void Arrival(bool geriCek, bool racerequest) {
        // Noted first and then passed on; without the second step the race wouldn't react to its
        // own news, and the offer below would not end.
        sent.push_back("isRacerequests");
        race->isRacerequests(geriCek, racerequest);
    }
    void Departure(int winnerId, int loserId) {
        sent.push_back("OnRaceFinishedAyrilan");
        race->OnRaceFinishedAyrilan(winnerId, loserId);
    }
};

TEST_F(Races, PlayersWhoComeAndGoAreToldOfOnlyWhileARaceIsOfferedOrRun) {
    const Ref<RaceNews> news = Object::Create("Race news")->Add<RaceNews>();
    news->race = races.challenge;
    view->Bind("isRacerequests", news.Get(), &RaceNews::Arrival);
    view->Bind("OnRaceFinishedAyrilan", news.Get(), &RaceNews::Departure);
    const std::vector<std::string> both{"isRacerequests", "OnRaceFinishedAyrilan"};

    // Twenty visitors, 4 to 23, come and go while nothing is offered, and none of them may cause a
    // call.
    for (int visitor = 4; visitor < 24; ++visitor) {
        Enters(visitor);
        Leaves(visitor);
    }
    EXPECT_EQ(news->sent, std::vector<std::string>{});

    ASSERT_TRUE(Arrives(*view, 2, "SendRaceRequest", 1, 2));
    Enters(30);
    Leaves(30);
    EXPECT_EQ(news->sent, both);  // the visitor learns of the offer, and his going ends it
    EXPECT_FALSE(races.challenge->isRaceRequestActive);

    news->sent.clear();
    ASSERT_TRUE(Arrives(*view, 2, "SendRaceRequest", 1, 2));
    races.challenge->AcceptRaceRequest();
    // Half a second in, the countdown is still running, so the departure has a held car to
    // release.
    Run(0.5f);
    Enters(31);
    Leaves(31);
    EXPECT_EQ(news->sent, both);
    EXPECT_FALSE(Held());
}

TEST_F(Races, TheReadyUpListDropsWhoLeavesAndCountsDownOnce) {
    OnlineRace2& grid = *races.readyUp;
    NetworkView& gridView = *grid.Owner().Get<NetworkView>();
    grid.OnJoinRace();
    grid.OnJoinRace();
    Arrives(gridView, 3, "UpdateRaceList", 2);
    Arrives(gridView, 3, "UpdateRaceList", 3);
    // Four calls leave two entries: joining twice counts once, and player 3's call naming player 2
    // adds nobody.
    ASSERT_EQ(grid.racePlayers.size(), 2u);
    Arrives(gridView, 2, "PlayerReady", 2);
    EXPECT_FALSE(TakeLog("All players ready"));

    // Player 3 never reported ready; if he stayed on the list, the grid would go on waiting for
    // him.
    Leaves(3);
    Arrives(gridView, 2, "UpdateRaceList", 2);
    Arrives(gridView, 2, "PlayerReady", 2);
    EXPECT_TRUE(TakeLog("All players ready"));
    EXPECT_TRUE(Held());
    Run(1);
    // A repeated report during the countdown must not restart it. TakeLog has already taken the
    // first line, so only a new one could be found here.
    Arrives(gridView, 2, "PlayerReady", 2);
    EXPECT_FALSE(TakeLog("All players ready"));
    Run(3.2f);
    EXPECT_FALSE(Held());
    EXPECT_TRUE(TakeLog("Yarış başladı!"));
}

}  // namespace
