/*
 * Small sets of objects are built by hand, fed with device events or direct handler calls, run for
 * some frames and then checked through component values, stored preferences and the static gamepad
 * numbers. References between components are assigned before the frame that first runs them. The
 * walking test differs in scale: it spawns a car and plays a whole trip of approach, entry and
 * exit with key presses.
 */
#include "control/demo/demo_menu.h"
#include "control/demo/demo_walker.h"
#include "control/mobile/button_custom.h"
#include "control/mobile/mobile_stick.h"
#include "control/player/car_controller_input.h"
#include "control/player/character_input.h"
#include "platform/physics/character_controller.h"
#include "platform/render/graphics.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/test_drive.h"
#include "vehicle/car_controller.h"
#include "vehicle/player/player_controller.h"

namespace {

using namespace Torvik;

class Demo : public TestDrive {
protected:
    template <class T>
    static Ref<T> Make() {
        return Object::Create("Sample")->Add<T>();
    }
};

TEST_F(Demo, AGamepadChosenForOnePlayerIsTakenFromTheOther) {
    // The pad is plugged in and seen by one frame before the menu exists, so device 0 is present
    // when the dropdowns are set up. It is choice 1 in them, since choice 0 means no pad.
    The<Input>().Push(GamepadPlugEvent{0, true, "Test pad"});
    RunFrames(1);
    Prefs().SetInt("GamePadP1", 1);
    const Ref<Menu> menu = Make<Menu>();
    menu->GamepadDropdowns = {Make<Dropdown>(), Make<Dropdown>()};
    menu->HelpText = Make<Text>();
    menu->MainParent = Object::Create("Panel");
    RunFrames(1);
    EXPECT_EQ(menu->GamepadDropdowns[0]->Value(), 1);

    menu->GamepadDropdowns[1]->SetValue(1);
    EXPECT_EQ(std::pair(Prefs().GetInt("GamePadP1"), Prefs().GetInt("GamePadP2")), std::pair(0, 1));
    EXPECT_EQ(std::pair(CarControllerInput::GamepadP1no, CarControllerInput::GamepadP2no), std::pair(0, 1));
    // The gamepad numbers are static and outlive this test, so player two's choice is put back to
    // none.
    menu->GamepadDropdowns[1]->SetValue(0);
}

TEST_F(Demo, TheQualitySwitchStartsAtTheStoredLevelAndWrapsRound) {
    const int best = Graphics::QualityLevelCount() - 1;
    Prefs().SetInt("Quality", best);
    const Ref<Button> button = Make<Button>();
    button->Owner().Add<QualitySwitch>()->QualityText = Make<Text>();
    RunFrames(1);
    EXPECT_EQ(The<Graphics>().QualityLevel(), best);
    button->onClick.SafeInvoke();
    EXPECT_EQ(The<Graphics>().QualityLevel(), 0);
    // The default of -1 tells a stored level 0 from a key that was never written.
    EXPECT_EQ(Prefs().GetInt("Quality", -1), 0);
}

TEST_F(Demo, TheLookOffsetFollowsTheParentsAxes) {
    // The parent is turned by 90 degrees, so its forward axis is world +X. The offset of 2 forward
    // becomes (2, 0, 0), the aimed point is (0, 0, 2) + (2, 0, 0) = (2, 0, 2), and the direction
    // is (1, 0, 1) normalized. An offset along the world's axes would leave the eye looking
    // straight along +Z.
    const auto look = Object::Create("Parent", {{}, Euler(0, 90, 0)})->AddChild("Eye")->Add<LookAtTransform>();
    look->TargetTransform = Object::Create("Target", {kForward * 2.f});
    look->LocalPositionOffset = kForward * 2.f;
    RunFrames(1);
    EXPECT_TRUE(Near(look->Owner().Forward(), Normalized(Vec3{1, 0, 1})));
}

TEST_F(Demo, ADraggedStickOverrulesTheKeysUntilItIsLetGo) {
    Ref<CharacterInput> input;
    Build([&] {
        input = Make<CharacterInput>();
        input->PfrentForUI = input->Owner().AddChild("Touch controls");
        input->EntrerInCarBtn = Make<ButtonCustom>();
        input->MoveStick = Make<MobileStickUI>();
        input->ViewStick = Make<MobileStickUI>();
        for (const Ref<MobileStickUI>& stick : {input->MoveStick, input->ViewStick}) stick->StickIcon = Make<Image>();
    });
    Press(Key::A);
    RunFrames(2);
    EXPECT_EQ(input->MoveInput.x, -1);

    MobileStickUI& stick = *input->MoveStick;
    stick.OnBeginDrag({});
    struct Case {
        float drag, reads;
    };
    // The key stays down throughout. A drag of 20 reads 0 rather than -1, so a held stick hides
    // the key even while its own reading is zero. Drags of 280 and -500 reach the same magnitude,
    // 170 / 230 or about 0.739, which shows the limit on the reading.
    for (auto [drag, reads] : {Case{20, 0}, {280, 170 / 230.f}, {-500, -170 / 230.f}}) {
        SCOPED_TRACE(drag);
        stick.OnDrag({.delta = {drag, 0}});
        RunFrames(1);
        EXPECT_NEAR(input->MoveInput.x, reads, 1e-5f);
    }
    stick.OnEndDrag({});
    RunFrames(1);
    EXPECT_EQ(stick.InputValue, Vec2{});
    EXPECT_EQ(input->MoveInput.x, -1);
}

TEST_F(Demo, TheWalkerGetsIntoTheCarInSightAndOutOnTheDriversSide) {
    Spawn(0);
    Ref<SimpleCharacterController> walker;
    Build([&] {
        // A turn of -90 degrees makes the walker face -X, from x = 5 towards the car.
        Object& root = *Object::Create("Walker", {{5, 0, 0}, Euler(0, -90, 0)});
        root.Add<CharacterController>();
        walker = root.Add<SimpleCharacterController>();
        walker->Input = root.Add<CharacterInput>();
        walker->Input->PfrentForUI = root.AddChild("Touch controls");
        walker->Input->EntrerInCarBtn = Make<ButtonCustom>();
        // Both sticks are one component here, which is enough because this test moves by keys. The
        // touch controls must already be assigned, as the stick is added to them.
        walker->Input->MoveStick = walker->Input->ViewStick = walker->Input->PfrentForUI->Add<MobileStickUI>();
        walker->CameraParent = root.AddChild("Eye", kUp * 0.7f);
        walker->CameraParentInCar = Object::Create("Car eye");
    });
    Run(0.2f);
    Tap(Key::F);
    EXPECT_TRUE(walker->IsLive()) << "the car is out of reach";

    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return walker->Owner().Position().x < 2; }, 2));
    Press(Key::W, false);
    Tap(Key::F);
    EXPECT_FALSE(walker->IsLive());
    Tap(Key::F);
    EXPECT_TRUE(walker->IsLive());
    // He got in from the +X side, so a negative x shows that the exit place is chosen by the car
    // and not by where he entered.
    EXPECT_LT(walker->Owner().Position().x, -0.8f);
}

}  // namespace
