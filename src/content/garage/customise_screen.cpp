/*
 * Builds the customise screen, lets the other pages add themselves to it, and aims the showroom's
 * camera for each category. The frame has to come first, because `AddCategory` and `ShowCarFrom`
 * reach the Categories component through the menu that the frame stores in the showroom. The rules
 * come last, because they look up finished widgets by name. While the screen is up, Categories
 * eases the camera's lens toward the shift that the latest view asked for.
 */
#include "content/garage/customise_screen.h"

#include "content/garage/paint_pages.h"
#include "content/garage/shop_pages.h"
#include "content/garage/tuning_pages.h"
#include "content/screens/buttons.h"
#include "content/screens/lists.h"
#include "garage/hub/hub.h"
#include "garage/shop/menu_rules.h"
#include "garage/showroom/showroom.h"
#include "platform/kits/solvar_camera.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/render/camera.h"
#include "world/hud/screen_helpers.h"

namespace content {
namespace {

using namespace theme;

constexpr Vec2 kCategorySize{kRailEdge - kMargin - 8, 66};
constexpr float kUnderTopBar = 96;
constexpr float kFarthest = 11.5f;  ///< metres; beyond it the camera is in the furniture

/// Keeps one page open at most, and slides the picture clear of it.
class Categories : public Component {
public:
    struct Category {
        Ref<Object> page, highlight;
    };

    Ref<UiRect> rail;
    Ref<UiRect> pages;  ///< holds every category's page
    std::vector<Category> all;
    Ref<Camera> camera;
    Vec2 lensShift{0};

    void Open(Ref<Object> page) {
        // The other pages go off before the wanted one comes on, so what they do on closing can't
        // undo what it does on opening. A null page matches none and closes them all.
        for (const Category& each : all)
            if (each.page != page) SetActive({each.page, each.highlight}, false);
        for (const Category& each : all)
            if (each.page == page) SetActive({each.page, each.highlight}, true);
    }
    void Close() {
        Open(nullptr);
        Owner().SetActive(false);
        // Set at once and after the menu is off, since the easing in `LateUpdate` no longer runs.
        camera->lensShift = menuShift;
    }

private:
    void OnEnable() override {
        // Remembers the shift that the camera came with, for `Close` to give back. The one below
        // holds until a category is opened.
        menuShift = camera->lensShift;
        lensShift = {0.04f, 0};
    }
    // Covers a share of the remaining way: about 0.13 in a frame of 1/60 s. The clamp keeps a
    // frame longer than 1/8 s from overshooting.
    void LateUpdate() override { camera->lensShift += (lensShift - camera->lensShift) * Clamp01(8 * Time().delta); }

    Vec2 menuShift{0};
};

Ref<Categories> CategoriesOf(const Garage& garage) { return garage.showroom->customizeMenu->Get<Categories>(); }

void Leave(const Garage& garage) {
    const Ref<Categories> categories = CategoriesOf(garage);
    const Ref<UpgradeSystem> clearer = categories->Owner().Get<UpgradeSystem>();
    categories->Close();
    // The button that clears the view may have hidden the rail, the pages or the top bar, so they
    // are shown again along with the main menu. Otherwise the next visit would find them missing.
    SetActive({garage.showroom->mainMenu, garage.showroom->selectButtons, clearer->upgradeMenu, clearer->controlls,
               &categories->pages->Owner(), garage.topBar, garage.topBar.Owner().Find("Exit")},
              true);
    // Has to come before `LoadObject`, which replaces the car and drops whatever wasn't saved.
    garage.hub->SaveModifiye();
    garage.showroom->LoadObject();
    // Pages leave the orbit at their own pitch and with its circling stopped; both go back to how
    // the main menu has them.
    garage.hub->orbit->orbitY = CarView{}.pitch;
    garage.hub->ToggleAutoRotation(true);
}

void AddFrame(const Garage& garage) {
    const View<> menu = AddPage(garage.canvas, "customizeMenu").Hidden();
    menu.Owner().SetSiblingIndex(0);  // behind the top bar and the dialogs
    garage.showroom->customizeMenu = menu;
    const View<Button> back = AddIconButton(menu, "arrow_back").Dock(kTopLeft).Named("Back");
    back.OnClick([garage] { Leave(garage); }).Owner().Add<BackButton>();

    const auto rail = AddScrollList(menu);
    rail.view.Named("Categories").GetRect().SetAnchors(kBottomLeft, kTopLeft);
    rail.view.GetRect().SetMargins({kMargin, kUnderTopBar, -kRailEdge, 16});
    rail.content->spacing = 8;
    const Ref<UpgradeSystem> clearer = menu.Owner().Add<UpgradeSystem>();
    clearer->upgradeMenu = rail.view;
    clearer->controlls = back;
    const View<> pages = AddPage(menu, "Pages");
    // Clears the view of the car, all but this button.
    AddIconButton(menu, "visibility")
        .At(kTopLeft, {kMargin + kTouch + 8, -kMargin})
        .Calls("OpenUpgrade", clearer, &UpgradeSystem::OpenUpgrade)
        .OnClick([clearer, pages = Ref<Object>(pages), bar = Ref<Object>(garage.topBar)] {
            clearer->ToggleUpgradeMenu(pages);
            clearer->ToggleUpgradeMenu(bar);
        });

    const Ref<Categories> categories = menu.Owner().Add<Categories>();
    categories->rail = &rail.content.GetRect();
    categories->pages = &pages.GetRect();
    categories->camera = garage.hub->orbit->Owner().Get<Camera>();
}

/// The rules follow each car as it arrives.
void ApplyRules(const Garage& garage, Ref<Arac_Denetleyici> rules) {
    const Object& menu = *garage.showroom->customizeMenu;
    // These names are the ones that the pages gave their widgets, so renaming a category or a
    // button there means changing it here too.
    rules->buttons["modifiyeButton"] = menu.Find("Parts")->Get<Button>();
    rules->buttons["oncamBrelon"] = garage.hub->oncamSave;
    rules->buttons["arkaCamBrelon"] = garage.hub->arkacamSave;
    rules->vekrinSuspan = menu.Find("Kit car tuning");
    rules->hexelSuspan = menu.Find("Hexel tuning");
    rules->solvarSuspan = menu.Find("Solvar tuning");
    rules->skinModifiye_Button = menu.Find("Skin");
    garage.showroom->CarShown.Subscribe(rules.Get(), [rules, hub = garage.hub](Object&) {
        hub->Refresh();
        rules->InvokeUpdate();
        rules->UpdateCar_ID();
    });
}

}  // namespace

void ShowCarFrom(const Garage& garage, const CarView& view) {
    const Ref<Solvar_CarControllerV3> car = Solvar_SceneManager::Instance()->activePlayerVehicle;
    // With no car there is nothing to aim at, and the camera stays as it is.
    if (!car) return;
    Solvar_ShowroomCamera& orbit = *garage.hub->orbit;
    orbit.orbitingNow = false;
    // The half turn puts the camera before the nose, and the bearing goes on from there: a car
    // turned by 90 degrees and a bearing of 40 give 310.
    orbit.orbitX = EulerAngles(car->Owner().Rotation()).y + 180 + view.bearing;
    orbit.orbitY = view.pitch;
    // Screens narrower than 16:9 show less to the sides, so the camera steps back: by a third at
    // 4:3. Wider ones keep a factor of 1.
    const float narrowness = std::max(1.f, 16 / 9.f / CategoriesOf(garage)->camera->Aspect());
    // A car of 1.8 by 1.4 by 4.2 m has a diagonal of 4.78 m, so the default view stands 6.2 m
    // away, or 8.3 m at 4:3.
    orbit.distance = std::min(Length(car->size) * view.distance * narrowness, kFarthest);
    // The shares are scaled in the car's own space before the transform, so the focus keeps its
    // place on the body however the car is turned.
    orbit.target->SetPosition(car->Owner().TransformPoint(car->size * view.focus));
    CategoriesOf(garage)->lensShift = view.lensShift;
}

View<> AddCategory(const Garage& garage, std::string_view name, std::string_view icon, const CarView& view) {
    const Ref<Categories> categories = CategoriesOf(garage);
    const View<> page = AddPage(categories->pages, fmt::format("{} page", name)).Hidden();
    const View<Button> button = AddTile(categories->rail, name, icon, kCategorySize);
    categories->all.push_back({page, AddHighlight(button).Hidden()});
    // The old page closes before the camera moves and the new one opens after, so a page that sets
    // its own view on opening has the last word. The handler keeps copies, as it outlives this
    // call.
    button.OnClick([garage, view, page = Ref<Object>(page)] {
        CategoriesOf(garage)->Open(nullptr);
        ShowCarFrom(garage, view);
        CategoriesOf(garage)->Open(page);
    });
    return page;
}

View<StackLayout> AddSidePanel(View<> page, std::string_view title) {
    const View<StackLayout> panel =
        AddPanel(page, "Side panel", kSidePanelWidth).At(kTopRight, {-kMargin, -kUnderTopBar});
    AddHeading(panel, title);
    return panel;
}

void AddCustomiseScreen(const Garage& garage) {
    AddFrame(garage);
    const Ref<Arac_Denetleyici> rules = garage.hub->Owner().Add<Arac_Denetleyici>();
    // The shop pages are handed the rules while they are built, so the component has to exist by
    // now, though its widgets are filled in only at the end.
    AddShopPages(garage, rules);
    AddPaintPages(garage);
    AddDecalPages(garage);
    AddTuningPages(garage);
    ApplyRules(garage, rules);
}

}  // namespace content
