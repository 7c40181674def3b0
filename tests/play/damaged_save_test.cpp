#include "support/playtest.h"

namespace {

/// A preference written as "KEY int|float|string VALUE".
using Damage = std::vector<std::string>;

/// Values of the wrong type where the game keeps a number, a name or a colour.
const Damage kWrongTypes{
    "TotalMoney string lots",   "CarID string 4",          "Car0 string 3",        "0SpoilerID string 2",
    "0FrontBumperID float 1.5", "color_body_0 int 7",      "color_jant_0 float 2", "scene_index string City",
    "playerName int 5",         "mevcut_Dil int 3",        "Quality string best",  "shadowQualityIndex string x",
    "FirstRun string yes",      "0_FrontCamber string up", "metalic string shiny", "quality_Slider string 1",
};

/// Values of the right type that no game would have written.
const Damage kAbsurdValues{
    "TotalMoney int -2147483648",
    "CarID int 2147483647",
    "Car2147483647 int 3",
    "0SpoilerID int 99999",
    "0FrontBumperID int -5",
    "0RimID int 2147483647",
    "scene_index int -40",
    "mevcut_Dil string Klingon",
    "Quality int 9999",
    "shadowQualityIndex int -2147483648",
    "cameraDistance int 2147483647",
    "0_FrontCamber float 1e30",
    "0_RearCamber float -1e30",
    "metalic float 1e38",
    "smoot float -1e38",
    "color_body_0 string AAAAwH8AAIB/mXaW/gAAwH8=",  // not a number, infinite, huge
    "color_jant_0 string BwAAgD8AAIA/",              // an unknown type byte, and too short
    "color_ic_0 string %%%% not base64",
};

/// Boots on the damaged save, sets out on a map from the menu, and drives off. The colour helper reports a colour it
/// cannot read, and reads it as transparent black.
void PlaysOn(const Damage& damage, bool touch, const std::vector<std::string>& reported = {}) {
    Playtest game = touch ? Playtest{"--touch"} : Playtest{};
    for (const std::string& value : damage) game("pref {}", value);
    game.Restart();
    game.Wait(1);
    ASSERT_EQ(game.Scene(), "Garage");
    const Json car = game.PlayerVehicle();
    ASSERT_FALSE(car.is_null());
    EXPECT_EQ(car["id"], 0);

    game.Click("Drive");
    game.Click("SingleGir");
    game.Click("SingleGir");
    game.Wait(1.2f);
    game.Click("Single_Maplar(5)");
    ASSERT_TRUE(game.WaitUntil([&] { return !game.Widget("Speed").is_null(); }, 20));
    game.Wait(1);
    const Vec3 start = ToVec3(game.PlayerVehicle()["position"]);
    if (touch) {
        game("press AccelerationBtn");
        game.Wait(3);
        game("release AccelerationBtn");
    } else {
        game.Hold("w", 3);
    }
    const Json moved = game.PlayerVehicle();
    EXPECT_GT(glm::distance(ToVec3(moved["position"]), start), 3);
    EXPECT_GT(moved["up"], 0.8);
    for (const char* paint : {"body", "rims", "tint", "interior", "leds", "neon"})
        for (const Json& channel : moved[paint]) EXPECT_TRUE(channel.is_number()) << paint << " " << moved[paint];
    for (const std::string& report : reported) EXPECT_TRUE(game.TakeLog(report)) << report;
}

TEST(DamagedSave, ValuesOfTheWrongTypeStillStartAGameThatDrives) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        PlaysOn(kWrongTypes, touch,
                {"Corrupt preference file for color_body_0", "Corrupt preference file for color_jant_0"});
    }
}

TEST(DamagedSave, AbsurdValuesStillStartAGameThatDrives) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        PlaysOn(kAbsurdValues, touch, {"color_jant_0 is not a Float array", "Corrupt preference file for color_ic_0"});
    }
}

}  // namespace
