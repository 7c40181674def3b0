/*
 * Plays the offers that reward a player for watching an ad, and checks what each one pays. The ads
 * are the game's own card or come from a local web server that serves a picture, rubbish, a whole
 * video or a cut one. UseAdService points the game at that server, and Logs then waits for the
 * load to succeed or fail before an offer is taken. An offer can pay through its ad or through a
 * countdown, so tests wait past both to catch a second payment.
 */
#include "content/content.h"
#include "content/maps/maps.h"
#include "platform/core/data_file.h"
#include "platform/scene/loading.h"
#include "platform/services/image_codec.h"
#include "platform/store/preferences.h"
#include "shell/ad_offers.h"
#include "shell/main_menu.h"
#include "support/playtest.h"
#include "support/web_server.h"

namespace {

constexpr float kAdLength = 5.2f;

// Replaces the whole settings file, and restarts so that the game comes up with the new address.
void UseAdService(Playtest& game, const std::string& address) {
    game.dataFolder.Write("settings.toml", fmt::format("[ads]\naddress = \"{}\"\n", address));
    game.Restart();
}

bool Logs(Playtest& game, std::string_view text) {
    return game.WaitUntil([&] { return game.TakeLog(text); }, 600);
}

void AskForTickets(Playtest& game) {
    for (const char* button : {"Drive", "SingleGir", "Single_carReklam_Button"}) game.Click(button);
}

TEST(Ads, TheGamesOwnCardEarnsTicketsOnlyWhenWatchedToItsEnd) {
    Playtest game;
    game("pref Single_card_Count int 0");
    game.Wait(1);
    EXPECT_TRUE(game.Widget("AnswerConsent(true)").is_null());
    AskForTickets(game);
    game.Wait(4);
    game.Click("CloseAd");
    // The countdown pays within about 41, so this wait shows that closing the card early did not
    // leave one running.
    game.Wait(41);
    EXPECT_EQ(game.Pref("Single_card_Count"), 0);

    game.Click("SingleGir");
    game.Click("Single_carReklam_Button");
    game.Wait(kAdLength);
    EXPECT_EQ(game.Pref("Single_card_Count"), 2);
    game.Click("SingleGir");
    // Going in spends one of the two tickets. A late payment from the countdown would bring the
    // count back above 1.
    game.Wait(41);
    EXPECT_EQ(game.Pref("Single_card_Count"), 1);
    EXPECT_FALSE(game.Widget("Single_Maplar(5)").is_null());
}

TEST(Ads, AServiceIsAskedWithTheConsentGivenOnceAndItsPictureEarnsACar) {
    // Atomic because the server answers on another thread while the test reads the flag.
    std::atomic<bool> personalised = false;
    WebServer server;
    server.routes.Get("/ad", [&](const httplib::Request& request, httplib::Response& response) {
        personalised = request.get_param_value("personalised") == "1";
        // Requests for other units get no picture.
        if (request.get_param_value("unit") == "rewarded")
            response.set_content(EncodePng(Bitmap(16, 9, kWhite)), "image/png");
    });
    Playtest game;
    UseAdService(game, server.Address("/ad"));
    ASSERT_TRUE(Logs(game, "Rewarded ad loaded successfully."));
    // No answer has been given yet, so the first request must not claim consent. The answer shows
    // in the request made after the restart.
    EXPECT_FALSE(personalised);
    game.Click("AnswerConsent(true)");

    game.Restart();
    ASSERT_TRUE(Logs(game, "Rewarded ad loaded successfully."));
    EXPECT_TRUE(personalised);
    game.Click("NextCar(2)");
    game.Click("arabaSatinAl");
    game.Wait(kAdLength);
    EXPECT_EQ(game.Pref("Car2"), 3);
    EXPECT_FALSE(game.Widget("Drive").is_null());
}

TEST(Ads, WithoutAnAdEachOfferPaysOnceAfterItsCountdown) {
    WebServer server;
    server.Serve("/ad", "rubbish");
    Playtest game;
    UseAdService(game, server.Address("/ad"));
    game("pref Single_card_Count int 0");
    ASSERT_TRUE(Logs(game, "Rewarded ad failed to load with error: "));
    game.Click("AnswerConsent(false)");
    for (const char* button : {"NextCar(31)", "BuyCar", "Reklam_ParasiVer"}) game.Click(button);
    // With 39.3 gone the countdown still shows 1 and has paid nothing; 1.5 later it has paid
    // 5,000.
    game.Wait(39.3f);
    EXPECT_EQ(game.Widget("aracGeriSayim")["text"], "1");
    EXPECT_EQ(game.Pref("TotalMoney"), 5000);
    game.Wait(1.5f);
    EXPECT_EQ(game.Pref("TotalMoney"), 10000);

    game.Click("arabaSatinAl");
    game.Wait(41);
    EXPECT_EQ(game.Pref("Car31"), 3);
    // The car came from the offer, so the balance is not charged.
    EXPECT_EQ(game.Pref("TotalMoney"), 10000);
    AskForTickets(game);
    game.Wait(41);
    EXPECT_EQ(game.Pref("Single_card_Count"), 2);
}

TEST(Ads, AVideoThatOutlastsTheCountdownPaysOnceAndADamagedOneLeavesTheCountdown) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/ad.mp4";
    // The video lasts 45 seconds, longer than the countdown, so both ways of paying come due
    // during one offer.
    ASSERT_EQ(std::system(("ffmpeg -v error -f lavfi -i color=red:64x36:r=2:d=45 -c:v mpeg4 " + file).c_str()), 0);
    WebServer server;
    server.Serve("/whole", ReadTextFile(file));
    // The first 60 bytes still load as an ad; the failure comes only when it is opened.
    server.Serve("/damaged", ReadTextFile(file).substr(0, 60));
    for (const bool whole : {true, false}) {
        Playtest game;
        UseAdService(game, server.Address(whole ? "/whole" : "/damaged"));
        ASSERT_TRUE(Logs(game, "Rewarded ad loaded successfully."));
        for (const char* button : {"AnswerConsent(false)", "NextCar(31)", "BuyCar", "Reklam_ParasiVer"})
            game.Click(button);
        game.Wait(42);
        // At 42 the whole video is still running, and 5 later it is over. Either way the balance
        // goes from 5,000 to 10,000 once.
        EXPECT_EQ(game.Widget("CloseAd").is_null(), !whole);
        game.Wait(5);
        EXPECT_TRUE(game.Widget("CloseAd").is_null());
        EXPECT_EQ(game.Pref("TotalMoney"), 10000);
        EXPECT_EQ(game.TakeLog("Rewarded ad failed to open"), !whole);
        EXPECT_EQ(game.TakeLog("ad.video cannot be played"), !whole);
    }
}

class AdsInScenes : public EngineTest {};

TEST_F(AdsInScenes, TheOnlineOfferRefillsOnlyTheOnlineTickets) {
    content::Register();
    The<Library>().LoadScene("Garage");
    Run(1);
    // The scene runs inside the test itself, so the script is called directly and not through a
    // button.
    VexmoAdsScript::reklamInstance->cardVer();
    Run(kAdLength);
    EXPECT_EQ(FindComponent<sahnege>()->carCount, 2);
    EXPECT_EQ(Prefs().GetInt("card_Count"), 2);
    EXPECT_EQ(Prefs().GetInt("Single_card_Count"), 1);
}

TEST_F(AdsInScenes, AJobBeginsWithAnAdThatPaysNothing) {
    const Vec3 stop = content::MapNamed("City").fares[0].pickUp.position;
    Playtest game;
    game("load City");
    game.Wait(6);
    game("place {} {} {} 0", stop.x, stop.y + 0.3f, stop.z);
    game.Wait(1);
    game.Click("taksiGorev_KabulButton");
    EXPECT_FALSE(game.Widget("CloseAd").is_null());
    game.Wait(kAdLength);
    // The ad does report a reward, yet the balance stays at the opening 5,000.
    EXPECT_TRUE(game.TakeLog("User rewarded with 1 reward."));
    EXPECT_EQ(game.Pref("TotalMoney"), 5000);
}

}  // namespace
