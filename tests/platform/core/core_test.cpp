/*
 * Checks the basic value types and the data file reader on their edge cases: rotations, curves,
 * number texts, colours and TOML faults. The tests share no state, and each compares results with
 * values worked out by hand.
 */
#include <gmock/gmock.h>

#include "platform/core/curve.h"
#include "platform/core/data_file.h"
#include "platform/core/number_format.h"
#include "support/engine_test.h"

namespace {

TEST(Rotations, AreLeftHandedAndApplyZThenXThenY) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
    // Z turns right into up, X turns up into forward, and Y turns forward into right again;
    // another order would end elsewhere.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
    EXPECT_TRUE(Near(FromToRotation(kUp, -kUp) * kUp, -kUp));
    EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
    // The last triple has a pitch of 90, where turns about Y and Z coincide, so the answer must
    // settle on a Z of 0.
    for (Vec3 angles : {Vec3{10, 200, 30}, {350, 45, 270}, {90, 120, 0}})
        EXPECT_TRUE(Near(EulerAngles(Euler(angles)), angles, 0.01f));
}

TEST(Curves, FollowTheirKeysTangentsAndWeights) {
    const Curve line = Curve::Linear({{0, 0}, {2, 4}, {3, 0}});
    for (auto [time, value] : {std::pair{-1.f, 0.f}, {0.5f, 1}, {2, 4}, {2.75f, 1}, {9, 0}})
        EXPECT_NEAR(line.Evaluate(time), value, 1e-5) << time;

    const Curve step = Curve::Smooth({{0, 0}, {1, 0.1f}, {1.1f, 1}, {5, 1}});
    // A smooth curve must not overshoot its keys, even beside the steep rise from 0.1 to 1.
    for (float time = 0; time < 5; time += 0.05f) EXPECT_LE(step.Evaluate(time), step.Evaluate(time + 0.05f) + 1e-6f);

    // The Bezier curve (0, 0) (0.8, 0) (1, 1) (1, 1) passes through (0.8, 0.5).
    const Curve weighted{{{.outWeight = 0.8f}, {.time = 1, .value = 1, .inWeight = 0}}};
    // At the middle of the curve x is 0.3 + 0.375 + 0.125 = 0.8 and y is 0.375 + 0.125 = 0.5.
    EXPECT_NEAR(weighted.Evaluate(0.8f), 0.5f, 1e-4);
}

TEST(Numbers, ReadAsThePlayerExpects) {
    // 0.125 is exact in binary, so this is a true tie and rounds up. A value that rounds to zero
    // loses its minus sign.
    EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
    EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(FormatGeneral(1 - 0.1f), "0.9");
    EXPECT_EQ(FormatGrouped(1250000), "1,250,000");
    EXPECT_EQ(FormatGrouped(-250), "-250");
}

TEST(Colours, SurviveHexAndHsv) {
    for (const char* hex : {"#FF8800", "#10C0A0", "#8020F0", "#F01080", "#808080"})
        EXPECT_EQ(ToHex(FromHsv(ToHsv(*Color::Parse(hex)))), hex);
    for (const char* bad : {"", "FF8800", "#FF880", "#GG0000"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(DataFiles, NameTheFileLineAndKeyOfAFault) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A missing key has no line of its own, so the message names the line of its table. For a
    // syntax fault the path has no table in front.
    for (const Case& each : {Case{"[car]\nmass = 'heavy'", "cars.toml:2: car.mass: expected a number"},
                             {"\n[car]\nname = 'a'", "cars.toml:2: car.mass: is missing"},
                             {"[car]\n\nmass = -5", "cars.toml:3: car.mass: -5 is not between"},
                             {"[car]\nmass = nan", "cars.toml:2: car.mass: expected a finite"},
                             {"[car]\nmass = = 1", "cars.toml:2: mass: "}})
        EXPECT_THAT([&] { DataNode::Parse(each.text, "cars.toml")["car"]["mass"].Float(1, 100); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(each.message)));
}

TEST(DataFiles, LayerOverABase) {
    const DataNode base = DataNode::Parse("[engine]\npower = 1\nidle = 800", "class.toml");
    const DataNode model = DataNode::Parse("price = 5\n[engine]\npower = 2", "model.toml").Over(base);
    EXPECT_EQ(model["engine"]["power"].Int(), 2);
    EXPECT_EQ(model["engine"]["idle"].Int(), 800);
    EXPECT_EQ(model["price"].Int(), 5);
}

}  // namespace
