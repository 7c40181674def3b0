/*
 * Builds the interface for ads and connects it to the components that run it. AddOffers is the way
 * in: it first makes one object with the script, the ad service and the ad screen, then gives the
 * script the garage's menu, wallet and showroom. After that it adds the offers, waiting dialogs
 * and consent form, whose buttons call those components. The garage must already have its menu and
 * showroom, since panels are stored in the one and buttons added to the other.
 */
#include "content/shell/ad_screens.h"

#include "content/garage/garage.h"
#include "content/screens/buttons.h"
#include "garage/showroom/showroom.h"
#include "shell/ad_offers.h"
#include "shell/main_menu.h"

namespace content {
namespace {

using namespace theme;

// The second order is that of the whole offers canvas, which also holds the ticket offers and the
// consent form.
constexpr int kAdOrder = 90, kCountdownOrder = 50;

View<> AddOwnCard(View<> cover) {
    constexpr std::pair<const char*, const char*> kFeatures[] = {
        {"build", "Build it"}, {"format_paint", "Paint it"}, {"tune", "Tune it"}, {"sports_score", "Drive it"}};
    const View<Image> card = AddBox(cover, Color::Hex(0x2C3A5C), 0).Cover().Named("Own card");
    card->bottomTint = Color::Hex(0x70606A);
    AddLabel(card, "BRELON", {130, FontWeight::Black, true}, kAccent).Size(900, 160).At(kCenter, {0, 130})->alignment =
        kCenter;
    // The four tiles stand at -345, -115, 115 and 345, centred on 0 with gaps of 24 between widths
    // of 206. Another number of tiles needs a new start: half of 230 to the left for each tile
    // beyond the first.
    for (float x = -345; const auto& [icon, text] : kFeatures) {
        const View<> tile = AddBox(card, kPanel, kPanelRadius).Size(206, 190).At(kCenter, {x, -90});
        AddIcon(tile, icon, 88, kAccent).At(kCenter, {0, 24});
        AddLabel(tile, text, {26, FontWeight::Black, true}).Size(186, 40).Dock(kBottomCenter, 18)->alignment = kCenter;
        x += 230;
    }
    return card;
}

Ref<AdScreen> AddAdScreen(Object& office) {
    const Ref<AdScreen> screen = office.Add<AdScreen>();
    // The canvas starts hidden, and the screen component gets references to the parts it has to
    // change later.
    const View<> cover = AddCanvas("Ad", kAdOrder).Hidden();
    screen->cover = cover;
    // A button as large as the canvas takes presses on the ad and passes them to Click.
    const View<Button> face = AddView<Button>(cover, "", {}).Cover().Calls("Ad", screen, &AdScreen::Click);
    // A scale of 1 keeps the full-size button from shrinking when pressed.
    face->pressedScale = 1;
    face.Owner().Add<Image>()->color = kBlack;
    screen->ownCard = AddOwnCard(cover);
    screen->picture = AddView<RawImage>(cover, "Ad picture", {});
    // The picture lies over the button, so it must let presses through for Click to be called.
    screen->picture->catchesPointer = false;

    const View<> timer = AddPage(cover, "Timer");
    screen->timer = timer;
    const View<Image> bar = AddBox(timer, kAccent, 0).Height(10).At(kBottomCenter);
    // Anchored to both bottom corners, the bar follows the width of the canvas; its fill then
    // shows progress from left to right.
    bar.GetRect().SetAnchors(kBottomLeft, kBottomRight);
    bar.GetRect().SetMargins({0, -10, 0, 0});
    bar->fill = Fill::Rightward;
    screen->progress = bar;
    const Chip time = AddChip(timer, "", "timer");
    time.root.Dock(kTopLeft);
    screen->secondsLeft = time.label.Named("Ad seconds");
    // The close button belongs to the cover and not to the timer page, so hiding that page leaves
    // it in place.
    AddIconButton(cover, "close").Dock(kTopRight).Calls("CloseAd", screen, &AdScreen::Close);
    return screen;
}

void AddConsentForm(View<> canvas, Ref<AdService> service) {
    const Dialog form = AddDialog(canvas, "Consent form", "Your ads");
    AddParagraph(form.body, "May the ad service choose ads to suit you? Rewards are the same either way.");
    const View<> answers = AddRow(form.body);
    // Both answers go to the same method and differ only in the flag. Nothing here hides the form
    // after an answer; the service receives its root.
    AddButton(answers, "No").Flex().Calls("AnswerConsent", service, &AdService::AnswerConsent, false);
    AddButton(answers, "Yes").Flex().Calls("AnswerConsent", service, &AdService::AnswerConsent, true);
    service->consentForm = form.root;
}

// `panel` and `label` are fields of the caller, filled in here. The label starts out empty, for
// the owner of those fields to write the remaining time into.
void AddCountdown(View<> canvas, std::string_view name, std::string labelName, Ref<Object>& panel, Ref<Text>& label) {
    const Dialog dialog = AddDialog(canvas, name, "Your reward is on its way");
    AddParagraph(dialog.body, "There is no ad to show just now, so a short wait will do instead.");
    panel = dialog.root;
    label = AddLabel(dialog.body, "", {84, FontWeight::Black, true}, kAccent).Named(std::move(labelName));
    label->alignment = kCenter;
}

/// Pressing it closes the dialog.
View<Button> AddWatchButton(Ref<Object> dialog, std::string_view text) {
    // The dialog needs a child named "Body" with a UiRect. The handler holds its own copy of the
    // reference, as it runs long after this function has returned.
    return AddButton(dialog->Find("Body")->Get<UiRect>(), text, "smart_display", Look::Primary).OnClick([dialog] {
        dialog->SetActive(false);
    });
}

View<Button> AddTicketOffer(View<> canvas, std::string_view name, Ref<Object>& panel) {
    const Dialog offer = AddClosableDialog(canvas, name, "No tickets left");
    AddParagraph(offer.body, "Each trip takes a ticket. A short ad earns you two more.");
    // The panel goes into the caller's field, here one of the menu's, while the button is returned
    // for the script to keep.
    panel = offer.root;
    return AddWatchButton(panel, "Watch an ad");
}

void AddPrizeOffers(const Garage& garage, Ref<VexmoAdsScript> ads) {
    // This button does two things: it closes the shop, as every watch button does with its dialog,
    // and calls the script.
    AddWatchButton(garage.showroom->Shop, "Watch an ad for 5,000 TL")
        .Calls("Reklam_ParasiVer", ads, &VexmoAdsScript::Reklam_ParasiVer);
    // A plain button, so a press calls the script without closing the panel it is on.
    AddButton(garage.showroom->Buy->Get<UiRect>(), "Free with an ad", "smart_display")
        .Calls("arabaSatinAl", ads, &VexmoAdsScript::arabaSatinAl);
}

}  // namespace

Ref<VexmoAdsScript> AddAds() {
    Object& office = *Object::Create("Ads");
    const Ref<VexmoAdsScript> ads = office.Add<VexmoAdsScript>();
    // The service has to exist before the screen can be stored in it. All three components sit on
    // the same object.
    ads->ads = office.Add<AdService>();
    ads->ads->screen = AddAdScreen(office);
    return ads;
}

void AddOffers(const Garage& garage) {
    // This comes first because everything below either fills the script's fields or calls it.
    const Ref<VexmoAdsScript> ads = AddAds();
    ads->sahne_Gecme = garage.menu;
    ads->t_Money = garage.wallet;
    ads->vehicleSelect = garage.showroom;
    AddPrizeOffers(garage, ads);

    const View<> canvas = AddCanvas("Offers", kCountdownOrder);
    // Menu and script share each ticket offer: the menu holds the panel, the script the button
    // inside it.
    ads->carReklam_Button =
        AddTicketOffer(canvas, "ReklamButton_Panel", garage.menu->ReklamButton_Panel).Named("carReklam_Button");
    ads->Single_carReklam_Button =
        AddTicketOffer(canvas, "Single_ReklamButton_Panel", garage.menu->Single_ReklamButton_Panel)
            .Named("Single_carReklam_Button");
    AddCountdown(canvas, "aracReklamPanel", "aracGeriSayim", ads->aracReklamPanel, ads->aracGeriSayim);
    AddCountdown(canvas, "carReklamPanel", "cardGeriSayim", ads->carReklamPanel, ads->cardGeriSayim);
    // The service was created by AddAds, so the form can be tied to it here.
    AddConsentForm(canvas, ads->ads);
}

}  // namespace content
