/*
 * Plays the garage's tuning pages and checks which values reach the car, which are stored and
 * which are dropped. Customise gives the player a car and opens its menu, Do plays clicks and
 * slides, and TuningOf reads the values back for comparison with the stock ones or with the
 * preferences. kKinds describes three cars, so that one journey can serve them all. Stock values
 * are read before a page is touched, since the comparisons rest on them.
 */
#include "support/playtest.h"

namespace {

constexpr int kKitCar = 2, kSolvarCar = 4, kSixWheeler = 28, kHexelCar = 38, kMotorbike = 25;

/// Clicks, and slides given as "slider fraction".
using Steps = std::vector<std::string>;

// A space marks a slide: "massS 1" is sent as "slide massS 1", and "Axles" as "click Axles". The
// single wait follows the last step, so nothing settles between steps.
void Do(Playtest& game, const Steps& steps) {
    for (const std::string& step : steps) game("{} {}", step.find(' ') == step.npos ? "click" : "slide", step);
    game.Wait(1);
}

void Customise(Playtest& game, int car) {
    game("pref CarID int {}", car);
    // 3 is the value a car's key holds once it is bought.
    game("pref Car{} int 3", car);
    game.Wait(1.5f);
    Do(game, {"OpenCustomizeMenu"});
}

Json TuningOf(Playtest& game) { return game.PlayerVehicle()["tuning"]; }
float HeightOf(Playtest& game) { return game.PlayerVehicle()["position"][1]; }
// Component 2 is the one the game stores under centerX and the car's id.
float CenterOf(Playtest& game) { return game.PlayerVehicle()["center"][2]; }

/// Moves every slider that is on show.
void SlideAll(Playtest& game, float fraction) {
    // The list is read once, before anything moves, so a slider that appears during the loop is
    // not moved.
    const Json widgets = game("ui")["widgets"];
    for (const Json& widget : widgets)
        if (widget["kind"] == "slider") game("slide {} {}", widget["name"].get<std::string>(), fraction);
}

struct Kind {
    int car;
    Steps tabs;  ///< between them, they show every slider
    Steps save;
    std::vector<std::string> keys;  ///< "#" stands for the car's id
};

const std::vector<std::string> kStanceKeys{"#_FrontCamber",
                                           "#_RearCamber",
                                           "#_FrontOffset",
                                           "#_RearOffset",
                                           "#_FrontSuspensionsDistance",
                                           "#_RearSuspensionsDistance"};
// Order matters in the six-wheeler's lists. Rear is clicked again after Tyres and after Axles, and
// the saves begin with the differentials because Diffs is the last tab opened.
const Kind kKinds[] = {
    {kKitCar,
     {"Front", "Rear"},
     {"SaveVekrin_Suspansion"},
     {"#_FrontCamber", "#_RearCamber", "#_FrontOffset", "#_RearOffset", "#_FrontSuspensionsDistance",
      "#_RearSuspensionsDistance", "#_FrontWheelScale", "#_RearWheelScale"}},
    {kSolvarCar, {"Front", "Rear"}, {"SaveSolvar_Suspan"}, kStanceKeys},
    {kSixWheeler,
     {"Front", "Rear", "Tyres", "Rear", "Axles", "Rear", "Gears", "Diffs"},
     {"saveDifferantials", "Gears", "saveRatio", "Tyres", "SaveWheel"},
     {"biasAb#",      "slipTork#",      "coastStiff#",   "Final_#",          "3Ratio_#",        "4Ratio_#",
      "5Ratio_#",     "6Ratio_#",       "7Ratio_#",      "8Ratio_#",         "frontAnti#",      "frontToe#",
      "frontCaster#", "rearAnti#",      "rearToe#",      "rearCaster#",      "frontDistance#",  "frontCamber#",
      "frontMass#",   "frontLonStiff#", "frontLonGrip#", "frontLaterStiff#", "frontLaterGrip#", "rearDistance#",
      "rearCamber#",  "rearMass#",      "rearLonStiff#", "rearLonGrip#",     "rearLaterStiff#", "rearLaterGrip#"}},
};

// The fraction 0.85 must land away from the stock value of each slider, because the journey
// expects every saved key to differ from stock.
void SlideEverything(Playtest& game, const Kind& kind) {
    for (const std::string& tab : kind.tabs) {
        Do(game, {tab});
        SlideAll(game, 0.85f);
    }
    // Do waits before the slides of its tab, so those of the last tab need a wait of their own.
    game.Wait(1);
}

// The parameters are an index into kKinds and whether the game is played by touch.
class TuningJourney : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(TuningJourney, OnlyWhatIsSavedIsOnTheCarAfterARestartAndInAMap) {
    const Kind& kind = kKinds[std::get<0>(GetParam())];
    // The choice has to yield some string, so play by mouse simply repeats --no-render.
    Playtest game{"--no-render", std::get<1>(GetParam()) ? "--touch" : "--no-render"};
    Customise(game, kind.car);
    const Json stock = TuningOf(game);
    const float stockHeight = HeightOf(game);
    Do(game, {"Tuning"});
    // Opening the tabs without moving a slider must leave the car as it was.
    Do(game, kind.tabs);
    EXPECT_EQ(TuningOf(game), stock);

    game.Restart();
    Customise(game, kind.car);
    Do(game, {"Tuning"});
    SlideEverything(game, kind);
    EXPECT_GT(HeightOf(game), stockHeight + 0.05f);
    // Leaving by Back without saving must undo the slides, although they had already raised the
    // car.
    Do(game, {"Back"});
    EXPECT_EQ(TuningOf(game), stock);

    game.Restart();
    Customise(game, kind.car);
    Do(game, {"Tuning"});
    SlideEverything(game, kind);
    Do(game, kind.save);
    const Json saved = TuningOf(game);
    // Equal counts, together with the lookup of each key below, show that the car has no tuning
    // value missing from the list.
    EXPECT_EQ(saved.size(), kind.keys.size());
    for (std::string key : kind.keys) {
        // For car 28, "biasAb#" becomes "biasAb28". Every key needs a "#", since replace throws
        // when find gives npos.
        key.replace(key.find('#'), 1, std::to_string(kind.car));
        EXPECT_NE(saved.at(key), stock.at(key)) << key;
        EXPECT_EQ(game.Pref(key), saved.at(key)) << key;
    }

    game.Restart();
    Customise(game, kind.car);
    Do(game, {"Tuning"});
    EXPECT_EQ(TuningOf(game), saved);
    game("load ProvingGround");
    game.Wait(2.5f);
    EXPECT_EQ(TuningOf(game), saved);
    EXPECT_GT(HeightOf(game), stockHeight + 0.05f);
}

// Range leaves out its end, so the indices are 0, 1 and 2, and with Bool there are six runs. A new
// entry in kKinds needs a wider range.
INSTANTIATE_TEST_SUITE_P(EachKindByMouseAndTouch, TuningJourney,
                         testing::Combine(testing::Range(0, 3), testing::Bool()));

TEST(TuningPages, AResetRestoresTheModelsOwnValuesAndSavesThem) {
    // Each list saves a changed value before the reset, so the reset has to overwrite a stored
    // value. The check after Back shows that the stock values were stored and not just displayed.
    const std::pair<int, Steps> cases[] = {
        {kKitCar, {"Vekrin_FrontCamber 1", "SaveVekrin_Suspansion", "ResetStance"}},
        {kSolvarCar, {"frontOffset_Slider 1", "SaveSolvar_Suspan", "ResetStance"}},
        {kHexelCar, {"massS 1", "SaveWheel", "ResetWheel", "Gears", "final 1", "saveRatio", "resetRatio"}}};
    for (const auto& [car, steps] : cases) {
        Playtest game{"--no-render"};
        Customise(game, car);
        const Json stock = TuningOf(game);
        Do(game, {"Tuning"});
        Do(game, steps);
        EXPECT_EQ(TuningOf(game), stock) << car;
        Do(game, {"Back"});
        EXPECT_EQ(TuningOf(game), stock) << car;
    }
}

TEST(TuningPages, TheAxleAndDifferentialResetsStoreTheirFixedFigures) {
    Playtest game{"--no-render"};
    Customise(game, kHexelCar);
    Do(game, {"Tuning", "Axles", "ackerman", "FrontAxle_Reset", "Rear", "RearAxle_Reset", "Diffs", "Power_Reset"});
    // The f suffixes matter because the comparison is exact: 0.2f widened to a double is not equal
    // to 0.2.
    const Json fixed{{"frontAnti38", 15000}, {"frontToe38", 0},    {"frontCaster38", 6},
                     {"rearAnti38", 7000},   {"rearToe38", -0.6f}, {"rearCaster38", 3},
                     {"biasAb38", 0.5f},     {"slipTork38", 100},  {"coastStiff38", 0.2f}};
    for (const auto& [key, value] : fixed.items()) {
        EXPECT_EQ(game.Pref(key), value) << key;
        EXPECT_EQ(TuningOf(game)[key], value) << key;
    }
    // The axle and differential resets do not store the Ackermann switch; saveDifferantials does.
    EXPECT_TRUE(game.Pref("ackerman38").is_null());
    Do(game, {"saveDifferantials"});
    EXPECT_EQ(game.Pref("ackerman38"), 0);
    EXPECT_EQ(game.Pref("ackermanString"), "ackerman38");
}

TEST(TuningPages, OnceACarIsSavedOneThatNeverWasOpensWithAckermannOff) {
    Playtest game{"--no-render"};
    Customise(game, kSixWheeler);
    Do(game, {"Tuning", "Axles"});
    EXPECT_EQ(game.Widget("ackerman")["on"], true);
    EXPECT_EQ(game.Widget("ackerman")["text"], "Ackermann AÇILDI");

    game.Restart();
    Customise(game, kHexelCar);
    Do(game, {"Tuning", "Diffs", "saveDifferantials"});
    // Car 38 is stored with the switch on, so the off state seen next on car 28 is not a copy of
    // its value.
    ASSERT_EQ(game.Pref("ackerman38"), 1);
    game.Restart();
    Customise(game, kSixWheeler);
    Do(game, {"Tuning", "Axles"});
    EXPECT_EQ(game.Widget("ackerman")["on"], false);
    EXPECT_EQ(game.Widget("ackerman")["text"], "Ackermann False");
    // Opening the page stores nothing for a car that was not saved.
    EXPECT_TRUE(game.Pref("ackerman28").is_null());
}

TEST(TuningPages, TheCentreOfMassFollowsItsHandleWithinThePicture) {
    Playtest game{"--no-render", "--touch"};
    Customise(game, kHexelCar);
    const float stock = CenterOf(game);
    Do(game, {"Tuning", "Balance"});
    EXPECT_NEAR(CenterOf(game), stock, 1e-4f);

    const Vec2 button = game.CenterOf("SaveCenter");
    // The finger goes down 200 above the button and keeps that height, so the drag to x = 100 is
    // purely sideways.
    game("touch 0 down {} {}", button.x, button.y - 200);
    game("touch 0 move 100 {}", button.y - 200);
    game("touch 0 up 100 {}", button.y - 200);
    Do(game, {"SaveCenter"});
    const float rearmost = CenterOf(game);
    EXPECT_NEAR(rearmost, -0.85f, 0.1f);
    EXPECT_EQ(game.Pref("centerX38"), rearmost);

    game("load ProvingGround");
    game.Wait(1);
    EXPECT_EQ(CenterOf(game), rearmost);
    game.Restart();
    Customise(game, kHexelCar);
    Do(game, {"Tuning", "Balance", "resetCenter"});
    EXPECT_NEAR(CenterOf(game), stock, 1e-4f);
    EXPECT_EQ(game.Pref("centerX38"), stock);
}

TEST(TuningPages, TheMotorbikeHasNone) {
    Playtest game{"--no-render"};
    Customise(game, kMotorbike);
    EXPECT_TRUE(game.Widget("Tuning").is_null());
}

}  // namespace
