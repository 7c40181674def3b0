/*
 * Builds the cameras, touch controls and buttons of a player on foot and wires them to the play
 * controller. Touch input runs from the stick, the drag area and the held buttons through one
 * bridge, while the action buttons call the controller directly. All of it hangs under three
 * roots, which are switched together when the player gets into or out of the car. The button for
 * getting out sits on the driving page instead, so it does not vanish with those roots.
 */
#include "content/controls/touch_art.h"
#include "content/play/play.h"
#include "content/play/sticks.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/kits/touch_zone.h"
#include "platform/kits/virtual_camera.h"
#include "platform/render/camera.h"
#include "world/driver/car_player.h"
#include "world/driver/virtual_joystick.h"
#include "world/driver/walker.h"
#include "world/hud/cabin_animations.h"
#include "world/play/online_play.h"
#include "world/play/play_scene.h"
#include "world/play/scheme_lock.h"

namespace content {
namespace {

using namespace theme;
using Bridge = Primset::UICanvasControllerInput;

// A distance above 0 gives a camera that trails its target with a little smoothing. Distance 0 is
// the view from the walker's own eyes, where smoothing would lag behind the head, so it gets none.
Ref<VirtualCamera> AddCamera(Object& rig, float distance, Vec3 shoulder) {
    Object& object = *rig.AddChild("Camera");
    const Ref<Camera> camera = object.Add<Camera>();
    camera->depth = 1;
    camera->nearClip = 0.1f;
    object.Add<AudioListener>();
    const Ref<VirtualCamera> follower = object.Add<VirtualCamera>();
    follower->distance = distance;
    follower->shoulder = shoulder;
    follower->smoothTime = distance > 0 ? 0.08f : 0;
    return follower;
}

void AddHeldButton(View<> page, const char* name, const char* icon, Vec2 place, Ref<Bridge> bridge,
                   void (Bridge::*write)(bool)) {
    const View<Button> button = AddView<Button>(page, name, {}).At(kBottomRight, place);
    DressTouchButton(button, icon, 104);
    const Ref<PointerRelay> relay = button.Owner().Add<PointerRelay>();
    // Both callbacks copy the bridge and the member pointer, because the parameters are gone by
    // the time a finger lands. The release must write false, or the input would stay held.
    relay->onDown.Subscribe(bridge.Get(), [=] { (*bridge.*write)(true); });
    relay->onUp.Subscribe(bridge.Get(), [=] { (*bridge.*write)(false); });
}

Ref<UIVirtualJoystick> AddTouchControls(View<> parent, Ref<PlayController> host) {
    const View<> page = AddPage(parent, "Touch");
    const Ref<Bridge> bridge = page.Owner().Add<Bridge>();
    bridge->solvar_demo = host;
    const Ref<MobileDisableAutoSwitchControls> lock = page.Owner().Add<MobileDisableAutoSwitchControls>();
    // Each cast gives null when the host is not of that kind, so one call serves both kinds of
    // host.
    lock->solvar_demo = dynamic_cast<Solvar_Demo*>(host.Get());
    lock->nimbra_demo = dynamic_cast<Solvar_NimbraDemo*>(host.Get());
    // It covers the whole page, so it is added before the stick and the buttons that share that
    // page.
    const View<TouchZone> look = AddDragArea<TouchZone>(page, "Look");
    look->scale = {200, -140};
    look->output.Subscribe(bridge.Get(), &Bridge::VirtualLookInput);

    const auto stick = AddView<UIVirtualJoystick>(page, "Walk", {});
    stick->containerRect = &stick.GetRect();
    stick->handleRect = DressStick(stick, Vec2{220});
    stick.At(kBottomLeft, Vec2{kMargin + 130}).GetRect().SetPivot(kCenter);
    // At full push the knob's rim reaches 70 + 40 = 110 from the middle, just the radius of the
    // 220 base. Change the size, the knob and this range together.
    stick->joystickRange = 70;
    stick->joystickOutputEvent.Subscribe(bridge.Get(), &Bridge::VirtualMoveInput);
    // From the first push of the stick on, the devices keep their scheme: a gamepad nudged meanwhile no longer
    // takes the walk from the thumb.
    stick->joystickOutputEvent.Subscribe(lock.Get(), [lock](Vec2) { lock->DisableAutoSwitchControls(); });
    AddHeldButton(page, "Jump", "arrow_upward", {-kMargin, 110}, bridge, &Bridge::VirtualJumpInput);
    AddHeldButton(page, "Sprint", "directions_run", {-150, kMargin}, bridge, &Bridge::VirtualSprintInput);
    // The page is built on every platform and merely switched off where there is no touch, so the
    // stick handed back exists for the cameras in either case.
    page.Owner().SetActive(IsMobilePlatform());
    return stick;
}

/// Two buttons that take turns in one place.
void Alternate(View<Button> first, View<Button> second) {
    // The loop runs once for each direction, so a press on either button hides it and shows its
    // partner. The second starts hidden, which leaves one of the two in view at any time.
    for (const auto& [pressed, other] : {std::pair{first, second}, {second, first}})
        pressed.OnClick([pressed = Ref<Object>(pressed), other = Ref<Object>(other)] {
            pressed->SetActive(false);
            other->SetActive(true);
        });
    second.Hidden();
}

void AddEmotes(View<> row, Ref<PlayController> demo) {
    struct Emote {
        const char *operation, *icon;
        void (ThirdPersonController::*start)();
    };
    // The controller is looked up on each press, through the walker input of that moment, and not
    // stored here. The lambda copies the emote, since this list ends with the loop.
    for (const Emote& emote : {Emote{"alkisIcin", "celebration", &ThirdPersonController::alkisIcin},
                               {"laughIcin", "sentiment_very_satisfied", &ThirdPersonController::laughIcin},
                               {"sallanmaIcin", "music_note", &ThirdPersonController::sallanmaIcin}})
        AddAction(row, emote.icon).Named(emote.operation).OnClick([demo, emote] {
            (*demo->WalkerInput()->Owner().Get<ThirdPersonController>().*emote.start)();
        });
}

/// Sitting, tea and the emotes. Getting into the car ends the first two.
void AddPastimes(View<> page, View<Button> getIn, const Play& play) {
    const Ref<PlayController> demo = play.demo;
    const View<> row = AddActionRow(page, "Pastimes").At(kTopRight, {-kMargin, -kMargin - 2 * (kTouch + 8)});
    AddEmotes(row, demo);
    const auto sit = AddAction(row, "chair").Named(play.names.sit).OnClick([demo] { demo->Sit(true); });
    const auto stand = AddAction(row, "accessibility").Named(play.names.stand).OnClick([demo] { demo->Sit(false); });
    const auto drink = AddAction(row, "local_cafe").Calls("Ic", demo, &PlayController::Ic, true);
    const auto putDown = AddAction(row, "no_drinks").Calls("Ic", demo, &PlayController::Ic, false);
    Alternate(sit, stand);
    Alternate(drink, putDown);
    // Presses the two ending buttons from code, even if they are hidden. That runs their actions
    // and also their swap from Alternate, so the row shows "sit" and "drink" again when the player
    // next walks.
    getIn.OnClick([=] {
        putDown->onClick.SafeInvoke();
        stand->onClick.SafeInvoke();
    });
}

}  // namespace

void AddWalking(const Play& play) {
    const Ref<PlayController> demo = play.demo;
    const Ref<Object> cameras = Object::Create("Walking cameras"), behind = cameras->AddChild("tpscam"),
                      own = cameras->AddChild("fpscam");
    const View<> controls = AddPage(play.controls, "Walking controls"), page = AddPage(play.hud, "Walking");
    const Ref<UIVirtualJoystick> stick = AddTouchControls(controls, demo);
    demo->tps = {behind, AddCamera(*behind, 3.4f, {0.35f, 0.1f, 0}), stick};
    demo->fps = {own, AddCamera(*own, 0, {}), stick};
    AddKeyHints(
        controls,
        "<b>W A S D</b> walk   <b>Shift</b> run   <b>Space</b> jump\nDrag to look   <b>C</b> view   <b>F</b> get in");

    const View<> row = AddActionRow(page, "Actions");
    // This button and the next share one key and one pad control, as they are two halves of a
    // single toggle.
    const auto toOwn = WithHotkey(AddAction(row, "visibility"), Key::C, PadControl::RightStickPress)
                           .Calls("kameraDegis", demo, &PlayController::kameraDegis);
    const auto toBehind = WithHotkey(AddAction(row, "person"), Key::C, PadControl::RightStickPress)
                              .Calls("TPS_kameraDegis", demo, &PlayController::TPS_kameraDegis);
    Alternate(toOwn, toBehind);
    AddCabinPanel(play, row, page);

    const Ref<Buton_Kapatıcı> onFoot = demo->Owner().Add<Buton_Kapatıcı>();
    // Both lists hold the same three roots, so SetFalse and SetTrue act on the same things.
    // Anything added later under these roots, such as the pastimes, follows them without being
    // listed.
    onFoot->acilacaklar = onFoot->kapanacaklar = {cameras, controls, page};
    onFoot->SetFalse();
    const auto getIn = WithHotkey(AddAction(row, "directions_car"), Key::F, PadControl::ButtonNorth)
                           .Calls("arabaya_bin", demo, &PlayController::arabaya_bin);
    AddPastimes(page, getIn, play);
    // Added after the pastimes have hooked the same button. The walking set goes off before the
    // driving controls come on.
    getIn.OnClick([onFoot, sets = play.controlSets] {
        onFoot->SetFalse();
        sets->ButonAc();
    });
    const auto getOut = WithHotkey(AddAction(play.driving, "directions_walk"), Key::F, PadControl::ButtonNorth)
                            .Calls("in_Buton", demo, &PlayController::arabadan_in);
    // The reverse order of getting in: driving controls off, walking set on, then the view from
    // behind. Pressing toBehind from code also resets the pair of view buttons, so they match the
    // camera whichever view was in use before the ride.
    demo->in_Buton = getOut.OnClick([onFoot, toBehind, sets = play.controlSets] {
        sets->ButonKapa();
        onFoot->SetTrue();
        toBehind->onClick.SafeInvoke();
    });
}

}  // namespace content
