/*
 * Builds the settings panel with its three tabbed pages and ties their widgets to one
 * GrafikAyarlar component. That component lives on an object of its own, outside the panel. The
 * pages fill the component's fields as they are built, and the light page reads the scene's
 * environment while the screen page looks for its controls, so both must exist already. The frame
 * rate and memory texts go on a separate canvas, which leaves them in view when the panel is
 * closed.
 */
#include "content/shell/settings_screen.h"

#include "content/screens/fields.h"
#include "platform/render/light.h"
#include "shell/graphics_settings.h"
#include "shell/hud_layout.h"

namespace content {
namespace {

using namespace theme;

constexpr int kOverlayOrder = 80;

// Only names the buttons and returns the row. Nothing is connected to a click here, unlike the
// rows of AddLightPage; the settings receive the buttons themselves.
GrafikAyarlar::Row AddSteps(View<> page, std::string_view caption, std::string_view operation) {
    const Stepper row = AddStepper(page, caption);
    return {row.up.Named(fmt::format("{}(1)", operation)), row.down.Named(fmt::format("{}(-1)", operation)),
            row.value.Width(150).Named(fmt::format("{}_Result", operation))};
}

View<> AddPicturePage(View<> panel, GrafikAyarlar& settings) {
    const View<> page = AddColumn(panel);
    settings.renderScale = AddSteps(page, "Resolution", "RenderScale");
    // The order matters, as the settings receive these rows as a plain list in which only the
    // position tells one from another.
    settings.levels = {AddSteps(page, "Shadows", "AdjustShadowQuality"),
                       AddSteps(page, "View distance", "CameraDistance"), AddSteps(page, "Detail", "ObjeMesafe"),
                       AddSteps(page, "Textures", "DokuKalite"), AddSteps(page, "Extra lights", "IsikSayisi")};
    return page;
}

/// The scene's own comes first.
std::vector<Sky> SkiesBeside(const Sky& own) {
    std::vector<Sky> skies = Sky::Outdoors();
    // The scene's sky may be among the outdoor ones, so it is removed before it goes to the front
    // and can't appear twice. With B as the scene's own, A, B, C becomes B, A, C.
    std::erase(skies, own);
    skies.insert(skies.begin(), own);
    return skies;
}

View<> AddLightPage(View<> panel, Ref<GrafikAyarlar> settings) {
    const View<> page = AddColumn(panel);
    // The scene must have an Environment by now, as it is used without a test. The sun is the
    // Light on that same object.
    const Ref<Environment> environment = FindComponent<Environment>();
    settings->skyboxes = SkiesBeside(environment->sky);
    settings->sunLight = environment->Owner().Get<Light>();
    // The type of `step` is left open because ChangeSkybox is given a whole number and the others
    // a fraction. Both buttons call the same method, with the step negated for down. The returned
    // text is the one that shows the result.
    const auto add = [&](std::string_view caption, const std::string& operation, auto method, auto step) {
        const Stepper row = AddStepper(page, caption);
        row.up.Calls(operation, settings, method, step);
        row.down.Calls(operation, settings, method, -step);
        return row.value.Width(150).Named(operation + "_Result");
    };
    settings->skyboxResult = add("Sky", "ChangeSkybox", &GrafikAyarlar::ChangeSkybox, 1);
    settings->sunIntesityResult = add("Sun", "ChangeIntensity", &GrafikAyarlar::ChangeIntensity, 0.2f);
    settings->gradientIntesityResult =
        add("Ambient light", "IncreaseHDRIntensity", &GrafikAyarlar::IncreaseHDRIntensity, 0.1f);
    settings->reflectionIntesity = add("Reflections", "IncreaseReflection", &GrafikAyarlar::IncreaseReflection, 0.1f);
    return page;
}

void AddOverlays(View<> page) {
    const View<> canvas = AddCanvas("Overlays", kOverlayOrder);
    const View<StackLayout> switches = AddRow(page);
    switches->spacing = 3 * kGap;
    // Makes a text that starts hidden, and a toggle on the page that switches the text's whole
    // object on and off.
    const auto add = [&](std::string_view caption, std::string name, const std::string& switchName) {
        const View<Text> label = AddLabel(canvas, "", kAction).Named(std::move(name)).Hidden();
        label->alignment = kTopLeft;
        // The text may run past its box, so a label needs no exact size for what it will show.
        label->overflow = Overflow::Spill;
        label->outlineWidth = 2;
        AddToggle(switches, caption).Flex().Sets(switchName, Ref<Object>(label), &Object::SetActive);
        return label;
    };
    add("Frame rate", "FPS", "ShowFPS").At(kTopLeft).Owner().Add<FPS>();
    const View<Text> memory = add("Memory", "memoryText", "ShowMemory").Size(400, 90).At(kTopLeft, {340, -64});
    memory.Owner().Add<MemoryUsageDisplay>()->memoryText = memory;
}

View<> AddScreenPage(View<> panel, Ref<GrafikAyarlar> settings) {
    const View<> page = AddColumn(panel);
    AddHudLayout(page, settings);
    AddOverlays(page);
    return page;
}

}  // namespace

// The panel is returned hidden, and showing it is up to the caller.
View<> AddSettingsPanel(View<> canvas) {
    const Ref<GrafikAyarlar> settings = Object::Create("Graphics settings")->Add<GrafikAyarlar>();
    const View<> panel = AddPanel(canvas, "Settings panel", 520).Dock(kTopRight, kGap).Hidden();
    panel.Owner().Get<Image>()->SetAlpha(1);
    const View<> head = AddRow(panel);
    // The pages are built in the order written here, since the items of a braced list are
    // evaluated from left to right. They join the panel below the head, which was added first.
    AddTabs(head, {{"Picture", AddPicturePage(panel, *settings)},
                   {"Light", AddLightPage(panel, settings)},
                   {"Screen", AddScreenPage(panel, settings)}})
        .Flex();
    AddIconButton(head, "close").Named("CloseSettings").OnClick([root = Ref<Object>(panel)] {
        root->SetActive(false);
    });
    return panel;
}

}  // namespace content
