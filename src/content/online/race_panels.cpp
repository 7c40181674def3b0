#include "content/online/race_panels.h"

#include "content/online/race_world.h"
#include "content/screens/fields.h"
#include "content/screens/lists.h"
#include "online/race/online_race.h"
#include "online/race/ready_race.h"

namespace content {
namespace {

using namespace theme;

void BuildRacerRow(Object& object) {
    const View<StackLayout> row = MakeListRow(object, 56, Edges::Sides(14, 4));
    PlayerName& named = *object.Add<PlayerName>();
    // The template's picture stays until the player's own car is known.
    named.carImage = AddIcon(row, "directions_car", 40, kAccent).Size(96, 48);
    named.playerName = AddLabel(row, "", kBody).Flex();
}

/// A bar at the top of the screen with one answer to an offer; the bar is what the race shows and hides.
View<StackLayout> AddOfferBar(View<> canvas, std::string_view name, std::string_view text) {
    const View<StackLayout> bar =
        AddRow(canvas, 64).Width(480).At(kTopCenter, {0, -100}).Named(std::string(name)).Hidden();
    bar->padding = Edges::Sides(18, 4);
    AddFace(bar, kPanel, kControlRadius);
    AddIcon(bar, "sports_score", 28, kAccent);
    AddLabel(bar, text, kCaption).Flex();
    return bar;
}

/// The answers to an offer stay on the screen when the panel is closed: a player must see that he is challenged.
void AddAnswers(View<> canvas, Ref<Object> panel, OnlineRace& race) {
    const Ref<OnlineRace> target = &race;
    const View<StackLayout> accept = AddOfferBar(canvas, "kabulButon", "A race for 250 TL is offered to you");
    race.kabulButon = accept;
    race.kabuluton = AddButton(accept, "Accept", "check", Look::Primary)
                         .Width(150)
                         .Calls("AcceptRaceRequest", target, &OnlineRace::AcceptRaceRequest)
                         .OnClick([panel] { panel->SetActive(false); });
    const View<StackLayout> withdraw = AddOfferBar(canvas, "iptalButon", "Waiting for an answer");
    race.iptalButon = withdraw;
    AddButton(withdraw, "Withdraw", "close", Look::Danger)
        .Width(150)
        .Calls("kontrolAc", target, &OnlineRace::kontrolAc);
}

void AddOfferControls(View<> body, Ref<Object> panel, OnlineRace& race) {
    const Ref<OnlineRace> target = &race;
    const View<StackLayout> offer = AddRow(body);
    race.playerDropdown = AddDropdown(offer, {}).Flex().Named("playerDropdown");
    race.playerDropdown->translated = false;  // the players' own names
    // Once the offer is out, the panel gives way to the bar that can withdraw it.
    race.teklifButton = AddButton(offer, "Challenge", "sports_score", Look::Primary)
                            .Width(200)
                            .Named("teklifButton")
                            .OnClick([target, panel] {
                                if (target->OnRaceRequestButtonPressed()) target->kontrolKapa();
                                if (target->iptalButon->ActiveSelf()) panel->SetActive(false);
                            });
    race.YarisVar = AddChip(body, "A race is on", "flag").root.Named("YarisVar").Hidden();
}

/// The race panel, opened by the race button.
Dialog AddRacePanel(View<> canvas, OnlineRace& race, OnlineRace2& readyUp) {
    const Dialog dialog = AddDialog(canvas, "racePanel", "Race for 250 TL", 560);
    const Ref<Object> root = dialog.root;
    AddIconButton(dialog.body, "close").Dock(kTopRight, 14).Named("Close").OnClick([root] { root->SetActive(false); });
    AddOfferControls(dialog.body, root, race);
    const auto list = AddScrollList(dialog.body);
    list.view.Height(200);
    race.content = list.content;
    race.playerRow = BuildRacerRow;
    const View<StackLayout> grid = AddRow(dialog.body);
    readyUp.joinRaceButton = AddButton(grid, "Join the grid", "group_add").Flex().Named("joinRaceButton");
    readyUp.readyButton = AddButton(grid, "Ready", "thumb_up", Look::Primary).Flex().Named("readyButton");
    return dialog;
}

/// The countdowns and the result, over the sky in the middle of the screen, clear of the car.
std::vector<Ref<Object>> AddRaceOverlay(View<> canvas, OnlineRace& race, OnlineRace2& readyUp) {
    race.countdownText =
        AddLabel(canvas, "", {64, FontWeight::Black, true}, kAccent).Size(900, 90).At(kCenter, {0, 150});
    race.countdownText->alignment = kCenter;
    race.countdownText->outlineWidth = 3;
    race.countdownText->Owner().name = "countdownText";
    const View<StackLayout> result = AddPanel(canvas, "raceResultPanel", 420).At(kCenter, {0, 150}).Hidden();
    race.raceResultPanel = result;
    AddIcon(result, "emoji_events", 56, kAccent);
    // What a player who watched sees; a racer's own result replaces it.
    race.raceResultText = AddLabel(result, "A race has been decided", kTitle).Named("raceResultText");
    race.raceResultText->alignment = kCenter;
    const View<> ready = AddPanel(canvas, "raceUI", 260).At(kCenter, {0, 150});
    readyUp.raceUI = ready;
    readyUp.countdownText =
        AddLabel(ready, "", {64, FontWeight::Black, true}, kAccent).Height(90).Named("countdownText");
    readyUp.countdownText->alignment = kCenter;
    return {&race.countdownText->Owner(), result, ready};
}

}  // namespace

OnlineRaces AddOnlineRace(View<> canvas, const RacePlan& plan) {
    OnlineRace& race = AddFinishLine(plan.finish, plan.finishWidth);
    race.tmoney = plan.wallet;
    race.sceneManager = plan.sceneManager;
    race.spawnPoints = plan.startPoints;
    OnlineRace2& readyUp = AddReadyUp(plan.startPoints);
    const Ref<Object> panel = AddRacePanel(canvas, race, readyUp).root;
    AddAnswers(canvas, panel, race);
    std::vector<Ref<Object>> above = AddRaceOverlay(canvas, race, readyUp);
    above.insert(above.begin(), {race.kabulButon, race.iptalButon});
    const Ref<OnlineRace> challenge = &race;
    // At the top, over the sky: in the start zone the car and the gauges fill the bottom of the screen.
    const View<Button> button = AddButton(View<>{plan.buttons}, "Race", "sports_score", Look::Primary)
                                    .Named("yarisButonu")
                                    .OnClick([panel, above, challenge] {
                                        panel->SetSiblingIndex(std::numeric_limits<int>::max());
                                        for (const Ref<Object>& each : above)
                                            each->SetSiblingIndex(std::numeric_limits<int>::max());
                                        challenge->RefreshPlayers();
                                        panel->SetActive(true);
                                    })
                                    .Hidden();
    button.Owner().SetSiblingIndex(0);
    AddRaceZone(plan.zone, plan.zoneSize, button, plan.sceneManager);
    return {&race, &readyUp};
}

}  // namespace content
