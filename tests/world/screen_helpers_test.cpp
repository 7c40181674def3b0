/*
 * Covers small helpers for screens and signs, together with the switches for a car's lids. The
 * first test lets the helpers work for a few frames and compares positions and directions with the
 * camera's, while the second calls the copying and the switches directly. Apart from the camera
 * and canvas, the pieces do not depend on each other.
 */
#include "world/hud/screen_helpers.h"

#include "content/screens/buttons.h"
#include "content/screens/fields.h"
#include "content/screens/panels.h"
#include "platform/anim/animator.h"
#include "platform/anim/graph.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/loading.h"
#include "support/engine_test.h"
#include "world/hud/cabin_animations.h"

namespace {

using namespace content;
using ScreenHelpers = EngineTest;

TEST_F(ScreenHelpers, SignsFaceTheCameraAndAButtonStaysOverItsPoint) {
    const Ref<Camera> camera = Object::Create("Camera", {{0, 1, -5}})->Add<Camera>();
    const Ref<Object> sign = Object::Create("Sign", {{3, 2, 0}}), title = Object::Create("Title");
    sign->Add<CanvasYaziCevir>()->Camera = camera;
    title->Add<YaziCvris>();
    const View<Button> button = AddButton(AddCanvas("Canvas"), "Go");
    const Ref<WallButtonPlacer> placer = button.Owner().Add<WallButtonPlacer>();
    placer->myButton = button;
    placer->wallTarget = sign;
    button.Owner().Add<KeepImagePosition>();
    RunFrames(2);
    // The button is moved away by hand, so the next frame has to bring it back over its point.
    button.Owner().SetLocalPosition({});
    RunFrames(1);

    EXPECT_LT(Angle(sign->Forward(), camera->Owner().Position() - sign->Position()), 0.1f);
    // The title starts at the origin and ends two units in front of the camera, at z = -5 + 2 = -3
    // and at the camera's height.
    EXPECT_LT(Distance(title->Position(), Vec3{0, 1, -3}), 0.001f);
    const Vec3 fromTop = camera->WorldToScreenPoint(sign->Position());
    EXPECT_NEAR(button.Owner().Position().x, fromTop.x, 1);
    // The camera measures screen height from the top and the button's position from the bottom, so
    // y is subtracted from the screen's height.
    EXPECT_NEAR(button.Owner().Position().y, The<Screen>().Size().y - fromTop.y, 1);
}

TEST_F(ScreenHelpers, AFieldIsCopiedAndAFixedCarsLidsOpenOneByOne) {
    const View<> canvas = AddCanvas("Canvas");
    const Ref<radyo_esitle> copier = canvas.Owner().Add<radyo_esitle>();
    copier->input_fi = AddTextField(canvas, "", 20);
    copier->input_fis = AddTextField(canvas, "", 20);
    copier->input_fi->SetText("98.4");
    copier->esitle();
    EXPECT_EQ(copier->input_fis->GetText(), "98.4");

    // Makes an object whose animator turns it by 60 degrees while the named switch is on. The
    // object bears the switch's name, which identifies the lid in a failure message.
    const auto lid = [](const char* parameter) {
        const auto build = [&](Object& root) {
            root.Add<Animator>()->graph = SwitchGraph(parameter, {{}, Euler(0, 60, 0)}, 0.1f);
        };
        return Instantiate(parameter, build)->Get<Animator>();
    };
    Animasyon_Yonetici& car = *Object::Create("Car")->Add<Animasyon_Yonetici>();
    // Each row assigns the animator to the car and keeps the same reference next to its switch. A
    // switch that drove another lid would leave this one at the wrong angle.
    const std::pair<Ref<Animator>, void (Animasyon_Yonetici::*)(bool)> lids[] = {
        {car.sanrufAnimator = lid("Sanruf"), &Animasyon_Yonetici::SanrufToggle},
        {car.onSagAnimator = lid("on_Sag"), &Animasyon_Yonetici::OnSagToggle},
        {car.onSolAnimator = lid("on_Sol"), &Animasyon_Yonetici::OnSolToggle},
        {car.BagajAnimator = lid("Bagaj"), &Animasyon_Yonetici::BagajToggle}};
    for (const auto& [animator, toggle] : lids) {
        for (bool open : {true, false}) {
            (car.*toggle)(open);
            // 0.3 s outlasts the blend of 0.1 s, so the lid has come to rest.
            Run(0.3f);
            // The flag counts as a number here: open expects 1 * 60 degrees and closed 0.
            EXPECT_NEAR(Angle(animator->Owner().Forward(), kForward), open * 60, 0.5f) << animator->Owner().name;
        }
    }
}

}  // namespace
