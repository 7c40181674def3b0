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

constexpr float kListHeight = 490, kRowHeight = 50;
constexpr CarView kWholeCar{};

struct Shelf {
    ItemType type;
    Ref<PartSelector> (*addSelector)(Object&);
    std::string_view icon;
    std::string_view flag;              ///< in the rule table; empty when every car may have it
    void (Main::*closeUp)() = nullptr;  ///< the cabin camera that shows it
    std::vector<Ref<Object>> Arac_Denetleyici::*options = nullptr;
};

template <class Selector>
Shelf ShelfOf(std::string_view icon, std::string_view flag = {}, void (Main::*closeUp)() = nullptr,
              std::vector<Ref<Object>> Arac_Denetleyici::*options = nullptr) {
    return {
        Selector::kType, [](Object& panel) -> Ref<PartSelector> { return panel.Add<Selector>(); }, icon, flag, closeUp,
        options};
}

/// In the menu's order: the outside, the cabin, the driver.
std::vector<Shelf> Shelves() {
    using Rules = Arac_Denetleyici;
    return {
        ShelfOf<T_RingSelection>("album", "", nullptr, &Rules::ringSayisi),
        ShelfOf<T_SpoilerSelection>("air", "spoiler", nullptr, &Rules::spoilerSayisi),
        ShelfOf<T_RoofSelection>("luggage", "roof"),
        ShelfOf<T_FrontBumperSelection>("border_top"),
        ShelfOf<T_RearBumperSelection>("border_bottom"),
        ShelfOf<T_FrontKaputSelection>("directions_car", "kaput", nullptr, &Rules::kaputSayisi),
        ShelfOf<T_FrontPanjurSelection>("view_week", "frontPanjur", nullptr, &Rules::panjurSayisi),
        ShelfOf<T_FarSelection>("highlight", "farlar"),
        ShelfOf<T_EgzozSelection>("whatshot", "egzoz"),
        ShelfOf<T_AynaSelection>("flip", "ayna", nullptr, &Rules::AynaKSayi),
        ShelfOf<T_KarlikSelection>("grain", "karlık", nullptr, &Rules::KarlikSayi),
        ShelfOf<T_YanCamSelection>("crop_16_9", "yanCam"),
        ShelfOf<T_OnAntenSelection>("wifi_tethering", "onAnten"),
        ShelfOf<T_ArkaAntenSelection>("settings_input_antenna", "arkaAnten"),
        ShelfOf<T_KoltukSelection>("event_seat", "koltuk", &Main::SetKoltuk),
        ShelfOf<T_SteerSelection>("adjust", "steer", &Main::SetSteer),
        ShelfOf<T_VitesSelection_1>("push_pin", "", &Main::SetTeyip),
        ShelfOf<T_GogusSelection>("dashboard", "ic_modif", &Main::SetTeyip),
        ShelfOf<T_SaatSelection>("speed", "", &Main::SetSaat),
        ShelfOf<T_SaatSelection_1>("av_timer", "", &Main::SetSaat1),
        ShelfOf<T_SaatSelection_2>("timer", "", &Main::SetSaat_2),
        ShelfOf<T_TeyipSelection>("radio", "teyip", &Main::SetTeyip),
        ShelfOf<T_IcHoparlorSelection>("speaker", "icDizayn", &Main::SetOnHoparlor),
        ShelfOf<T_ArkaHoparlorSelection>("speaker_group", "arkaHoparlor"),
        ShelfOf<T_PaspasSelection>("crop_portrait", "paspas", &Main::SetPaspas),
        ShelfOf<T_SapkaSelection>("school", "şapka", &Main::SetKoltuk),
        ShelfOf<T_KarakterElbise_Selection>("checkroom"),
    };
}

/// A vehicle with a set of its own, as the motorbike has for its rack, has its variants numbered instead of named.
void ShowName(Text& label, ItemType type, int id) {
    const std::vector<PartOffer>& offers = RangeOf(type).variants;
    const Ref<Yeni_Modifiye> car = OnShownCar<Yeni_Modifiye>();
    if (id == 0 || !car || VariantsOf(*car, type).Count() == std::ssize(offers))
        return label.SetSource(offers[id].name);
    label.SetText(fmt::format("#{}", id));
}

/// Marks the variant on show, and tidies up however the panel comes to be closed.
class PartPanel : public Component {
public:
    Ref<PartSelector> selector;
    Ref<ScrollView> list;
    std::vector<Ref<Object>> highlights;
    Event<> Closed;

private:
    void OnDisable() override {
        if (std::exchange(marked, -1) >= 0 && Main::MainInstance) Closed.SafeInvoke();
    }
    void LateUpdate() override {
        if (std::exchange(marked, selector->Id) == selector->Id) return;
        for (int id = 0; id < std::ssize(highlights); ++id) {
            highlights[id]->SetActive(id == marked);
            if (id != marked) continue;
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
        const PartOffer& offer = RangeOf(shop->itemType).variants.at(shop->itemID);
        ShowName(*name, shop->itemType, shop->itemID);
        price->SetText(FormatGrouped(offer.price) + " TL");
    }
};

Ref<T_Shop> AddPurchaseWindow(const Garage& garage, View<> page) {
    Object& office = garage.hub->Owner();
    const Ref<T_Shop> shop = office.Add<T_Shop>();
    shop->vehicleselect = garage.showroom;
    shop->boxSound = office.AddChild("Box sound")->Add<AudioSource>();
    shop->boxSound->clip = Clip("shop_fit");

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

void AddStool(const Garage& garage, Ref<Arac_Denetleyici> rules, View<Button> tile, PartPanel& panel) {
    const auto outfit = panel.Owner().Get<T_KarakterElbise_Selection>();
    outfit->arac_Denetleyici = rules;
    outfit->solvarCam = garage.hub->orbit;
    outfit->arabaPos = garage.hub->orbit->target;
    outfit->SandalyePos = Object::Create("Stool's place");
    outfit->camPos = outfit->SandalyePos->AddChild("Driver's chest", kUp * 0.62f);
    tile.OnClick([outfit] { SeatDriver(*outfit); });
    panel.Closed.Subscribe(outfit.Get(), &T_KarakterElbise_Selection::ArabayDon);
}

View<Button> AddOption(View<> list, PartPanel& panel, int id) {
    const Ref<PartSelector> selector = panel.selector;
    const PartOffer& offer = RangeOf(selector->type).variants[id];
    const View<Button> row =
        AddView<Button>(list, "", {0, kRowHeight})
            .Calls("Select", selector, InfoOf(selector->type).groups ? &PartSelector::Select : &PartSelector::StepTo,
                   id);
    AddFace(row, kRaised, kControlRadius);
    const Ref<Text> name = AddLabel(row, offer.name).Cover({16, 0, 128, 0});
    WhenOpened(list, [name, id, type = selector->type] {
        const Ref<Yeni_Modifiye> car = OnShownCar<Yeni_Modifiye>();
        name->Owner().Parent()->SetActive(car && id < VariantsOf(*car, type).Count());
        ShowName(*name, type, id);
    });
    const View<StackLayout> lock =
        AddRow(row, kRowHeight).Width(120).At(kMiddleRight, {-12, 0}).Named(fmt::format("Lock({})", id));
    lock->spacing = 4;
    const View<Text> price = AddLabel(lock, "", kCaption, kAccent).Flex();
    price->alignment = kMiddleRight;
    AddLabel(lock, "", kCaption, kAccent).Width(24)->SetText("TL");
    AddIcon(lock, offer.price ? "lock" : "lock_open", 20, kMuted);
    selector->tShop->offers[selector->type].push_back({offer.price, lock, price});
    panel.highlights.push_back(AddHighlight(row).Hidden());
    return row;
}

Ref<PartPanel> AddPartPanel(View<> page, const Shelf& shelf, Ref<T_Shop> shop, Arac_Denetleyici& rules) {
    const PartRange& range = RangeOf(shelf.type);
    const View<> root = AddSidePanel(page, range.title).Hidden();
    const Ref<PartPanel> panel = root.Owner().Add<PartPanel>();
    const Ref<PartSelector> selector = panel->selector = shelf.addSelector(root.Owner());
    selector->tShop = shop;

    const int count = static_cast<int>(range.variants.size());
    const auto list = AddScrollList(root);
    list.content->spacing = 6;
    panel->list = list.view.Height(std::min(count * (kRowHeight + 6) - 6, kListHeight - kTouch - kGap));
    for (int id = 0; id < count; ++id) {
        const View<Button> option = AddOption(list.content, *panel, id);
        if (shelf.options) (rules.*shelf.options).push_back(option);
    }

    const View<> row = AddRow(root);
    selector->backButton = AddButton(row, "Parts", "arrow_back").Flex().Named("backButton");
    if (!InfoOf(shelf.type).groups) {
        AddIconButton(row, "expand_less").Calls("Prev", selector, &PartSelector::Prev);
        AddIconButton(row, "expand_more").Calls("Next", selector, &PartSelector::Next);
    }
    panel->Closed.Subscribe(selector.Get(), [selector, shop] {
        selector->Revert();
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
    AddLidButtons(garage, overview);
    AddCabinCameras(*hub);
    const Ref<T_Shop> shop = AddPurchaseWindow(garage, page);
    const auto showOverview = [hub, overview = Ref<Object>(overview)] {
        hub->SetFalse();
        hub->SetTrue(overview);
    };
    WhenOpened(page, showOverview);

    for (const Shelf& shelf : Shelves()) {
        const Ref<PartPanel> panel = AddPartPanel(page, shelf, shop, *rules);
        hub->kapanacaklar.push_back(&panel->Owner());
        panel->selector->backButton->onClick.Subscribe(panel.Get(), [garage, showOverview] {
            showOverview();
            ShowCarFrom(garage, kWholeCar);
        });
        const View<Button> tile = AddTile(tiles.content, RangeOf(shelf.type).title, shelf.icon, {100, 88});
        tile.Named(std::string(InfoOf(shelf.type).name)).OnClick([=, overview = Ref<Object>(overview)] {
            hub->ToggleObject(overview);
            hub->SetTrue(&panel->Owner());
            if (shelf.type != ItemType::KarakterElbise) LookAtPart(*hub, shelf.type, shelf.closeUp);
        });
        if (shelf.type == ItemType::KarakterElbise) AddStool(garage, rules, tile, *panel);
        if (!shelf.flag.empty()) rules->buttons[shelf.flag] = tile;
        garage.showroom->CarShown.Subscribe(panel.Get(), [tile = Ref<Object>(tile), type = shelf.type](Object& car) {
            tile->SetActive(VariantsOf(*car.Get<Yeni_Modifiye>(), type).Count() > 1);
        });
    }
}

}  // namespace content
