/*
 * Drives a running game through its paint, classic colour, colour code and skin pages by clicking
 * named widgets, then compares the player's car with the saved preferences. A typical test takes a
 * snapshot of the car's looks, acts, and compares again after a restart or in another scene, which
 * covers both the live preview and the stored value. Customise waits before it opens the menu, so
 * it can directly follow a restart. The skin tests also run a web server for the game to download
 * from.
 */
#include <filesystem>

#include "platform/services/image_codec.h"
#include "support/playtest.h"
#include "support/web_server.h"

namespace {

using namespace std::chrono_literals;

const std::string kStoredWhite = "AAAAgD8AAIA/AACAPwAAgD8=";

Json LooksOf(Playtest& game) {
    const Json car = game.PlayerVehicle();
    Json looks;
    for (const char* key : {"body", "rims", "tint", "interior", "leds", "neon", "plate"}) looks[key] = car[key];
    looks["leds"].erase(3);  // black is off, whatever its alpha
    return looks;
}

// The clicks go out back to back and only the last is followed by a wait, so a widget that needs
// time to appear belongs in a new call.
void Click(Playtest& game, std::initializer_list<const char*> widgets) {
    for (const char* widget : widgets) game.Click(widget);
    game.Wait(0.2f);
}

void Customise(Playtest& game, const char* category) {
    game.Wait(1.5f);
    Click(game, {"OpenCustomizeMenu", category});
}

class PaintJourney : public testing::TestWithParam<bool> {};

TEST_P(PaintJourney, WhatIsSavedIsOnTheCarAfterARestartAndInAMap) {
    Playtest game{"--no-render", GetParam() ? "--touch" : "--no-render"};
    Customise(game, "Paint");
    const Json stock = LooksOf(game);
    game("slide metalic 1");
    Click(game, {"SaturationValue", "Hue", "SaveColor", "Rims", "Swatch(3)", "SaveJant", "Tint", "Swatch(5)", "SaveCam",
                 "Lights", "SetColor(4)", "LEDs", "Swatch(6)", "Cabin", "Swatch(2)", "SaveColor", "Texts"});
    game("type plakaInput <b>06 Ş 夜");
    game("type oncamInput Front");
    game("type arkacamInput Rear");
    Click(game, {"plakaSave", "oncamSave", "arkacamSave"});

    const Json saved = LooksOf(game);
    for (const auto& [key, value] : saved.items()) EXPECT_NE(value, stock[key]) << key;
    EXPECT_TRUE(Near(ToVec3(saved["body"]), {0.275f, 0.525f, 0.525f}, 0.02f));
    for (const char* key : {"color_body_0", "color_jant_0", "color_ic_0", "Selectedcolorr0", "color"})
        EXPECT_EQ(game.Pref(key).get<std::string>().size(), kStoredWhite.size()) << key;
    // Two-element entries that start with a string make this a JSON object. 0.3f needs its suffix,
    // as its exact value differs from the double 0.3, while 0.5 is the same in both.
    const Json stored{
        {"metalic0", 1},           {"smoot0", 0.3f},          {"metalics0", 0.5},       {"smoots0", 1},
        {"boyaSave", "boya"},      {"NeonColor0", 4},         {"CarColor_", "#22E4FF"}, {"plakas_0", "<b>06 Ş 夜"},
        {"on_Yazilar_0", "Front"}, {"arka_Yazilar_0", "Rear"}};
    for (const auto& [key, value] : stored.items()) EXPECT_EQ(game.Pref(key), value) << key;

    game.Restart();
    Customise(game, "Paint");
    Click(game, {"Rims", "Tint", "Lights", "LEDs", "Cabin", "Texts", "Skin"});
    EXPECT_EQ(LooksOf(game), saved);
    game("load ProvingGround");
    game.Wait(2.5f);
    EXPECT_EQ(LooksOf(game), saved);
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndTouch, PaintJourney, testing::Bool());

TEST(Painting, OpeningAPageChangesNothingAndAnUnsavedPickIsGone) {
    Playtest game{"--no-render"};
    game("pref boyaSave string boya");
    game.Wait(2.5f);
    const Json stock = LooksOf(game);
    EXPECT_EQ(stock["plate"], "34 IST 431");
    EXPECT_EQ(stock["tint"], Json({0, 0, 0, 0.5}));
    Click(game, {"OpenCustomizeMenu", "Paint", "Rims", "Tint", "Lights", "LEDs", "Cabin", "Texts", "Skin"});
    EXPECT_EQ(LooksOf(game), stock);

    // None of these picks is saved. The swatch straight after Lights is the one behind the
    // interior check.
    Click(game, {"Lights", "Swatch(4)", "Paint", "Swatch(4)", "Rims", "Swatch(4)", "Tint", "Swatch(4)"});
    for (const char* key : {"body", "rims", "tint", "interior"}) EXPECT_NE(LooksOf(game)[key], stock[key]) << key;
    game.Click("Back");
    game.Wait(1.5f);
    EXPECT_EQ(LooksOf(game), stock);
    EXPECT_EQ(game.Pref("color_body_0"), kStoredWhite);
}

// Takes 0xRRGGBB to components from 0 to 1 and ignores the top byte: 0x1F3F8F gives 31, 63 and
// 143, or about 0.12, 0.25 and 0.56.
Vec3 Hex(std::uint32_t rgb) { return Vec3{(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF} / 255.f; }

TEST(ClassicColours, AClassicColourHoldsUntilAColourOfYourOwnIsSaved) {
    const Vec3 kSand = Hex(0xE6C36A), kBlue = Hex(0x1F3F8F), kOrange = Hex(0xFF7A14);
    Playtest game{"--no-render"};
    game.Wait(1.5f);
    game.Click("NextCar(1)");
    game.Wait(1.5f);
    EXPECT_TRUE(Near(ToVec3(game.PlayerVehicle()["body"]), kSand, 0.01f));  // what a new player's wagon is marked with
    game.Click("NextCar(0)");
    game.Wait(1.5f);
    EXPECT_TRUE(Near(ToVec3(game.PlayerVehicle()["calipers"]), Vec3{0.35f}, 0.01f));
    Customise(game, "Classics");
    Click(game, {"SetColor(5)", "Paint(1)"});
    game.Wait(1);  // the paint page's preview must not take it back
    EXPECT_EQ(game.Pref("CarColor0"), 5);
    // The first pass looks before a restart and the second after it. The same caliper red is
    // expected at 0.75 and then at 0.7 of its strength, while the body stays equally blue.
    for (float shade : {0.75f, 0.7f}) {
        SCOPED_TRACE(shade);
        EXPECT_TRUE(Near(ToVec3(game.PlayerVehicle()["body"]), kBlue, 0.01f));
        EXPECT_TRUE(Near(ToVec3(game.PlayerVehicle()["calipers"]), Hex(0xFF2A20) * shade, 0.01f));
        game.Restart();
        game.Wait(2.5f);
    }
    game("load ProvingGround");
    game.Wait(2.5f);
    EXPECT_TRUE(Near(ToVec3(game.PlayerVehicle()["body"]), kBlue, 0.01f));

    game("load Garage");
    Customise(game, "Paint");
    Click(game, {"Swatch(4)", "SaveColor"});
    EXPECT_EQ(game.Pref("CarColor0"), -1);
    // Index 0 wins over the colour just saved, so orange and not Swatch(4) is expected after the
    // restart.
    game("pref CarColor0 int 0");  // as saves made before the classic colours had a page
    game.Restart();
    game.Wait(2.5f);
    EXPECT_TRUE(Near(ToVec3(game.PlayerVehicle()["body"]), kOrange, 0.01f));
}

TEST(ColourCodes, ATypedCodeIsPreviewedAndSavedWithItsPage) {
    Playtest game{"--no-render"};
    Customise(game, "Rims");
    EXPECT_EQ(game.Widget("hexInput")["text"], "#FFFFFF");
    game("type hexInput 2459e0");
    game.Wait(0.3f);
    EXPECT_TRUE(Near(ToVec3(game.PlayerVehicle()["rims"]), Hex(0x2459E0), 0.01f));
    Click(game, {"SaveJant", "Lights", "Cabin"});
    game("type hexInput #FF4FB8");
    game.Wait(0.3f);
    EXPECT_TRUE(Near(ToVec3(game.PlayerVehicle()["interior"]), Hex(0xFF4FB8), 0.01f));
    Click(game, {"SaveColor", "LEDs", "modeDropdown", "modeDropdown(0)", "Swatch(6)"});
    EXPECT_EQ(game.Widget("modeDropdown")["text"], "HS");
    const Json saved = LooksOf(game);
    // Typed in lower case without a hash, stored in upper case with one.
    EXPECT_EQ(game.Pref("CarColor_jant"), "#2459E0");
    EXPECT_EQ(game.Pref("CarColor_"), "#22E4FF");

    game.Restart();
    Customise(game, "Rims");
    EXPECT_EQ(game.Widget("hexInput")["text"], "#2459E0");
    EXPECT_EQ(LooksOf(game), saved);
}

// Starts each test on the skin page, with pictures fetched from a server of its own. The settings
// are written before the restart, so that they are in place when the game starts again.
struct Skins : testing::Test {
    Skins() {
        server.Serve("/skins/red one.png", EncodePng(Bitmap(16, 16, {1, 0, 0})));
        server.Serve("/skins/text", "hello");
        // Served, but outside /skins/, so a refusal is down to the path and not to a missing
        // picture.
        server.Serve("/secret.png", EncodePng(Bitmap(16, 16, kWhite)));
        server.ServeEndlessly("/skins/slow", "x", 20ms);
        game.dataFolder.Write("settings.toml", fmt::format("web.skin_pictures = '{}'", server.Address("/skins/")));
        game.Restart();
        Customise(game, "Skin");
    }

    // Returns once the indicator is gone, after success and failure alike, so callers check the
    // outcome themselves. A timeout ends only this helper, not the calling test.
    void Download(std::string_view name) {
        game("type textureInputField {}", name);
        game.Click("textureUygula");
        ASSERT_TRUE(game.WaitUntil([&] { return !IsLoading(); }, 3000));
    }
    bool IsLoading() { return game("ui").dump().find("Downloading") != std::string::npos; }
    bool HasFile() const { return std::filesystem::exists(game.dataFolder.Path() + "/0skin.jpg"); }

    // Declared before the game, so it is constructed first and destroyed last.
    WebServer server;
    Playtest game{"--no-render"};
};

TEST_F(Skins, ADownloadWrapsTheCarUntilItIsDeleted) {
    // A colour is saved first, so white afterwards shows that the download reset it.
    Click(game, {"Paint", "Swatch(4)", "SaveColor", "Skin"});
    Download("red one.png");
    EXPECT_TRUE(HasFile());
    EXPECT_EQ(game.Pref("color_body_0"), kStoredWhite);
    for (const char* name : {"missing", "text", "../secret.png"}) {
        Download(name);
        EXPECT_TRUE(game.TakeLog("Resim yüklenemedi! Hata: ")) << name;
    }

    game.Restart();
    Customise(game, "Skin");
    // True also means that the three failed downloads left the first skin in place.
    EXPECT_EQ(game.PlayerVehicle()["skin"], true);
    game.Click("textureSil");
    EXPECT_EQ(game.PlayerVehicle()["skin"], false);
    EXPECT_FALSE(HasFile());
}

TEST_F(Skins, TheIndicatorGoesWithTheCar) {
    // Download() would wait for an end that this endless answer never reaches, so the click is
    // made directly.
    game("type textureInputField slow");
    game.Click("textureUygula");
    EXPECT_TRUE(IsLoading());
    game.Click("Back");
    Customise(game, "Skin");
    EXPECT_FALSE(IsLoading());
}

}  // namespace
