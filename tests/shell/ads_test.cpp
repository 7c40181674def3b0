#include "platform/services/image_codec.h"
#include "support/playtest.h"
#include "support/web_server.h"

namespace {

constexpr float kAdLength = 5.2f;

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
    game.Wait(41);
    EXPECT_EQ(game.Pref("Single_card_Count"), 0);

    game.Click("SingleGir");
    game.Click("Single_carReklam_Button");
    game.Wait(kAdLength);
    EXPECT_EQ(game.Pref("Single_card_Count"), 2);
    game.Click("SingleGir");
    game.Wait(41);
    EXPECT_EQ(game.Pref("Single_card_Count"), 1);
    EXPECT_FALSE(game.Widget("Single_Maplar(5)").is_null());
}

TEST(Ads, AServiceIsAskedWithTheConsentGivenOnceAndItsPictureEarnsACar) {
    std::atomic<bool> personalised = false;
    WebServer server;
    server.routes.Get("/ad", [&](const httplib::Request& request, httplib::Response& response) {
        personalised = request.get_param_value("personalised") == "1";
        if (request.get_param_value("unit") == "rewarded")
            response.set_content(EncodePng(Bitmap(16, 9, kWhite)), "image/png");
    });
    Playtest game;
    UseAdService(game, server.Address("/ad"));
    ASSERT_TRUE(Logs(game, "Rewarded ad loaded successfully."));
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
    game.Wait(39.3f);
    EXPECT_EQ(game.Widget("aracGeriSayim")["text"], "1");
    EXPECT_EQ(game.Pref("TotalMoney"), 5000);
    game.Wait(1.5f);
    EXPECT_EQ(game.Pref("TotalMoney"), 10000);

    game.Click("arabaSatinAl");
    game.Wait(41);
    EXPECT_EQ(game.Pref("Car31"), 3);
    EXPECT_EQ(game.Pref("TotalMoney"), 10000);
    AskForTickets(game);
    game.Wait(41);
    EXPECT_EQ(game.Pref("Single_card_Count"), 2);
}

}  // namespace
