/*
 * Builds the Parts category: a grid of tiles, and behind each tile a panel with one kind's
 * variants and prices. The table in Shelves drives it, and ShelfOf hides each selector's type
 * behind plain functions so that AddShopPages can treat the kinds alike. A tile swaps the overview
 * for its panel and turns the camera to the part. The panel's selector keeps the picked variant in
 * Id, which PartPanel marks in the list, while one purchase window serves all the panels.
 */
#include "content/garage/shop_pages.h"

#include "content/garage/paint_pages.h"
#include "content/garage/part_camera.h"
#include "content/parts/part_range.h"
#include "content/screens/lists.h"
#include "content/sounds/sounds.h"
#include "garage/hub/hub.h"
#include "garage/hub/shown_car.h"
#include "garage/parts/part_slots.h"
#include "garage/shop/menu_rules.h"
#include "garage/shop/selectors.h"
#include "garage/showroom/showroom.h"
#include "platform/audio/audio_source.h"
#include "platform/core/number_format.h"
#include "platform/kits/solvar_camera.h"

namespace content {
namespace {

using namespace theme;

constexpr float kListHeight = 490, kRowHeight = kTouch;
constexpr CarView kWholeCar{};

/// What a shelf's buttons call, under the names that its selector gives them.
template <class Selector>
struct Controls {
    std::string_view pick = "StepTo";  ///< each row's, given its variant
    // Pointers to the base class's members convert to the selector's own, so a kind without
    // special operations can pass `{}` and keep these defaults.
    void (Selector::*pickAt)(int) = &PartSelector::StepTo;
    void (Selector::*pickShown)() = nullptr;  ///< in place of `pickAt`: picks the variant in `Id`
    std::string_view next = "Next";
    void (Selector::*stepNext)() = &PartSelector::Next;
    std::string_view prev = "Prev";
    void (Selector::*stepPrev)() = &PartSelector::Prev;
};

// One kind of part with its selector's type erased. The two wiring functions look the selector up
// on the panel again, so addSelector has to have run on that panel first.
struct Shelf {
    ItemType type;
    Ref<PartSelector> (*addSelector)(Object&);
    std::function<void(View<Button> row, Object& panel, int id)> wireOption;
    std::function<void(View<> row, Object& panel)> addArrows;
    std::string_view icon;
    std::string_view flag;              ///< in the rule table; empty when every car may have it
    void (Main::*closeUp)() = nullptr;  ///< the cabin camera that shows it
    // The rule table's list that receives this kind's rows. When null, AddOption decides which
    // rows the car may show.
    std::vector<Ref<Object>> Arac_Denetleyici::*options = nullptr;
};

template <class Selector>
Shelf ShelfOf(std::string_view icon, std::string_view flag, Controls<Selector> controls,
              void (Main::*closeUp)() = nullptr, std::vector<Ref<Object>> Arac_Denetleyici::*options = nullptr) {
    // The controls are captured by value because the shelf, with its functions, outlives this
    // call.
    const auto wireOption = [controls](View<Button> row, Object& panel, int id) {
        const Ref<Selector> selector = panel.Get<Selector>();
        if (!controls.pickShown) return void(row.Calls(std::string(controls.pick), selector, controls.pickAt, id));
        // An operation without an argument reads the variant from Id, so Id is set just before it
        // runs. Row 3 gets a name ending in "(3)", and a click on it sets Id to 3 and then picks.
        row.Named(fmt::format("{}({})", controls.pick, id)).OnClick([selector, id, pick = controls.pickShown] {
            selector->Id = id;
            (selector.Get()->*pick)();
        });
    };
    const auto addArrows = [controls](View<> row, Object& panel) {
        const Ref<Selector> selector = panel.Get<Selector>();
        AddIconButton(row, "expand_less").Calls(std::string(controls.prev), selector, controls.stepPrev);
        AddIconButton(row, "expand_more").Calls(std::string(controls.next), selector, controls.stepNext);
    };
    // The values follow the order of Shelf's fields. A kind with groups gets a null function in
    // place of its arrows, which AddPartPanel tests for.
    return {Selector::kType,
            [](Object& panel) -> Ref<PartSelector> { return panel.Add<Selector>(); },
            wireOption,
            InfoOf(Selector::kType).groups ? nullptr : std::function<void(View<>, Object&)>(addArrows),
            icon,
            flag,
            closeUp,
            options};
}

/// A kind whose rows pick a variant as its one operation does.
template <class Selector>
Controls<Selector> Picks(std::string_view pick, void (Selector::*pickAt)(int)) {
    return {.pick = pick, .pickAt = pickAt};
}

/// A kind whose rows and arrows have names of their own. Its rows pick with `picks`, given the variant or not.
template <class Selector, class Pick>
Controls<Selector> Own(std::string_view pick, Pick picks, std::string_view next, void (Selector::*stepNext)(),
                       std::string_view prev, void (Selector::*stepPrev)()) {
    // The pick is stored in one of two fields according to its signature. The test is made at
    // compile time, since each assignment fits only one of the two pointer types.
    Controls<Selector> controls{.pick = pick, .next = next, .stepNext = stepNext, .prev = prev, .stepPrev = stepPrev};
    if constexpr (std::is_same_v<Pick, void (Selector::*)(int)>)
        controls.pickAt = picks;
    else
        controls.pickShown = picks;
    return controls;
}

/// In the menu's order: the outside, the cabin, the driver.
std::vector<Shelf> Shelves() {
    using Rules = Arac_Denetleyici;
    using Roof = T_RoofSelection;
    using ArkaAnten = T_ArkaAntenSelection;
    using Paspas = T_PaspasSelection;
    using OnAnten = T_OnAntenSelection;
    using Sapka = T_SapkaSelection;
    using Teyip = T_TeyipSelection;
    using YanCam = T_YanCamSelection;
    // The tiles appear in this order. Each text names the operation beside it, and the pair has to
    // be kept in step by hand.
    return {
        ShelfOf("album", "", Picks("SelectRing", &T_RingSelection::SelectRing), nullptr, &Rules::ringSayisi),
        ShelfOf("air", "spoiler", Picks("SelectSpoiler", &T_SpoilerSelection::SelectSpoiler), nullptr,
                &Rules::spoilerSayisi),
        ShelfOf("luggage", "roof",
                Own("SelectRoof", &Roof::SelectRoof, "NexRoof", &Roof::NexRoof, "PrevRoof", &Roof::PrevRoof)),
        ShelfOf("border_top", "", Picks("SelectFrontBumper", &T_FrontBumperSelection::SelectFrontBumper)),
        ShelfOf<T_RearBumperSelection>("border_bottom", "", {}),
        ShelfOf("directions_car", "kaput", Picks("SelectFrontKaput", &T_FrontKaputSelection::SelectFrontKaput), nullptr,
                &Rules::kaputSayisi),
        ShelfOf("view_week", "frontPanjur", Picks("SelectFrontPanjur", &T_FrontPanjurSelection::SelectFrontPanjur),
                nullptr, &Rules::panjurSayisi),
        ShelfOf("highlight", "farlar", Picks("SelectFar", &T_FarSelection::SelectFar)),
        ShelfOf<T_EgzozSelection>("whatshot", "egzoz", {}),
        ShelfOf("flip", "ayna", Picks("SelectAyna", &T_AynaSelection::SelectAyna), nullptr, &Rules::AynaKSayi),
        ShelfOf("grain", "karlık", Picks("SelectKarlik", &T_KarlikSelection::SelectKarlik), nullptr,
                &Rules::KarlikSayi),
        ShelfOf("crop_16_9", "yanCam",
                Own("SelectTeyip", &YanCam::SelectTeyip, "NexyanCam", &YanCam::NexyanCam, "PrevyanCam",
                    &YanCam::PrevyanCam)),
        ShelfOf("wifi_tethering", "onAnten",
                Own("SelectRoof", &OnAnten::SelectRoof, "NextönAnten", &OnAnten::NextönAnten, "PrevRoof",
                    &OnAnten::PrevRoof)),
        ShelfOf("settings_input_antenna", "arkaAnten",
                Own("SelectRoof", &ArkaAnten::SelectRoof, "NextArkaAnten", &ArkaAnten::NextArkaAnten, "PrevArkaAnten",
                    &ArkaAnten::PrevArkaAnten)),
        ShelfOf<T_KoltukSelection>("event_seat", "koltuk", {}, &Main::SetKoltuk),
        ShelfOf<T_SteerSelection>("adjust", "steer", {}, &Main::SetSteer),
        ShelfOf<T_VitesSelection_1>("push_pin", "", {}, &Main::SetTeyip),
        ShelfOf("dashboard", "ic_modif", Picks("SelectGogus", &T_GogusSelection::SelectGogus), &Main::SetTeyip),
        ShelfOf<T_SaatSelection>("speed", "", {}, &Main::SetSaat),
        ShelfOf<T_SaatSelection_1>("av_timer", "", {}, &Main::SetSaat1),
        ShelfOf<T_SaatSelection_2>("timer", "", {}, &Main::SetSaat_2),
        ShelfOf("radio", "teyip",
                Own("SelectTeyip", &Teyip::SelectTeyip, "NexTeyip", &Teyip::NexTeyip, "PrevTeyip", &Teyip::PrevTeyip),
                &Main::SetTeyip),
        ShelfOf<T_IcHoparlorSelection>("speaker", "icDizayn", {}, &Main::SetOnHoparlor),
        ShelfOf<T_ArkaHoparlorSelection>("speaker_group", "arkaHoparlor", {}),
        ShelfOf("crop_portrait", "paspas",
                Own("SelectRoof", &Paspas::SelectRoof, "NextArkaAnten", &Paspas::NextArkaAnten, "PrevArkaAnten",
                    &Paspas::PrevArkaAnten),
                &Main::SetPaspas),
        ShelfOf("school", "şapka",
                Own("SelectRoof", &Sapka::SelectRoof, "Nextşapka", &Sapka::Nextşapka, "PrevRoof", &Sapka::PrevRoof),
                &Main::SetKoltuk),
        ShelfOf("checkroom", "", Picks("SelectKarakterElbise", &T_KarakterElbise_Selection::SelectKarakterElbise)),
    };
}

/// A vehicle with a set of its own, as the motorbike has for its rack, has its variants numbered instead of named.
void ShowName(Text& label, ItemType type, int id) {
    const std::vector<PartOffer>& offers = RangeOf(type).variants;
    const Ref<Yeni_Modifiye> car = OnShownCar<Yeni_Modifiye>();
    // Names fit only when the car has as many variants as the range. If the range lists 6 and a
    // motorbike has 4, its variant 2 reads "#2". Variant 0 keeps its name in either case, and so
    // does every variant while no car is on show.
    if (id == 0 || !car || VariantsOf(*car, type).Count() == std::ssize(offers))
        return label.SetSource(offers[id].name);
    label.SetText(fmt::format("#{}", id));
}

/// Marks the variant on show, and tidies up however the panel comes to be closed.
class PartPanel : public Component {
public:
    Ref<PartSelector> selector;
    Ref<Button> backButton;
    Ref<ScrollView> list;
    // One for each row, in the order of the variants, so that the position is the variant's id.
    std::vector<Ref<Object>> highlights;
    Event<> Closed;

private:
    void OnDisable() override {
        // `marked` is -1 until the panel has been through a LateUpdate, so a panel hidden while
        // the page is being built closes without an event. The test of MainInstance covers the
        // scene's end, when the hub may be gone before its panels. Going back to -1 also makes the
        // next opening mark and scroll afresh.
        if (std::exchange(marked, -1) >= 0 && Main::MainInstance) Closed.SafeInvoke();
    }
    void LateUpdate() override {
        // The exchange returns the old mark and stores the new one. On a step from 2 to 5 it
        // yields 2, and the loop below already compares with 5.
        if (std::exchange(marked, selector->Id) == selector->Id) return;
        for (int id = 0; id < std::ssize(highlights); ++id) {
            highlights[id]->SetActive(id == marked);
            if (id != marked) continue;
            // The rows need their final places before the list can scroll to one of them, and a
            // panel that has just opened may not have been laid out yet.
            SettleLayouts();
            list->ScrollIntoView(*highlights[id]->Parent()->Get<UiRect>());
        }
    }

    int marked = -1;
};

/// Names what the purchase window offers.
class PurchaseView : public Component {
public:
    Ref<T_Shop> shop;
    Ref<Text> name, price;

private:
    void LateUpdate() override {
        // Read again every frame, so the text follows the arrows and rows while the window stays
        // open. An id beyond the range throws here instead of showing another part's price.
        const PartOffer& offer = RangeOf(shop->itemType).variants.at(shop->itemID);
        ShowName(*name, shop->itemType, shop->itemID);
        price->SetText(FormatGrouped(offer.price) + " TL");
    }
};

Ref<T_Shop> AddPurchaseWindow(const Garage& garage, View<> page) {
    Object& office = garage.hub->Owner();
    // The one shop is shared by all the panels; its itemType and itemID say which part the window
    // is about.
    const Ref<T_Shop> shop = office.Add<T_Shop>();
    shop->vehicleselect = garage.showroom;
    shop->boxSound = office.AddChild("Box sound")->Add<AudioSource>();
    shop->boxSound->clip = Clip("shop_fit");

    // Starts hidden. Each panel hides it again through the shop's ShowWindow when it closes.
    const View<> window = AddPanel(page, "shopWindow", 560).Hidden();
    shop->shopWindow = window.At(kBottomCenter, kUnderTheCar);
    const View<> row = AddRow(window);
    const Ref<PurchaseView> view = window.Owner().Add<PurchaseView>();
    view->shop = shop;
    view->name = AddLabel(row, "", kAction).Flex();
    view->price = AddLabel(row, "", kAction, kAccent).Width(130).Named("Price");
    view->price->alignment = kMiddleRight;
    AddButton(row, "Buy", "shopping_cart", Look::Primary).Width(170).Calls("BuyItem", shop, &T_Shop::BuyItem);
    return shop;
}

// Wires up what only the driver's outfit needs: a place to sit, a point for the camera and the way
// back to the car. The panel must already hold its T_KarakterElbise_Selection.
void AddStool(const Garage& garage, Ref<Arac_Denetleyici> rules, View<Button> tile, PartPanel& panel) {
    const auto outfit = panel.Owner().Get<T_KarakterElbise_Selection>();
    outfit->arac_Denetleyici = rules;
    outfit->solvarCam = garage.hub->orbit;
    outfit->arabaPos = garage.hub->orbit->target;
    outfit->SandalyePos = Object::Create("Stool's place");
    // A child of the stool's place, so it moves along when SeatDriver sets that place for the car
    // on show.
    outfit->camPos = outfit->SandalyePos->AddChild("Driver's chest", kUp * 0.62f);
    tile.OnClick([outfit] { SeatDriver(*outfit); });
    // Tied to the panel's closing and not to the back button, so leaving the category from an open
    // panel calls it too.
    panel.Closed.Subscribe(outfit.Get(), &T_KarakterElbise_Selection::ArabayDon);
}

View<Button> AddOption(View<> list, const Shelf& shelf, PartPanel& panel, int id) {
    const Ref<PartSelector> selector = panel.selector;
    const PartOffer& offer = RangeOf(selector->type).variants[id];
    const View<Button> row = AddView<Button>(list, "", {0, kRowHeight});
    shelf.wireOption(row, panel.Owner(), id);
    AddFace(row, kRaised, kControlRadius);
    const Ref<Text> name = AddLabel(row, offer.name).Cover({16, 0, 128, 0});
    // The rule table shows as many of its kinds' rows as the car has; the other kinds' rows are shown here.
    WhenOpened(list, [name, id, type = selector->type, ruled = shelf.options != nullptr] {
        const Ref<Yeni_Modifiye> car = OnShownCar<Yeni_Modifiye>();
        // A car with 3 variants of this kind shows rows 0 to 2 and hides the others. Without a car
        // they are all hidden.
        if (!ruled) name->Owner().Parent()->SetActive(car && id < VariantsOf(*car, type).Count());
        ShowName(*name, type, id);
    });
    const View<StackLayout> lock =
        AddRow(row, kRowHeight).Width(120).At(kMiddleRight, {-12, 0}).Named(fmt::format("Lock({})", id));
    lock->spacing = 4;
    const View<Text> price = AddLabel(lock, "", kCaption, kAccent).Flex();
    price->alignment = kMiddleRight;
    AddLabel(lock, "", kCaption, kAccent).Width(24)->SetText("TL");
    // The icon follows the price alone: a variant with a price of 0 starts with an open lock.
    AddIcon(lock, offer.price ? "lock" : "lock_open", 20, kMuted);
    // AddPartPanel adds the options in rising order of id, so a place in this list, and in the
    // highlights below, is the variant's id. Adding rows in another order would mark and price the
    // wrong ones.
    selector->tShop->offers[selector->type].push_back({offer.price, lock, price});
    panel.highlights.push_back(AddHighlight(row).Hidden());
    return row;
}

Ref<PartPanel> AddPartPanel(View<> page, const Shelf& shelf, Ref<T_Shop> shop, Arac_Denetleyici& rules) {
    const PartRange& range = RangeOf(shelf.type);
    const View<> root = AddSidePanel(page, range.title).Hidden();
    const Ref<PartPanel> panel = root.Owner().Add<PartPanel>();
    // The selector has to be on the panel before any row or arrow is made, since their wiring
    // looks it up there.
    const Ref<PartSelector> selector = panel->selector = shelf.addSelector(root.Owner());
    // Set before the rows are added, because each of them enters its price in this shop's offers.
    selector->tShop = shop;

    const int count = static_cast<int>(range.variants.size());
    const auto list = AddScrollList(root);
    list.content->spacing = 6;
    // Three rows take three heights and two gaps, hence the 6 taken off. A longer list is capped,
    // which leaves room for the buttons below it, and scrolls instead.
    panel->list = list.view.Height(std::min(count * (kRowHeight + 6) - 6, kListHeight - kTouch - kGap));
    for (int id = 0; id < count; ++id) {
        const View<Button> option = AddOption(list.content, shelf, *panel, id);
        // Kinds with a list in the rule table hand it their rows, again in order of id.
        if (shelf.options) (rules.*shelf.options).push_back(option);
    }

    const View<> row = AddRow(root);
    panel->backButton = AddButton(row, "Parts", "arrow_back").Flex().Named("backButton");
    if (shelf.addArrows) shelf.addArrows(row, root.Owner());
    // Runs through the panel's OnDisable, so the purchase window is put away whether the player
    // goes back or leaves the category. MainInstance can be used unchecked here because OnDisable
    // has just tested it.
    panel->Closed.Subscribe(selector.Get(), [shop] {
        shop->ShowWindow(false);
        Main::MainInstance->diger();
    });
    return panel;
}

}  // namespace

void AddShopPages(const Garage& garage, Ref<Arac_Denetleyici> rules) {
    const Ref<Main> hub = garage.hub;
    const View<> page = AddCategory(garage, "Parts", "build", kWholeCar), overview = AddPage(page, "Overview");
    const auto tiles = AddScrollGrid(AddSidePanel(overview, "Parts"), {100, 88});
    tiles.view.Height(kListHeight);
    tiles.content->spacing = 8;
    // These buttons belong to the overview, and so disappear with it while a part's panel is open.
    AddLidButtons(garage, overview);
    AddCabinCameras(*hub);
    const Ref<T_Shop> shop = AddPurchaseWindow(garage, page);
    const auto showOverview = [hub, overview = Ref<Object>(overview)] {
        hub->SetFalse();
        hub->SetTrue(overview);
    };
    // The category starts from the overview at each opening, even if the player left it from a
    // part's panel.
    WhenOpened(page, showOverview);

    for (const Shelf& shelf : Shelves()) {
        const Ref<PartPanel> panel = AddPartPanel(page, shelf, shop, *rules);
        // Nothing here hides an open panel directly. The panels are listed with the hub, and
        // showOverview calls its SetFalse before it shows the overview.
        hub->kapanacaklar.push_back(&panel->Owner());
        // The camera also returns to the whole car, since the part's view may have been a
        // close-up.
        panel->backButton->onClick.Subscribe(panel.Get(), [garage, showOverview] {
            showOverview();
            ShowCarFrom(garage, kWholeCar);
        });
        const View<Button> tile = AddTile(tiles.content, RangeOf(shelf.type).title, shelf.icon, {100, 88});
        // The capture copies the shelf, which matters because `shelf` refers to a list that is
        // gone once the loop ends.
        tile.Named(std::string(InfoOf(shelf.type).name)).OnClick([=, overview = Ref<Object>(overview)] {
            hub->ToggleObject(overview);
            hub->SetTrue(&panel->Owner());
            // The outfit is left out because AddStool gives its tile a view of the seated driver
            // instead.
            if (shelf.type != ItemType::KarakterElbise) LookAtPart(*hub, shelf.type, shelf.closeUp);
        });
        // Comes after the tile's own click handler, which opens the panel.
        if (shelf.type == ItemType::KarakterElbise) AddStool(garage, rules, tile, *panel);
        // Gives the rule table the tile under its flag; kinds with an empty flag are never entered
        // there.
        if (!shelf.flag.empty()) rules->buttons[shelf.flag] = tile;
        garage.showroom->CarShown.Subscribe(panel.Get(), [tile = Ref<Object>(tile), type = shelf.type](Object& car) {
            // A single variant leaves nothing to choose, so the tile shows only from two upwards.
            // It is decided anew for each car.
            tile->SetActive(VariantsOf(*car.Get<Yeni_Modifiye>(), type).Count() > 1);
        });
    }
}

}  // namespace content
