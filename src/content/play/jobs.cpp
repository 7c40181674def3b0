/*
 * Sets up the taxi fares and the deliveries of a map: markers on the ground, panels with offers
 * and reports, and the job components that tie them together. Taxi stops form a ring in which
 * finishing one fare leads to the next, while the depot offers loads for two yards. Both kinds add
 * their places to the navigator's one list and later refer to them by position, so the order of
 * building matters. Accepting a job also brings up a rewarded ad.
 */
#include "content/figures/figure.h"
#include "content/figures/moves.h"
#include "content/maps/maps.h"
#include "content/play/job_markers.h"
#include "content/play/play.h"
#include "content/screens/buttons.h"
#include "content/shell/ad_screens.h"
#include "content/vehicles/cargo.h"
#include "garage/wallet/wallet.h"
#include "platform/kits/route_navigator.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "shell/ad_offers.h"
#include "world/driver/interaction_zone.h"
#include "world/jobs/delivery_job.h"
#include "world/jobs/taxi_job.h"
#include "world/play/online_play.h"
#include "world/play/play_scene.h"

namespace content {
namespace {

using namespace theme;

constexpr Color kTaxi = Color::Hex(0xFFC91E), kDepot = Color::Hex(0x4FB8FF);

/// On a trigger: hides a panel when the player's vehicle leaves and, if asked, shows it while the vehicle is inside.
class Visit : public Component {
public:
    Visit(Ref<Object> panel, bool shows) : panel(panel), shows(shows) {}

private:
    void OnTriggerStay(Collider& other) override {
        // Contact is reported again and again while the vehicle stays, so the time of the last
        // report is enough to tell whether it is still there.
        if (OwnVehicleOf(other)) seenAt = Time().now;
    }
    void Update() override {
        // Physics steps and frames do not coincide, so a frame without a report does not mean that
        // the vehicle left; it counts as gone after 0.2 seconds. The initial -1 makes it start
        // outside.
        const bool inside = Time().now - seenAt < 0.2;
        // Acts on a change only, so a panel closed by its button is not reopened while the vehicle
        // stands still. With shows false, entering does nothing and leaving hides the panel.
        if (std::exchange(wasInside, inside) != inside && (shows || !inside)) panel->SetActive(inside);
    }
    // A switched-off marker gets no further Update to notice the departure, so the panel is closed
    // here. Resetting wasInside also makes the next visit count as an arrival.
    void OnDisable() override {
        if (std::exchange(wasInside, false) && panel) panel->SetActive(false);
    }

    const Ref<Object> panel;
    const bool shows;
    double seenAt = -1;
    bool wasInside = false;
};

void ShowAd() { VexmoAdsScript::reklamInstance->ShowRewardedAd(); }

std::function<void()> Hides(Ref<Object> object) {
    return [object] { object->SetActive(false); };
}

View<Button> AddMainButton(View<> parent, std::string_view text, std::string_view icon) {
    return WithHotkey(AddButton(parent, text, icon, Look::Primary).Flex(), Key::Enter, PadControl::DpadDown);
}

Ref<Object> AddPassengers(Pose place, int outfit) {
    const Ref<Object> people = Object::Create("Passengers", place);
    // The two stand half a unit to either side of the given place.
    for (int person = 0; person < 2; ++person) {
        const Figure figure =
            BuildFigure(*people->AddChild("Passenger", kRight * (person - 0.5f)), The<Moves>().walker);
        const int count = static_cast<int>(figure.outfits.size());
        // Exactly one outfit stays on, and neighbours take successive ones: with four outfits,
        // number 3 dresses the pair in 3 and 0.
        for (int id = 0; id < count; ++id) figure.outfits[id]->SetActive(id == (outfit + person) % count);
        // Doubling gives each pair its own two hats, 0 and 1 at the first stop, 2 and 3 at the
        // second, until the list wraps round. There must be at least one hat.
        figure.hats[(2 * outfit + person) % figure.hats.size()]->SetActive(true);
    }
    return people;
}

/// A player on foot is offered a seat at the stop.
void AddBench(Pose place, View<Button> sit) {
    Object& zone = *Object::Create("Waiting place", place);
    zone.SetLayer(Layer::Zone);
    zone.Add<SphereCollider>(3.f)->isTrigger = true;
    // All benches are given the same button, since a player can sit at only one of them at a time.
    zone.Add<Karakter_Denetleyici>()->interactionButton = sit;
}

struct TaxiPanels {
    View<> offer, arrival;
    View<Button> accept, refuse, finish;
};

TaxiPanels AddTaxiPanels(View<> hud) {
    const View<> offer = AddJobPanel(hud, "Taxi offer", "Passengers are waiting"),
                 arrival = AddJobPanel(hud, "Taxi arrival", "You have arrived");
    AddParagraph(offer, "Take them across town for 2,500 TL?");
    const View<> answers = AddRow(offer);
    // Created before the accepting button so that it comes first in the row.
    const auto refuse = AddButton(answers, "Not now").Flex().Named("gorevReddet_Button").OnClick(Hides(offer));
    return {offer, arrival, AddMainButton(answers, "Accept", "local_taxi").Named("taksiGorev_KabulButton"), refuse,
            AddMainButton(AddRow(arrival), "Take the fare", "payments").Named("taksiGorev_BitirButton")};
}

/// A fare's box, and the navigator's number for its pick-up; the drop-off's is the next.
struct Stop {
    Ref<Gorev_Box> box;
    int pickUp = 0;
};

/// The navigator learns both ends of the fare after whatever it knows already.
int AddFareEnds(RouteNavigator& navigator, const TaxiFare& fare) {
    // The size before the insertion is the number that the pick-up is about to get. With two yards
    // already listed, the first fare takes 2 and 3 and the second 4 and 5.
    const int pickUp = static_cast<int>(navigator.destinations.size());
    navigator.destinations.insert(navigator.destinations.end(), {fare.pickUp.position, fare.dropOff.position});
    return pickUp;
}

Stop AddStop(const Play& play, const TaxiPanels& panels, int index) {
    const TaxiFare& fare = play.map.fares[index];
    const JobMarker stop = AddJobMarker("Taxi stop", fare.pickUp.position, 4.5f, kTaxi, "local_taxi");
    const JobMarker end = AddJobMarker("Taxi destination", fare.dropOff.position, 5.5f, kGood, "flag");
    // Leaving the stop withdraws the offer, but arriving does not show it; that is left to the
    // stop's own component. The destination below has its panel both shown and hidden by the
    // visit.
    stop.root->Add<Visit>(panels.offer, false);
    end.root->Add<Visit>(panels.arrival, true);

    const Ref<Gorev_Box> box = stop.root->Add<Gorev_Box>();
    box->t_Money = play.wallet;
    box->Accepted.Subscribe(box.Get(), ShowAd);
    box->sceneManager = play.demo->sceneManager;
    box->TaksiGorev_UIPanel = {panels.offer};
    // One set of panels and buttons serves all the stops, so a tap concerns whichever stop is in
    // play.
    box->taksiGorev_KabulButton = panels.accept;
    box->gorevReddet_Button = panels.refuse;
    box->taksiGorev_BitirButton = panels.finish;
    box->TaksiGorev_TargetKonum = end.root;
    box->duraktakiInsanlar = AddPassengers(fare.waiting, index);
    end.root->SetActive(false);
    // Only the first stop and its passengers are visible at the start; the later ones wait for
    // their turn in the chain.
    SetActive({stop.root, box->duraktakiInsanlar}, index == 0);
    return {box, AddFareEnds(*play.navigator, fare)};
}

/// Offered at a bench. It sits down as the walking page's own button of this scene does, so that the stand-up
/// button shows after.
View<Button> AddSeatButton(const Play& play) {
    return AddButton(play.hud, "Take a seat", "chair")
        .At(kBottomCenter, {0, 120})
        .Named("interactionButton")
        .Hidden()
        .OnClick([operation = play.names.sit] {
            // The other button is found at the moment of the tap, so its page may be built after
            // this one.
            FindObject("Pastimes")->Find(operation)->Get<Button>()->onClick.SafeInvoke();
        });
}

/// The stops open one after another, and the first again after the last.
void AddTaxiChain(const Play& play) {
    const TaxiPanels panels = AddTaxiPanels(play.hud);
    const View<Button> sit = AddSeatButton(play);
    const int count = static_cast<int>(play.map.fares.size());
    std::vector<Stop> stops;
    // All stops are made before any are linked: the last one needs the first, and the references
    // taken below would dangle if the vector still grew.
    for (int index = 0; index < count; ++index) stops.push_back(AddStop(play, panels, index));

    for (int index = 0; index < count; ++index) {
        // With three stops the one after number 2 is number 0, and a lone stop follows itself.
        const Stop &stop = stops[index], &next = stops[(index + 1) % count];
        const Ref<RouteNavigator> navigator = play.navigator;
        AddBench(play.map.fares[index].waiting, sit);
        stop.box->biSonrakiGorev = &next.box->Owner();
        // The drop-off comes right after the pick-up in the navigator's list, hence the 1.
        stop.box->Accepted.Subscribe(navigator.Get(),
                                     [=, dropOff = stop.pickUp + 1] { navigator->ShowRoute(dropOff); });
        // The next stop is captured as a copy because the vector is gone once this function
        // returns, long before a fare is finished.
        stop.box->Finished.Subscribe(navigator.Get(), [=, following = next, wallet = play.wallet] {
            wallet->PlayAudio(0);
            following.box->duraktakiInsanlar->SetActive(true);
            navigator->ShowRoute(following.pickUp);
        });
    }
}

/// Only a vehicle that can carry a cargo is told of one, or gets a button to accept it.
View<> AddDeliveryOffer(View<> hud, Ref<TirGorev> depot, int job) {
    const View<> panel = AddJobPanel(hud, job == 0 ? "KabulButton" : "YeniGorevPaneli",
                                     job == 0 ? "Delivery: 5,000 TL" : "Another delivery: 5,000 TL");
    AddLabel(panel, "For vans, trucks and tractors.", kCaption, kMuted);
    // Every label starts hidden and goes into the depot's list for one kind of vehicle. The first
    // offer is built before the second, so its label precedes the other's in each list.
    for (const auto& [texts, text] : {std::pair{&depot->kamyonGorev, "There is a full load for your truck."},
                                      {&depot->tractorGorev, "There is a load for your tractor."},
                                      {&depot->uzunTirGorev, "There is a long load. Mind the corners!"},
                                      {&depot->transitGorev, "There is a load for your flatbed."},
                                      {&depot->kapaliTransitGorev, "There is a load for your van's roof."}})
        texts->push_back(AddLabel(panel, text).Hidden());

    const View<> row = AddRow(panel);
    // The three lists match cargo numbers 0, 1 and 2, which name the button and are passed on when
    // it is tapped.
    for (int cargo = 0; auto* choice : {&depot->arka1, &depot->arka2, &depot->arka3}) {
        const auto button = AddMainButton(row, kCargoNames[cargo], "local_shipping").Hidden();
        choice->push_back(job == 0 ? button.Calls("kabulEt", depot, &TirGorev::kabulEt, cargo)
                                   : button.Calls("YeniGorevKabulEt", depot, &TirGorev::YeniGorevKabulEt, cargo));
        ++cargo;
    }
    // Only the first offer has a way to ask for another: it calls for the second and closes
    // itself.
    if (job == 0)
        AddButton(row, "Another").Width(140).Calls("YeniGorevAl", depot, &TirGorev::YeniGorevAl).OnClick(Hides(panel));
    return panel;
}

template <class Finish>
void AddYard(const Play& play, Ref<TirGorev> depot, int job, Ref<Object> report) {
    const JobMarker yard = AddJobMarker("Delivery yard", play.map.dropOffs[job].position, 8, kGood, "flag");
    const Ref<Finish> finish = yard.root->Add<Finish>();
    finish->tir_Gorev = depot;
    finish->bittiPanel = report;
    // The job component gets the three parts that make a yard visible and able to react, in the
    // slot of its own job.
    depot->destinations[job] = {yard.glow, yard.zone, yard.decorations};
    // The parts are switched off one by one and the root stays active, so the finishing component
    // on it remains in place for the depot to use.
    yard.glow->SetEnabled(false);
    yard.zone->SetEnabled(false);
    yard.decorations->SetActive(false);
    play.navigator->destinations.push_back(yard.root->Position());
}

// Two yards are built, so the map has to list at least two drop-offs.
void AddDeliveries(const Play& play) {
    const JobMarker marker = AddJobMarker("Depot", play.map.depot.position, 8, kDepot, "local_shipping");
    const Ref<TirGorev> depot = marker.root->Add<TirGorev>();
    depot->SceneManager = play.demo->sceneManager;
    // Set only for online play; offline the field keeps its initial value.
    if (!play.offline) depot->solvar_NimbraDemo = play.demo->Owner().Get<Solvar_NimbraDemo>();
    depot->demoHelper = play.navigator;
    depot->t_money = play.wallet;
    depot->Accepted.Subscribe(depot.Get(), ShowAd);
    depot->KabulButton = AddDeliveryOffer(play.hud, depot, 0);
    // Must follow the first offer, because the labels and buttons of both go into the same lists
    // in order.
    depot->YeniGorevPaneli = AddDeliveryOffer(play.hud, depot, 1);
    // Driving away from the depot closes the second offer; this component never opens it.
    marker.root->Add<Visit>(depot->YeniGorevPaneli, false);
    // A delivery belongs to the vehicle that accepted it, so it is dropped when the player gets
    // another.
    play.demo->VehicleFound.Subscribe(depot.Get(), &TirGorev::Abandon);

    const View<> report = AddJobPanel(play.hud, "bittiPanel", "Delivered: +5,000 TL");
    AddMainButton(AddRow(report), "Thanks", "check").Named("Thanks").OnClick(Hides(report));
    AddYard<Tir_Gorev_Bitis>(play, depot, 0, report);
    AddYard<Tir_YeniGorev_Bitis>(play, depot, 1, report);
}

}  // namespace

void AddJobs(const Play& play) {
    AddAds();
    // The delivery job routes to the navigator's first two destinations, so its yards go in before the fares.
    if (!play.map.dropOffs.empty()) AddDeliveries(play);
    AddTaxiChain(play);
}

}  // namespace content
