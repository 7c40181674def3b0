/*
 * Adds the "Texts" and "Skin" categories. A text row pairs an input field with a save button and
 * stores both in the hub, and whenever the page opens it takes over the text of the car on show.
 * The skin page lets the hub wrap the body in a downloaded picture, and depends on an address from
 * the config. The rows have to be built before the button that copies between them, since it finds
 * its fields through the hub.
 */
#include "content/garage/paint_pages.h"
#include "content/screens/fields.h"
#include "garage/hub/hub.h"
#include "paint/car_texts.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/store/config.h"
#include "world/hud/screen_helpers.h"

namespace content {
namespace {

using namespace theme;

constexpr int kLongestSkinName = 120;
constexpr CarView kSkinView{.bearing = -52, .pitch = 26, .distance = 1.35f};

// What sets one row apart from the others. `name` starts the names of its widgets, so "plaka"
// gives "plakaInput" and "plakaSave", and the member pointers say which of the hub's fields they
// go to.
struct TextRow {
    const char *caption, *name;
    int longest;
    CarView view;
    Ref<InputField> PaintWidgets::*input;
    Ref<Button> PaintWidgets::*save;
};

// The bearing is 14 degrees off straight behind. The car's tail is at -0.5 of its length, so the
// focus at -0.45 lies just ahead of it.
constexpr TextRow kPlate{"Licence plate",
                         "plaka",
                         12,
                         {.bearing = -166, .pitch = 8, .distance = 0.6f, .focus{0, 0.45f, -0.45f}},
                         &PaintWidgets::plakaInput,
                         &PaintWidgets::plakaSave};
constexpr TextRow kWindscreen{"Windscreen",
                              "oncam",
                              24,
                              {.bearing = -10, .pitch = 20, .distance = 0.78f, .focus{0, 0.72f, 0.18f}},
                              &PaintWidgets::oncamInput,
                              &PaintWidgets::oncamSave};
constexpr TextRow kRearWindow{"Rear window",
                              "arkacam",
                              24,
                              {.bearing = -170, .pitch = 18, .distance = 0.72f, .focus{0, 0.7f, -0.3f}},
                              &PaintWidgets::arkacamInput,
                              &PaintWidgets::arkacamSave};

// `Kind` is the component on the car that holds this text, looked up anew on each opening.
template <class Kind>
void AddTextRow(const Garage& garage, View<> page, View<> panel, const TextRow& row) {
    const View<> group = AddColumn(panel);
    AddLabel(group, row.caption, kCaption, kMuted).Height(22);
    const View<> line = AddRow(group);
    const Ref<InputField> field =
        AddTextField(line, "Your text", row.longest).Flex().Named(fmt::format("{}Input", row.name));
    const Ref<Button> save = AddIconButton(line, "check", Look::Primary).Named(fmt::format("{}Save", row.name));
    (*garage.hub).*row.input = field;
    (*garage.hub).*row.save = save;
    ConfirmSaving(save, page);
    // Submitting the field runs the button's own handlers, so both ways of saving go through the
    // same steps.
    field->onSubmit.Subscribe(save.Get(), [save](const std::string&) { save->onClick.SafeInvoke(); });
    // `whenFocused` belongs to an object that is active while the field has the focus, so its
    // opening is the moment to turn the camera to this text. The row is copied into the handler.
    WhenOpened(field->whenFocused->Get<UiRect>(), [garage, row] { ShowCarFrom(garage, row.view); });
    WhenOpened(page, [field, save, group = Ref<Object>(group)] {
        const Ref<Kind> text = Solvar_SceneManager::Instance()->OnPlayerVehicle<Kind>();
        // A car without this component, or with no labels for it, doesn't get the row at all.
        group->SetActive(text && !text->labels.empty());
        // The field follows its button, so a text that can't be saved can't be typed either.
        // `ApplyRules` hands the buttons of the two windows to the rules.
        field->interactable = save->interactable;
        if (text) field->SetText(text->text);
    });
}

void AddTextsPage(const Garage& garage) {
    const View<> page = AddCategory(garage, "Texts", "text_fields", kPlate.view);
    const View<> panel = AddSidePanel(page, "Texts");
    AddTextRow<Plaka>(garage, page, panel, kPlate);
    AddTextRow<On_Cam_Yazi>(garage, page, panel, kWindscreen);
    AddTextRow<Arka_Cam_Yazi>(garage, page, panel, kRearWindow);

    const Ref<radyo_esitle> copier = panel.Owner().Add<radyo_esitle>();
    copier->input_fi = garage.hub->oncamInput;
    copier->input_fis = garage.hub->arkacamInput;
    // The field's parent is the row that it shares with its save button, so the copy button lands
    // at the end of the rear window's row.
    const Ref<Button> copy = AddIconButton(copier->input_fis->Owner().Parent()->Get<UiRect>(), "content_copy")
                                 .Calls("esitle", copier, &radyo_esitle::esitle);
    // Copying writes to the rear window's field, so it is open only when that text can be saved.
    // This is read on each opening, as it can differ from car to car.
    WhenOpened(page, [copy, save = garage.hub->arkacamSave] { copy->interactable = save->interactable; });
}

void AddSkinPage(const Garage& garage) {
    Main& hub = *garage.hub;
    hub.skinAddress = Config()["web"]["skin_pictures"].String();
    // An empty address means that no site is set up. The page is still added, but its text says so
    // and the field and the download button are disabled.
    const bool online = !hub.skinAddress.empty();
    const View<> page = AddCategory(garage, "Skin", "texture", kSkinView);
    const View<> panel = AddSidePanel(page, "Skin");
    AddParagraph(panel, online ? "Name a picture on the skin site to wrap the body in."
                               : "No skin site is set up, so there is nothing to download.");
    hub.textureInputField = AddTextField(panel, "Picture name", kLongestSkinName).Named("textureInputField");
    const View<Button> download = AddButton(panel, "Download", "download", Look::Primary)
                                      .Calls("textureUygula", garage.hub, &Main::textureUygula);
    hub.textureInputField->interactable = download->interactable = online;
    // Needs no download, so it stays usable without a site.
    AddButton(panel, "Remove skin", "delete").Calls("textureSil", garage.hub, &Main::textureSil);
    hub.SkinFailed.Subscribe(&hub, AddNote(page, "That skin could not be fetched", "error", kDanger));
    hub.textureLoading = AddChip(page, "Downloading…", "cloud_download")
                             .root.At(kTopCenter, kNotePlace)
                             .Named("textureLoading")
                             .Hidden();
}

}  // namespace

void AddDecalPages(const Garage& garage) {
    AddTextsPage(garage);
    AddSkinPage(garage);
}

}  // namespace content
