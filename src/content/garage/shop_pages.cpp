#include "content/garage/shop_pages.h"

#include "content/garage/paint_pages.h"
#include "content/garage/part_camera.h"
#include "content/parts/part_range.h"
#include "content/screens/lists.h"
#include "content/sounds/sounds.h"
#include "garage/hub/hub.h"
#include "garage/parts/variants.h"
#include "garage/shop/menu_rules.h"
#include "garage/shop/selectors.h"
#include "garage/shop/shop.h"
#include "garage/showroom/showroom.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/input_field.h"

namespace content {
namespace {

using namespace theme;
using enum ItemType;

constexpr Vec2 kTileSize{150, 76};

struct Department {
    ItemType type;
    std::string_view icon;
    std::string_view rule = {};  ///< its flag among the menu's rules; with none, every car has it
};

constexpr Department kDepartments[] = {
    {Ring, "motion_photos_on"},
    {Spoiler, "air", "spoiler"},
    {FrontBumper, "call_to_action"},
    {RearBumper, "video_label"},
    {FrontKaput, "directions_car", "kaput"},
    {FrontPanjur, "view_week", "frontPanjur"},
    {far, "highlight", "farlar"},
    {Roof, "luggage", "roof"},
    {Egzoz, "local_fire_department", "egzoz"},
    {Ayna, "flip", "ayna"},
    {Karlik, "beenhere", "karlık"},
    {yanCam, "blinds", "yanCam"},
    {önAnten, "settings_input_antenna", "onAnten"},
    {arkaAnten, "cell_tower", "arkaAnten"},
    {Koltuk, "airline_seat_recline_extra", "koltuk"},
    {Steer, "donut_small", "steer"},
    {Vites, "golf_course", "ic_modif"},
    {Gogus, "dashboard", "ic_modif"},
    {Saat, "speed", "icDizayn"},
    {Saat1, "av_timer", "icDizayn"},
    {Saat2, "timer", "icDizayn"},
    {Teyip, "radio", "teyip"},
    {IcHoparlor, "speaker", "icDizayn"},
    {ArkaHoparlor, "speaker_group", "arkaHoparlor"},
    {paspas, "layers", "paspas"},
    {şapka, "school", "şapka"},
    {KarakterElbise, "checkroom"},
};
static_assert(std::size(kDepartments) == kParts.size());

struct Shop {
    Garage garage;
    View<> page;
    Ref<T_Shop> till;
    Ref<Arac_Denetleyici> rules;
    Ref<Object> directory;  ///< the panel of all kinds of part
    Ref<Text> offerName, offerPrice;
};

/// Takes the right of the page, from under the top bar to the bottom.
View<StackLayout> AddTallPanel(View<> page, std::string_view name) {
    const View<StackLayout> panel = AddPanel(page, name, kSidePanelWidth, 1);
    panel.GetRect().SetAnchors(kBottomRight, kTopRight);
    panel.GetRect().SetMargins({-kSidePanelWidth - kMargin, 96, kMargin, kMargin});
    return panel;
}

/// A low bar under the car.
void AddPurchaseWindow(Shop& shop) {
    const View<> window = AddPanel(shop.page, "shopWindow", 560).At(kBottomCenter, {kNotePlace.x, kMargin}).Hidden();
    const View<> row = AddRow(window);
    shop.offerName = AddLabel(row, "", kAction).Flex();
    shop.offerPrice = AddChip(row, "", "payments").label.Named("offerPrice");
    AddButton(row, "Buy", "shopping_cart", Look::Primary).Width(170).Calls("BuyItem", shop.till, &T_Shop::BuyItem);
    shop.till->shopWindow = window;
}

/// Tries a variant on. What costs nothing needs no confirming.
void Choose(PartSelector& selector, int id) {
    selector.Select(id);
    if (RangeOf(selector.type).variants[id].price == 0 && selector.tShop->shopWindow->ActiveSelf())
        selector.tShop->BuyItem();
}

void AddVariantCard(const Shop& shop, View<> list, Ref<PartSelector> selector, int id) {
    const ItemType type = selector->type;
    const PartOffer& offer = RangeOf(type).variants[id];
    const View<Button> card = AddView<Button>(list, fmt::format("Select({})", id), {0, kTouch});
    AddFace(card, kRaised, kControlRadius);
    card.OnClick([selector, id] { Choose(*selector, id); });
    AddLabel(card, offer.name).Cover({16, 0, 116, 0});

    const View<StackLayout> lock = AddRow(card).Width(96).At(kMiddleRight, {-10, 0});
    lock->spacing = 6;
    AddIcon(lock, "lock", 20, kAccent);
    const View<Text> price = AddLabel(lock, "", kCaption, kAccent).Flex();
    T_Shop::Shelf& shelf = shop.till->shelves[type];
    shelf.prices.push_back(offer.price);
    shelf.priceTexts.push_back(price);
    shelf.locks.push_back(offer.price > 0 ? &lock.Owner() : nullptr);
    lock.Hidden();
    shop.rules->options[type].push_back(card);

    const Ref<Object> worn = AddIcon(card, "check_circle", 26, kGood).At(kMiddleRight, {-16, 0});
    const Ref<Object> chosen = AddHighlight(card);
    const auto mark = [=, till = shop.till] {
        worn->SetActive(StoredVariant(till->carID, type) == id);
        chosen->SetActive(selector->Id == id);
    };
    selector->Changed.Subscribe(selector.Get(), mark);
    shop.till->Bought.Subscribe(selector.Get(), mark);
}

void ShowDirectory(const Shop& shop) {
    if (shop.directory->ActiveSelf()) return;
    shop.page.Owner().Find("KarakterElbise panel")->Get<T_KarakterElbise_Selection>()->ArabayDon();
    shop.garage.hub->SetFalse();
    shop.garage.hub->SetTrue(shop.directory);
    LookAtWholeCar(shop.garage);
}

void AddPanelHead(const Shop& shop, View<> panel, Ref<PartSelector> selector) {
    const View<> head = AddRow(panel);
    AddIconButton(head, "apps").Named("backButton").OnClick([shop] { ShowDirectory(shop); });
    AddLabel(head, RangeOf(selector->type).title, kAction).Flex();
    AddIconButton(head, "expand_less", Look::Secondary, 48).Calls("Prev", selector, &PartSelector::Prev);
    AddIconButton(head, "expand_more", Look::Secondary, 48).Calls("Next", selector, &PartSelector::Next);
}

Ref<PartSelector> AddSelectorPanel(const Shop& shop, ItemType type) {
    const View<> panel = AddTallPanel(shop.page, fmt::format("{} panel", InfoOf(type).name)).Hidden();
    const Ref<PartSelector> selector = AddSelector(panel.Owner(), type);
    selector->tShop = shop.till;
    selector->Changed.Subscribe(selector.Get(), [shop, selector] {
        const std::vector<PartOffer>& offers = RangeOf(selector->type).variants;
        if (selector->Id < 0 || selector->Id >= std::ssize(offers)) return;
        shop.offerName->SetSource(offers[selector->Id].name);
        shop.offerPrice->SetText(std::to_string(offers[selector->Id].price));
    });
    AddPanelHead(shop, panel, selector);
    const auto list = AddScrollList(panel);
    list.view.Flex();
    list.content->spacing = 8;
    for (int id = 0; id < std::ssize(RangeOf(type).variants); ++id) AddVariantCard(shop, list.content, selector, id);
    shop.garage.hub->kapanacaklar.push_back(panel);
    return selector;
}

void AddDepartment(const Shop& shop, View<> grid, const Department& department) {
    const ItemType type = department.type;
    const Ref<PartSelector> selector = AddSelectorPanel(shop, type);
    const auto outfit = selector->Owner().Get<T_KarakterElbise_Selection>();
    if (outfit) AddFittingCorner(shop.garage, *outfit);
    const View<Button> tile = AddTile(grid, RangeOf(type).title, department.icon, kTileSize);
    tile.Named(fmt::format("Open({})", InfoOf(type).name)).OnClick([shop, selector, outfit] {
        shop.directory->SetActive(false);
        shop.garage.hub->SetTrue(&selector->Owner());
        outfit ? LookAtDriver(shop.garage, *outfit) : LookAtPart(shop.garage, selector->type);
    });
    if (!department.rule.empty()) shop.rules->buttons[department.rule].push_back(tile);
    shop.garage.showroom->CarShown.Subscribe(
        selector.Get(), [tile, type](Object&) { tile.Owner().SetActive(VariantsOnShow(type)->Count() > 0); });
}

}  // namespace

Ref<Arac_Denetleyici> AddShopPages(const Garage& garage) {
    AddDetailCameras(garage);
    Object& office = *Object::Create("Parts shop");
    Shop shop{garage, AddCategory(garage, "Parts", "build"), office.Add<T_Shop>(), office.Add<Arac_Denetleyici>()};
    shop.till->vehicleselect = garage.showroom;
    shop.till->boxSound = office.Add<AudioSource>(AudioSettings{.clip = Clip("shop_fit")});
    AddPurchaseWindow(shop);

    const View<> directory = AddTallPanel(shop.page, "Directory");
    shop.directory = directory;
    AddHeading(directory, "Parts");
    const auto grid = AddScrollGrid(directory, kTileSize);
    grid.view.Flex();
    for (const Department& department : kDepartments) AddDepartment(shop, grid.content, department);
    BeforeEachCategory(garage, [shop] { ShowDirectory(shop); });
    return shop.rules;
}

void ApplyMenuRules(const Garage& garage, Ref<Arac_Denetleyici> rules) {
    const Main& hub = *garage.hub;
    rules->buttons["oncamBrelon"] = {hub.oncamInput, hub.oncamSave};
    rules->buttons["arkaCamBrelon"] = {hub.arkacamInput, hub.arkacamSave};
    rules->buttons["modifiyeButton"] = {garage.showroom->customizeMenu->Find("Parts")->Get<Button>()};
    rules->skinModifiye_Button = garage.showroom->customizeMenu->Find("Skin");
    garage.showroom->CarShown.Subscribe(rules.Get(), [rules](Object&) {
        rules->UpdateCar_ID();
        rules->InvokeUpdate();
    });
}

}  // namespace content
