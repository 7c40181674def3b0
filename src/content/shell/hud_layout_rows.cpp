/*
 * Builds the settings rows that act on the on-screen controls, which are found by their tags among
 * the images that exist at that moment. The controls must therefore be in the scene before
 * AddHudLayout runs. The rows that move and resize and the wheel toggle are for mobile platforms,
 * while the fading rows appear wherever there are controls. The components behind the rows are
 * added to the settings' own object.
 */
#include "content/controls/touch_art.h"
#include "content/screens/fields.h"
#include "content/shell/settings_screen.h"
#include "shell/graphics_settings.h"
#include "shell/hud_layout.h"
#include "world/hud/cabin_animations.h"
#include "world/hud/screen_helpers.h"

namespace content {
namespace {

using namespace theme;

/// The faces of the controls with one of these tags, on show or not.
std::vector<Ref<Image>> ControlsTagged(std::initializer_list<std::string_view> tags) {
    // Inactive objects count too, so a control layout that is hidden now is moved and faded with
    // the rest.
    std::vector<Ref<Image>> faces = FindComponents<Image>(Inactive::Include);
    std::erase_if(faces, [&](Ref<Image> face) { return std::ranges::count(tags, face->Owner().tag) == 0; });
    return faces;
}

/// The buttons' names begin with `prefix`.
void AddMover(View<> page, Object& office, std::string_view caption, std::string_view tag, const std::string& prefix) {
    // Each call adds a controller of its own, so steering and pedals move apart from each other.
    // The prefix keeps the names of their buttons distinct.
    const Ref<SteeringController> mover = office.Add<SteeringController>();
    mover->steeringSlider = ControlsTagged({tag});
    const View<StackLayout> row = AddRow(page);
    row->spacing = 6;
    AddLabel(row, caption).Flex();
    const auto add = [&](std::string_view icon) { return AddIconButton(row, icon, Look::Secondary); };
    mover->leftButton = add("arrow_back").Named(prefix + "leftButton");
    mover->rightButton = add("arrow_forward").Named(prefix + "rightButton");
    mover->upButton = add("arrow_upward").Named(prefix + "upButton");
    mover->downButton = add("arrow_downward").Named(prefix + "downButton");
    // Both zoom buttons call the same method, and the sign of the step decides between smaller and
    // larger.
    add("zoom_out").Calls(prefix + "SteerSize", mover, &SteeringController::SteerSize, -0.1f);
    add("zoom_in").Calls(prefix + "SteerSize", mover, &SteeringController::SteerSize, 0.1f);
}

void AddWheelHider(View<> page, Object& office) {
    // Several panels have a control called "steeringWheel", so the name alone can't pick one. The
    // name of the control's grandparent decides, and a panel without a wheel gives null.
    const auto faceOf = [](std::string_view panel, std::string_view control) -> Ref<Image> {
        for (const Ref<Image>& face : ControlsTagged({kSteeringTag}))
            if (face->Owner().name == control && face->Owner().Parent()->Parent()->name == panel) return face;
        return nullptr;
    };
    const Ref<buton_Gizleci> hider = office.Add<buton_Gizleci>();
    hider->steerimage = faceOf("arabaKontrol", "steeringWheel");
    hider->hexelsteerimage = faceOf("hexelKontrol", "steeringWheel");
    hider->handlerimage = faceOf("motorKontrol", "steeringWheel");
    // The row depends on the wheel under "arabaKontrol". The other two wheels may be null without
    // affecting it.
    if (hider->steerimage)
        AddToggle(page, "Steering wheel", true).Sets("ButonGizle", hider, &buton_Gizleci::ButonGizle);
}

void AddFading(View<> page, Ref<GrafikAyarlar> settings, const std::vector<Ref<Image>>& faces) {
    const Ref<ButonImage> hider = settings->Owner().Add<ButonImage>();
    // A face with a sprite counts as an icon and one without as a background. A child called
    // "Icon" adds its own image to the icons as well, so a plain button ends up in both lists.
    for (const Ref<Image>& face : faces) {
        (face->sprite ? hider->iconImage : hider->bgImage).push_back(face);
        if (const Ref<Object> icon = face->Owner().Find("Icon")) hider->iconImage.push_back(icon->Get<Image>());
    }
    // These are copies, backgrounds first and then icons, so they have to be taken after the loop
    // has filled both lists.
    settings->butonImages = hider->bgImage;
    std::ranges::copy(hider->iconImage, std::back_inserter(settings->butonImages));
    const View<Slider> opacity = AddSliderRow(page, "Button opacity", 0.1f, 1, 0.8f)
                                     .slider.Sets("OpakLikSlider", settings, &GrafikAyarlar::OpakLikSlider);
    // The page's parent is the settings panel, so it is the panel's own background that goes to
    // this component.
    opacity.Owner().Add<SliderPanelColorChanger>()->panel = page.Owner().Parent()->Get<Image>();
    // The toggle's new value is ignored: each change calls CheckImage, whichever way the toggle
    // went.
    AddToggle(page, "Hide the buttons").Named("CheckImage")->onValueChanged.Subscribe(hider.Get(), [hider](bool) {
        hider->CheckImage();
    });
}

}  // namespace

void AddHudLayout(View<> page, Ref<GrafikAyarlar> settings) {
    const std::vector<Ref<Image>> faces = ControlsTagged({kSteeringTag, kPedalTag, kTouchButtonTag});
    // With no controls to act on, the page gets none of these rows.
    if (faces.empty()) return;
    if (IsMobilePlatform()) {
        AddMover(page, settings->Owner(), "Steering", kSteeringTag, "");
        AddMover(page, settings->Owner(), "Pedals", kPedalTag, "pedals.");
        AddWheelHider(page, settings->Owner());
    }
    AddFading(page, settings, faces);
}

}  // namespace content
