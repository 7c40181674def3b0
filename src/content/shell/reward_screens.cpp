/*
 * Builds the rewards dialog and keeps it up to date. AddRewards puts the two reward components and
 * a RewardsView on one object, AddDaily and AddLevels then create the widgets and hand them to
 * those components, and the view refreshes them each frame. The buttons, the marks and the levels
 * share one order, so an index means the same in all three. Both kinds of reward get the same
 * wallet.
 */
#include "content/shell/reward_screens.h"

#include "content/garage/garage.h"
#include "content/screens/fields.h"
#include "platform/core/data_file.h"
#include "platform/core/number_format.h"
#include "shell/play_time.h"
#include "shell/rewards.h"

namespace content {
namespace {

using namespace theme;

/// Keeps the dialog's marks and clock current, and lights a dot while something can be claimed.
class RewardsView : public Component {
public:
    // What changes on one level's button: the highlight shown while it can be claimed, and the
    // icon for its state.
    struct Marks {
        Ref<Object> ready;
        Ref<Image> icon;
    };

    Ref<DailyReward> daily;
    Ref<LevelBasedRewardSystem> levels;
    Ref<Object> dialog, dot;
    std::vector<Marks> marks;

private:
    // The dot comes before the early return, because it has to be right while the dialog is
    // closed. For the same reason this component sits on an object outside the dialog. The
    // countdown shows only while the daily reward isn't due.
    void LateUpdate() override {
        dot->SetActive(daily->IsDue() ||
                       std::ranges::any_of(levels->levelButtons, [](auto each) { return each->interactable; }));
        if (!dialog->IsActive()) return;
        daily->timerText->Owner().SetActive(!daily->IsDue());
        // Mark i counts as reached once Level() is greater than i. At level 2, marks 0 and 1 are
        // reached and mark 2 shows the lock.
        for (int i = 0; i < std::ssize(marks); ++i) Mark(marks[i], levels->IsCollected(i), i < levels->Level());
        ShowTime();
    }

    // Collected takes precedence over reached, so a level that has been claimed shows the tick and
    // loses its highlight.
    static void Mark(const Marks& marks, bool collected, bool reached) {
        marks.ready->SetActive(reached && !collected);
        marks.icon->sprite = Sprite::Icon(collected ? "check_circle" : reached ? "redeem" : "lock");
        marks.icon->color = collected ? kGood : reached ? kAccent : kMuted;
    }

    /// The bar is full at the next level.
    void ShowTime() {
        const std::vector<int>& steps = levels->levelRequirements;
        // With three requirements, level 1 reads steps[0] and level 3 reads steps[2]. Level 4 has
        // no next step, so it reads steps[2] again and the bar stays at the last one. This needs a
        // level of at least 1 and a list that isn't empty, since the index is unsigned.
        levels->slider->maxValue = steps[std::min<std::size_t>(levels->Level(), steps.size()) - 1];
        levels->UpdateSlider(levels->PlayTime());
        levels->UpdatePlayTimeUI(levels->PlayTime());
    }
};

void AddDaily(View<> body, Ref<DailyReward> daily) {
    const View<> row = AddRow(body, 72);
    AddIcon(row, "today", 44, kAccent);
    AddLabel(row, "Daily reward", kAction).Flex();
    daily->timerText = AddLabel(row, "", kAction, kMuted).Width(120).Named("timerText");
    daily->REWARDBUTTON = AddButton(row, fmt::format("+{} TL", DailyReward::kAmount), "redeem", Look::Primary)
                              .Calls("REWARDBUTTON", daily, &DailyReward::CheckDailyReward);
}

RewardsView::Marks AddLevelButton(View<> row, Ref<LevelBasedRewardSystem> levels, int seconds) {
    // The index is taken before the button joins the list, so it equals the button's own position
    // there.
    const std::size_t index = levels->levelButtons.size();
    const View<Button> button = AddView<Button>(row, fmt::format("ClickButton({})", index), {0, 140}).Flex();
    // The button and the levels are captured by value, because the click comes long after this
    // function has returned.
    button.OnClick([=] { levels->ClickButton(button); });
    levels->levelButtons.push_back(button);
    AddFace(button, kRaised, kControlRadius);
    const auto line = [&](const std::string& text, float y, Font font, Color color) {
        AddLabel(button, text, font, color).Size(84, 26).At(kCenter, {0, y})->alignment = kCenter;
    };
    line(std::to_string(index + 1), 50, kAction, kInk);
    line('+' + FormatGrouped(levels->paras), -26, kCaption, kAccent);
    line(FormatClock(seconds).substr(0, 5), -50, kCaption, kMuted);
    // The lock is only a starting value. RewardsView sets the icon that fits the first time it
    // runs with the dialog open.
    return {AddHighlight(button), AddIcon(button, "lock", 40).At(kCenter, {0, 12})};
}

void AddLevels(View<> body, RewardsView& view) {
    LevelBasedRewardSystem& levels = *view.levels;
    // The payment and the requirements must be read before the buttons are made: each button
    // prints the payment, and there is one button for each requirement.
    const DataNode data = DataNode::Load("rewards.toml")["levels"];
    levels.paras = data["payment"].Int(0);
    for (const DataNode& seconds : data["seconds"].Items()) levels.levelRequirements.push_back(seconds.Int(1));

    const View<> title = AddRow(body, 44);
    AddIcon(title, "military_tech", 44, kAccent);
    levels.levelText = AddLabel(title, "", kAction).Flex().Named("levelText");
    AddLabel(title, "Time played", kBody, kMuted).Width(240)->alignment = kMiddleRight;
    levels.playTimeText = AddLabel(title, "", kAction).Width(110).Named("playTimeText");
    levels.slider = AddProgressBar(body);
    const View<> row = AddRow(body, 140);
    // The first level needs no play time, so n requirements give n + 1 buttons, and button i
    // stands for levelRequirements[i - 1]. This is why the bar at level 1 aims at the first
    // requirement.
    view.marks = {AddLevelButton(row, view.levels, 0)};
    for (int seconds : levels.levelRequirements) view.marks.push_back(AddLevelButton(row, view.levels, seconds));
}

}  // namespace

void AddRewards(View<> canvas, View<Button> opener, Ref<T_Money> wallet) {
    Object::Create("Play-time counter")->Add<Timer>();
    Object& office = *Object::Create("Rewards office");
    // The view's references have to be filled in before its first LateUpdate, which follows them
    // without testing them.
    RewardsView& view = *office.Add<RewardsView>();
    view.daily = office.Add<DailyReward>();
    view.levels = office.Add<LevelBasedRewardSystem>();
    view.daily->tmoney = view.levels->tmoney = wallet;

    const Dialog dialog = AddClosableDialog(canvas, "Rewards panel", "Rewards", 880);
    view.dialog = dialog.root;
    AddDaily(dialog.body, view.daily);
    AddBox(dialog.body, kRim, 0).Height(2);
    AddLevels(dialog.body, view);

    view.dot = AddBox(opener, kDanger, kFullyRound).Size(18, 18).At(kTopRight);
    opener.Named("Rewards").OnClick([root = view.dialog] { root->SetActive(true); });
}

}  // namespace content
