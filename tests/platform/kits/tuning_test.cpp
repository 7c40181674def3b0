/*
 * Changes one setting of a car at a time and checks that a measured figure moves the expected way.
 * A case pairs a change with a trial and a direction; the test runs the trial twice, on a stock
 * car and on a changed one, and compares the two relative to the stock figure. Trials are closures
 * over the fixture, so they drive whichever car Measure took last.
 */
#include "kits_test.h"

namespace {

constexpr int kFront = Drivetrain::kFront, kRear = Drivetrain::kRear;
constexpr float kMore = 1, kLess = -1;

using Change = std::function<void(Drivetrain&)>;

template <class T>
Change Differentials(T Differential::*field, T value) {
    return [=](Drivetrain& car) { std::ranges::for_each(car.differentials, [&](auto& each) { each.*field = value; }); };
}

// The type comes from the field alone, because type_identity keeps the value out of the deduction.
// That lets a whole number such as 30'000 be passed for a field of another numeric type.
template <class T>
Change Axle(int group, T WheelGroup::*field, std::type_identity_t<T> value) {
    return [=](Drivetrain& car) { car.wheelGroups[group].*field = value; };
}

Change Wheels(int group, void (*change)(RoadWheel&)) {
    return [=](Drivetrain& car) { std::ranges::for_each(car.wheelGroups[group].wheels, [&](auto& w) { change(*w); }); };
}

/// Each trial drives the car and gives one figure.
class Tuning : public KitDriving {
protected:
    using Trial = std::function<float()>;

    struct Pedals {
        float throttle = 0, brake = 0, steer = 0;
    };

    struct Case {
        std::string name;
        Change change;
        Trial trial;
        float expected;
        int id = kVan;
    };

    // Takes a new car for each measurement, so no earlier change carries over. Countersteer and
    // stability aids are set to zero first, as they could correct the very effect being measured,
    // and the car gets half a second to settle after the change.
    float Measure(const Case& each, bool changed) {
        Take(each.id);
        drivetrain->aids = {.wheelspin = 3, .countersteer = 0, .stability = 0};
        if (changed) each.change(*drivetrain);
        Run(0.5f);
        return each.trial();
    }

    /// After a while with those inputs, from that speed.
    Trial After(float seconds, float speed, Pedals pedals, Trial figure) {
        return [=, this] {
            Launch(speed);
            DriveFor(seconds, pedals.throttle, pedals.brake, pedals.steer);
            return figure();
        };
    }

    Trial InABend(float speed, float steer, Trial figure) {
        return [=, this] {
            Launch(speed);
            // Holds the speed by throttle: 0.3 at the target, full from 0.7 below it and none from
            // 0.3 above. At 17.5 for a target of 18 the throttle is 0.8.
            for (int frame = 0; frame < 180; ++frame) DriveFor(kFrame, Clamp01(0.3f + speed - Speed()), 0, steer);
            return figure();
        };
    }

    Trial PullIn(int gear) {
        return [=, this] {
            // Automatic shifting is off so that the run is measured in the chosen gear; Launch
            // itself only ever shifts up.
            drivetrain->transmission.gear = gear;
            drivetrain->shiftsItself = false;
            Launch(2);
            DriveFor(0.8f, 1);
            return Speed() - 2;
        };
    }

    // The trials below copy these closures while the fixture is built, so speed, slide and
    // curvature must be declared before them.
    const Trial speed = [this] { return Speed(); }, slide = [this] { return Slide(); };
    // Yaw rate over speed is how sharply the path bends: 0.5 at speed 5 gives 0.1, and the same
    // rate at speed 10 is half as tight.
    const Trial curvature = [this] { return YawRate() / Speed(); };
    const Trial roll = InABend(18, 0.5f, [this] { return std::abs(vehicle->Right().y); });
    const Trial tightestBend = InABend(18, 1, curvature), gentleBend = InABend(18, 0.3f, curvature);
    const Trial tailSlide = InABend(22, 0.6f, slide);
    const Trial stopping = After(1.5f, 20, {.brake = 1}, speed);
    Trial TyreSlip(int wheel) {
        // Slip under braking is negative, so the sign is turned to make more slip a larger figure.
        // The wheel must be touching the ground when it is read.
        return After(0.6f, 20, {.brake = 0.6f},
                     [=, this] { return -drivetrain->wheels[wheel]->WheelCollider->GetGroundHit()->forwardSlip; });
    }

    std::vector<Case> Cases();
};

std::vector<Tuning::Case> Tuning::Cases() {
    std::vector<Case> cases{
        {"torque to the right wheels turns left", Differentials(&Differential::biasAB, 0.9f),
         After(1, 6, {.throttle = 1, .steer = 0.25f}, curvature), kLess},
        {"an open differential turns tighter", Differentials(&Differential::slipTorque, 0.f), InABend(5, 1, curvature),
         kMore},
        {"a lock on the overrun runs wide", Differentials(&Differential::coastStiffness, 1.f),
         After(1, 6, {.steer = 1}, curvature), kLess},
        {"weight at the back swings the tail", [this](auto&) { chassis->centerOfMass->z -= 0.5f; }, gentleBend, kMore},
        {"a short final drive pulls harder", [](auto& car) { car.transmission.finalGearRatio *= 1.2f; }, PullIn(3),
         kMore},
        {"a stiff front bar understeers", Axle(kFront, &WheelGroup::antiRollBarForce, 30'000), tightestBend, kLess},
        {"a stiff rear bar oversteers", Axle(kRear, &WheelGroup::antiRollBarForce, 30'000), tailSlide, kMore},
        {"front toe scrubs speed off", Axle(kFront, &WheelGroup::toeAngle, -3), After(3, 20, {}, speed), kLess},
        {"rear toe-in holds the tail", Axle(kRear, &WheelGroup::toeAngle, -1), tailSlide, kLess},
        {"front caster bites", Axle(kFront, &WheelGroup::casterAngle, 14), tightestBend, kMore},
        {"rear caster holds the tail", Axle(kRear, &WheelGroup::casterAngle, 12), tailSlide, kLess},
        {"parallel steering turns wider", Axle(kFront, &WheelGroup::ackermann, false), InABend(3, 1, curvature), kLess},
        {"front camber bites", Wheels(kFront, [](RoadWheel& w) { w.camber = -3; }), tightestBend, kMore},
        {"rear camber holds the tail", Wheels(kRear, [](RoadWheel& w) { w.camber = -3; }), tailSlide, kLess},
        {"stiff front tyres turn in", Wheels(kFront, [](RoadWheel& w) { w.lateral.stiffness = 1.4f; }), gentleBend,
         kMore},
        {"stiff rear tyres steady", Wheels(kRear, [](RoadWheel& w) { w.lateral.stiffness = 1.4f; }), gentleBend, kLess},
        {"little front grip runs wide", Wheels(kFront, [](RoadWheel& w) { w.lateral.grip = 0.7f; }), tightestBend,
         kLess},
        {"little rear grip slides", Wheels(kRear, [](RoadWheel& w) { w.lateral.grip = 0.8f; }), tailSlide, kMore},
    };
    // The list of gears is indexed one above the gear number, so gear 1 is changed at index 2.
    for (int gear = 1; gear <= 6; ++gear)
        cases.push_back({fmt::format("a short gear {} pulls harder", gear),
                         [gear](Drivetrain& car) { car.transmission.gears[gear + 1] *= 1.2f; }, PullIn(gear), kMore});
    for (int group : {kFront, kRear}) {
        const auto add = [&](const char* name, void (*change)(RoadWheel&), Trial trial, float expected, int id = kVan) {
            cases.push_back({fmt::format("{}, group {}", name, group), Wheels(group, change), trial, expected, id});
        };
        add(
            "heavy wheels are slow", [](RoadWheel& w) { w.WheelCollider->mass *= 5; }, PullIn(3), kLess);
        add(
            "little grip stops late", [](RoadWheel& w) { w.longitudinal.grip = 0.5f; }, stopping, kMore);
        // 2 * group is the first wheel of the axle: wheel 0 for group 0, wheel 2 for group 1.
        add(
            "stiff tyres slip less", [](RoadWheel& w) { w.longitudinal.stiffness = 2; }, TyreSlip(2 * group), kLess);
        add(
            "long springs roll", [](RoadWheel& w) { w.WheelCollider->suspensionDistance *= 1.6f; }, roll, kMore);
        add(
            "a wide track rolls less", [](RoadWheel& w) { w.Frontoffset = 0.15f; }, roll, kLess, kSaloon);
    }
    return cases;
}

TEST_F(Tuning, EveryValueChangesTheDrivingAsAMechanicWouldExpect) {
    for (const Case& each : Cases()) {
        const float stock = Measure(each, false), tuned = Measure(each, true);
        // The change relative to stock, counted positive in the expected direction, must exceed
        // half a percent. A fall from 2 to 1.9 with kLess gives -0.05 * -1 = 0.05 and passes. The
        // absolute value keeps the direction right when the stock figure is negative.
        EXPECT_GT((tuned - stock) / std::abs(stock) * each.expected, 0.005f)
            << each.name << ": " << stock << " became " << tuned;
    }
}

}  // namespace
