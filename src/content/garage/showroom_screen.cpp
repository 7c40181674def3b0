/*
 * Builds the showroom screen: a scrolling strip of car cards along the bottom, an info card with
 * figures and the drive, customise or buy buttons, a loading chip and a dialog for too little
 * money. The helpers hand some widgets to VehicleSelect and keep others in a ShowroomView attached
 * to the main menu. Afterwards a card click calls NextCar with its car's id, and ShowroomView
 * polls the selection in LateUpdate and refreshes the cards and figures when it differs. Cards,
 * the showroom's lists and the catalogue must share one index, the car's id.
 */
#include "content/garage/garage.h"
#include "content/screens/buttons.h"
#include "content/screens/fields.h"
#include "content/screens/lists.h"
#include "content/vehicles/icon.h"
#include "garage/hub/hub.h"
#include "garage/showroom/showroom.h"
#include "garage/wallet/wallet.h"
#include "platform/core/number_format.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/ui/slider.h"
#include "shell/main_menu.h"
#include "world/props/wheel_scale.h"

namespace content {
namespace {

using namespace theme;

constexpr Vec2 kCardSize{164, 124};
constexpr Vec2 kWheelSizes{0.92f, 1.12f};  ///< the showroom's look only: the wheels under them stay as they are

// Takes the highest product of x and y among the curve's own points, without looking between them,
// then scales it. Points (0.5, 1) and (1, 0.8) give 0.5 and 0.8, so 0.8 is used; an empty curve
// gives 0.
float Horsepower(const EngineSpec& engine) {
    float best = 0;
    for (Vec2 point : engine.curve) best = std::max(best, point.x * point.y);
    return best * engine.torque * engine.redline * (engine.turbo ? 1.3f : 1) / 7023;
}

/// Keeps the strip and the card in step with the showroom.
class ShowroomView : public Component {
public:
    struct Card {
        Ref<UiRect> rect;
        Ref<Object> highlight, price, owned;
    };

    Ref<VehicleSelect> showroom;
    Ref<ScrollView> strip;
    // Indexed by car id, so the cards must be added in catalogue order.
    std::vector<Card> cards;
    Ref<Text> name, power, weight, drive;
    Ref<Slider> wheelSize;  ///< which the car finds by its tag, if it is of the kind that it sizes

private:
    void LateUpdate() override {
        wheelSize->interactable = Solvar_SceneManager::Instance()->OnPlayerVehicle<wheel_scla>() != nullptr;
        // Back to 1, the slider's starting value, so a size chosen for one car does not linger
        // while a car without the component is out.
        if (!wheelSize->interactable) wheelSize->SetValue(1);
        // The second half catches a change of the Lock column while the same car stays selected;
        // the id alone would miss it.
        const std::pair state{showroom->ID, showroom->Lock->ActiveSelf()};
        // Stores the new state and compares the old one in a single step, so the work below runs
        // once per change and not on each frame. Ownership badges are therefore reread only when
        // this pair changes.
        if (std::exchange(shown, state) == state) return;
        for (int id = 0; id < std::ssize(cards); ++id) {
            cards[id].highlight->SetActive(id == showroom->ID);
            cards[id].price->SetActive(!OwnsCar(id));
            cards[id].owned->SetActive(OwnsCar(id));
        }
        // The badges just switched can move things, so layouts settle before the strip scrolls to
        // the card's rectangle.
        SettleLayouts();
        strip->ScrollIntoView(*cards[showroom->ID].rect);
        Describe(Catalogue()[showroom->ID]);
    }

    void Describe(const VehicleSpec& spec) {
        // Indexed by the numeric value of spec.drive, so the order here must follow that enum.
        constexpr const char* kDrives[] = {"Front", "Rear", "All wheels"};
        name->SetText(DisplayName(spec));
        power->SetText(fmt::format("{:.0f} hp", Horsepower(spec.engine)));
        weight->SetText(FormatGrouped(std::lround(spec.mass)) + " kg");
        drive->SetSource(kDrives[static_cast<int>(spec.drive)]);
    }

    // No car has the id -1, so the first update with a valid selection fills the cards and
    // figures.
    std::pair<int, bool> shown{-1, false};
};

ShowroomView::Card AddCard(View<> strip, const Garage& garage, const VehicleSpec& spec) {
    const View<Button> card = AddView<Button>(strip, "", kCardSize)
                                  .Calls("NextCar", garage.showroom, &VehicleSelect::NextCar, spec.id)
                                  .OnClick([hub = garage.hub] { hub->guncelle(); });
    AddFace(card, kRaised, kControlRadius);
    AddView<Image>(card, "Icon", {136, 68}).At(kTopCenter, {0, -4})->sprite = VehicleIcon(spec.id);
    const auto line = [&](const std::string& text, float y, Color color) {
        const View<Text> label =
            AddLabel(card, text, kCaption, color).Size(kCardSize.x - 12, 22).At(kBottomCenter, {0, y});
        label->alignment = kCenter;
        return label;
    };
    // The price and the "Owned" label sit at the same height, 7, because LateUpdate shows just one
    // of them at a time.
    line("", 29, kInk)->SetText(DisplayName(spec));
    return {&card.GetRect(), AddHighlight(card), line(FormatGrouped(spec.price) + " $", 7, kAccent),
            line("Owned", 7, kGood)};
}

void AddStrip(const Garage& garage, ShowroomView& view) {
    const auto list = AddScrollList(garage.mainMenu, Direction::Row);
    list.view.Height(kCardSize.y).At(kBottomCenter).GetRect().SetAnchors(kBottomLeft, kBottomRight);
    // Anchored to the bottom edge, the strip runs from 16 to 124 + 16 = 140 above it, which leaves
    // exactly one card's height.
    list.view.GetRect().SetMargins({kMargin, -kCardSize.y - 16, kMargin, 16});
    view.strip = list.view;
    garage.showroom->selectButtons = list.view.Named("selectButtons");
    // One pass appends to the three showroom lists and to the cards, which keeps their indices
    // equal. Nothing is cleared first, so a second call would duplicate the cars.
    for (const VehicleSpec& spec : Catalogue()) {
        garage.showroom->vehicles.push_back(spec.Address());
        garage.showroom->Values.push_back(spec.price);
        garage.showroom->carIcon.push_back(VehicleIcon(spec.id));
        view.cards.push_back(AddCard(list.content, garage, spec));
    }
}

View<Text> AddFigure(View<> panel, std::string_view caption, std::string_view icon) {
    const View<> row = AddRow(panel, 24);
    AddIcon(row, icon, 22, kMuted);
    AddLabel(row, caption, kCaption, kMuted).Flex();
    // Starts empty and is returned for ShowroomView::Describe to fill; the flexible caption pushes
    // it to the right edge.
    const View<Text> value = AddLabel(row, "", kCaption).Width(110);
    value->alignment = kMiddleRight;
    return value;
}

void AddActions(const Garage& garage, View<> panel) {
    VehicleSelect& showroom = *garage.showroom;
    const View<> owned = AddColumn(panel).Named("Lock");
    AddButton(owned, "Drive", "play_arrow", Look::Primary)
        .Named("Drive")
        .OnClick([menu = garage.menu, showroom = garage.showroom] {
            // The car is selected before the panel for the next choice opens.
            showroom->SelectCar();
            menu->singleMulti_Panel->SetActive(true);
        });
    // Leaving the game from the customise screen would lose what is not saved, so its button goes.
    AddButton(owned, "Customise", "brush")
        .Calls("OpenCustomizeMenu", garage.showroom, &VehicleSelect::OpenCustomizeMenu)
        .OnClick(
            [showroom = garage.showroom, bar = garage.topBar] { showroom->GoToCustomize(bar.Owner().Find("Exit")); });
    // ShowroomView reads this column's active state in LateUpdate, so it has to be set before the
    // first update.
    showroom.Lock = owned;

    const View<> forSale = AddColumn(panel).Named("Buy");
    const View<Text> price = AddLabel(forSale, "", kTitle, kAccent).Height(40).Named("vehiclePriceText");
    price->alignment = kCenter;
    showroom.vehiclePriceText = price;
    AddButton(forSale, "Buy", "shopping_cart", Look::Primary).Calls("BuyCar", garage.showroom, &VehicleSelect::BuyCar);
    showroom.Buy = forSale;
}

void AddInfoCard(const Garage& garage, ShowroomView& view) {
    const View<> panel = AddPanel(garage.mainMenu, "Car", 300).At(kTopLeft, {kMargin, -96});
    const View<> title = AddRow(panel, 44);
    view.name = AddLabel(title, "", {28, FontWeight::Black, true}).Flex().Named("Car name");
    garage.showroom->iconImage = AddView<Image>(title, "iconImage", {72, 36});
    view.power = AddFigure(panel, "Power", "speed");
    view.weight = AddFigure(panel, "Weight", "fitness_center");
    view.drive = AddFigure(panel, "Driven by", "settings");
    view.wheelSize = AddSliderRow(panel, "Wheel size", kWheelSizes.x, kWheelSizes.y, 1).slider.Named("Wheel size");
    // The tag is the link between slider and car, so its exact spelling matters.
    view.wheelSize->Owner().tag = "wheel_Scale";
    AddActions(garage, panel);
}

}  // namespace

void AddShowroomScreen(const Garage& garage) {
    ShowroomView& view = *garage.mainMenu.Owner().Add<ShowroomView>();
    view.showroom = garage.showroom;
    garage.showroom->mainMenu = garage.mainMenu;
    AddStrip(garage, view);
    AddInfoCard(garage, view);
    garage.showroom->loadingScreen =
        AddChip(garage.canvas, "Loading…", "hourglass_empty").root.At(kCenter).Named("loadingScreen");

    const Dialog offer = AddClosableDialog(garage.canvas, "Shop", "Not enough money");
    AddParagraph(offer.body, "Taxi fares and deliveries pay well, and every second on the road earns a little too.");
    // The showroom and the wallet share one dialog, so either can open it.
    garage.showroom->Shop = garage.wallet->showOfferWindow = offer.root;
}

}  // namespace content
