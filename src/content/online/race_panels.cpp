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
    const View<StackLayout> row = AddRow(object.GetOrAdd<UiRect>(), 52);
    row->padding = Edges::Sides(14, 4);
    AddFace(row, kRaised, kControlRadius);
    PlayerName& named = *object.Add<PlayerName>();
    named.carImage = AddIcon(row, "directions_car", 40, kAccent);
    named.playerName = AddLabel(row, "", kBody).Flex();
}

void AddOfferControls(View<> panel, OnlineRace& race) {
    const Ref<OnlineRace> target = &race;
    const View<StackLayout> offer = AddRow(panel);
    race.playerDropdown = AddDropdown(offer, {}).Flex().Named("playerDropdown");
    race.teklifButton =
        AddButton(offer, "Challenge", "sports_score", Look::Primary).Width(200).Named("teklifButton").OnClick([target] {
            target->OnRaceRequestButtonPressed();
            target->kontrolKapa();
        });
    const View<StackLayout> answers = AddRow(panel);
    race.kabuluton = AddButton(answers, "Accept", "check", Look::Primary)
                         .Flex()
                         .Calls("AcceptRaceRequest", target, &OnlineRace::AcceptRaceRequest);
    race.kabulButon = &race.kabuluton->Owner();
    race.kabulButon->name = "kabulButon";
    race.kabulButon->SetActive(false);
    race.iptalButon = AddButton(answers, "Withdraw", "close", Look::Danger)
                          .Flex()
                          .Calls("kontrolAc", target, &OnlineRace::kontrolAc)
                          .Hidden();
    race.YarisVar = AddChip(panel, "A race is on", "flag").root.Named("YarisVar").Hidden();
}

/// The race panel, opened by the race button.
View<> AddRacePanel(View<> canvas, OnlineRace& race, OnlineRace2& readyUp) {
    const Dialog dialog = AddDialog(canvas, "racePanel", "Race for 250 TL", 560);
    const Ref<Object> root = dialog.root;
    AddIconButton(dialog.body, "close").Dock(kTopRight, 14).Named("Close").OnClick([root] { root->SetActive(false); });
    AddOfferControls(dialog.body, race);
    const auto list = AddScrollList(dialog.body);
    list.view.Height(200);
    race.content = list.content;
    race.playerRow = BuildRacerRow;
    const View<StackLayout> grid = AddRow(dialog.body);
    readyUp.joinRaceButton = AddButton(grid, "Join the grid", "group_add").Flex().Named("joinRaceButton");
    readyUp.readyButton = AddButton(grid, "Ready", "thumb_up", Look::Primary).Flex().Named("readyButton");
    return dialog.root;
}

/// The countdown and the result, over the middle of the screen.
void AddRaceOverlay(View<> canvas, OnlineRace& race, OnlineRace2& readyUp) {
    race.countdownText =
        AddLabel(canvas, "", {64, FontWeight::Black, true}, kAccent).Size(900, 90).At(kCenter, {0, 120});
    race.countdownText->alignment = kCenter;
    race.countdownText->outlineWidth = 3;
    const View<StackLayout> result = AddPanel(canvas, "raceResultPanel", 420).At(kCenter, {0, -40}).Hidden();
    race.raceResultPanel = result;
    AddIcon(result, "emoji_events", 56, kAccent);
    race.raceResultText = AddLabel(result, "", kTitle).Named("raceResultText");
    race.raceResultText->alignment = kCenter;
    const View<> ready = AddPanel(canvas, "raceUI", 260).At(kCenter, {0, 120});
    readyUp.raceUI = ready;
    readyUp.countdownText = AddLabel(ready, "", {64, FontWeight::Black, true}, kAccent).Height(90);
    readyUp.countdownText->alignment = kCenter;
}

}  // namespace

OnlineRaces AddOnlineRace(View<> canvas, const RacePlan& plan) {
    OnlineRace& race = AddFinishLine(plan.finish, plan.finishWidth);
    race.tmoney = plan.wallet;
    race.sceneManager = plan.sceneManager;
    race.spawnPoints = plan.startPoints;
    OnlineRace2& readyUp = AddReadyUp(plan.startPoints);
    const Ref<Object> panel = AddRacePanel(canvas, race, readyUp);
    AddRaceOverlay(canvas, race, readyUp);
    const View<Button> button = AddButton(canvas, "Race", "sports_score", Look::Primary)
                                    .At(kBottomCenter, {0, 180})  // clear of the gauges
                                    .Named("yarisButonu")
                                    .OnClick([panel] {
                                        panel->SetSiblingIndex(std::numeric_limits<int>::max());
                                        panel->SetActive(true);
                                    })
                                    .Hidden();
    AddRaceZone(plan.zone, plan.zoneSize, button, plan.sceneManager);
    return {&race, &readyUp};
}

}  // namespace content
