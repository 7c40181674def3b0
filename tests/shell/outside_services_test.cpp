/*
 * Runs the game's clients of web services against a local server whose answers each test chooses.
 * Use points one setting at that server and restarts the engine on the changed data folder; the
 * test then adds the component, and Await runs frames until it has reacted. The update test does
 * the same with a whole game process, and the reachability test needs no server.
 */
#include "shell/outside_services.h"

#include "platform/services/reachability.h"
#include "support/playtest.h"
#include "support/web_server.h"

namespace {

using namespace std::chrono_literals;

class OutsideServices : public EngineTest {
protected:
    void Use(std::string_view setting, std::string_view path) {
        // Writing replaces the whole file, so a setting from an earlier call does not linger.
        dataFolder.Write("settings.toml", fmt::format("[web]\n{} = \"{}\"\n", setting, server.Address(path)));
        Restart();
    }

    /// Leaves the server real time to answer in.
    bool Await(const std::function<bool()>& condition) {
        // The limit is 300 seconds of engine time, about 18,000 frames, with a real millisecond
        // slept before each check.
        return RunUntil([&] { return std::this_thread::sleep_for(1ms), condition(); }, 300);
    }

    WebServer server;
};

TEST_F(OutsideServices, AnyOtherPublishedVersionIsWarnedOfAndRubbishIsNot) {
    // The match is exact: a single trailing blank makes another version. An object without the key
    // warns as well, while text that is not JSON, or brackets nested 100,000 deep, must leave the
    // panel hidden.
    const std::pair<std::string, bool> cases[] = {{R"({"Brelon_7_0_9_versiyon": "7.0.9"})", false},
                                                  {R"({"Brelon_7_0_9_versiyon": "7.0.9 "})", true},
                                                  {"{}", true},
                                                  {"<html>", false},
                                                  {std::string(100'000, '['), false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) server.Serve(fmt::format("/{}", i), cases[i].first);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Use("remote_config", fmt::format("/{}", i));
        const Ref<Object> panel = Object::Create("Warning");
        panel->SetActive(false);
        const Ref<Object> office = Object::Create("Check");
        Build([&] { office->Add<remoteConfigScript>()->allConfigData.versionUyari_Panel = panel; });
        // Until the check is over the panel is hidden in any case, so looking earlier would prove
        // nothing for the cases that expect no warning.
        ASSERT_TRUE(Await([&] { return !office->Get<remoteConfigScript>()->IsChecking(); }));
        EXPECT_EQ(panel->ActiveSelf(), cases[i].second) << i;
    }
}

TEST_F(OutsideServices, PushMessagesAreLoggedAcrossReconnectionsWithoutTheToken) {
    // The stream mixes both kinds of line end. One message is split over two data lines, which
    // join into one JSON text, and the last lacks the blank line that would complete it.
    server.Serve("/push",
                 ": hello\r\nevent: token\r\ndata: secret\r\n\r\ndata: rubbish\n\ndata: {\"from\": 3}\n\n"
                 "data: {\"from\":\ndata: \"the\\n team\"}\n\ndata: {\"from\": \"cut short\"}");
    Use("push_messages", "/push");
    Object::Create("Push")->Add<NotificationManager>();
    for (int connection = 0; connection < 2; ++connection) {
        // TakeLog removes what it finds, so the second round needs lines from a new connection.
        ASSERT_TRUE(Await([&] { return TakeLog("Received a new message from: the team"); }));
        EXPECT_FALSE(TakeLog("secret"));
        EXPECT_TRUE(TakeLog("Received Registration Token: "));
        // The good message is already taken, so a line left here would come from the rubbish, the
        // number or the unfinished message.
        EXPECT_FALSE(TakeLog("Received a new message"));
    }
}

TEST_F(OutsideServices, TheMenuWarnsOfAnUpdateWhileOtherServicesNeverFinish) {
    server.Serve("/config", R"({"Brelon_7_0_9_versiyon": "7.1.0"})");
    server.ServeEndlessly("/push", "data: {\"from\": \"us\"}\n\n", 20ms);
    server.ServeEndlessly("/ad", "", 20ms);
    Playtest game;
    game.dataFolder.Write("settings.toml", fmt::format("ads.address = '{0}ad'\n[web]\nremote_config = '{0}config'\n"
                                                       "push_messages = '{0}push'\nstore_page = 'file:///etc'\n",
                                                       server.Address("/")));
    game.Restart();
    ASSERT_TRUE(game.WaitUntil([&] { return game.TakeLog("new message from: us"); }, 600));
    ASSERT_TRUE(game.WaitUntil([&] { return !game.Widget("Consolo_Yonlendir").is_null(); }, 600));
    game.Click("AnswerConsent(false)");
    game.Click("Consolo_Yonlendir");
    EXPECT_TRUE(game.TakeLog("\"file:///etc\" is not a web address"));
}

TEST(Reachability, ALocalNetworkComesBeforeAModem) {
    EXPECT_EQ(NetworkReachability({}), Reachability::NotReachable);
    EXPECT_EQ(NetworkReachability({"wwan0"}), Reachability::CarrierData);
    EXPECT_EQ(NetworkReachability({"wwan0", "wlan0"}), Reachability::LocalNetwork);
    // The loopback interface is up without any network, so it must not count as a connection.
    EXPECT_EQ(std::ranges::count(ConnectedInterfaces(), "lo"), 0);
}

}  // namespace
