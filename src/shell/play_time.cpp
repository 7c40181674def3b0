/*
 * Keeps two separate totals of play time under different keys. The level system adds game time to
 * its stored total, derives the level from that when it starts, and pays through the wallet; its
 * saves fold the session into the total. The timer uses the wall clock instead, and opens and
 * closes a period as the application resumes and pauses.
 */
#include "shell/play_time.h"

#include "garage/wallet/wallet.h"
#include "platform/core/number_format.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

constexpr std::string_view totalPlayTimeKey = "TotalPlayTime", playerLevelKey = "PlayerLevel";
constexpr std::string_view kCounterKey = "ToplamOyunSuresi";

std::string RewardKey(std::size_t button) { return fmt::format("RewardCollected_{}", button); }

/// "2.03:04:05" for two days and a few hours; without whole days, "03:04:05".
std::string FormatSpan(double seconds) {
    const double days = std::floor(seconds / 86400);
    return (days > 0 ? FormatFixed(days, 0) + '.' : "") + FormatClock(seconds);
}

}  // namespace

void LevelBasedRewardSystem::Start() {
    totalPlayTime = Prefs().GetFloat(totalPlayTimeKey);
    // The level is at least 1 from here on, which lets OnApplicationPause take 0 to mean that
    // Start has not run.
    playerLevel = std::max(Prefs().GetInt(playerLevelKey, 1), 1);
    // One flag for each button, filled before ShowLevel because UpdateButtons indexes both lists
    // together.
    for (std::size_t i = 0; i < levelButtons.size(); ++i) rewardCollected.push_back(Prefs().GetInt(RewardKey(i)) == 1);
    sessionStartTime = Time().now;
    ShowLevel();
    UpdateLevelAndReward(totalPlayTime);
}

// Finds the first requirement still above the time, so the list has to ascend. With {600, 1800},
// 599 s gives level 1, 600 s gives level 2, and 2000 s runs off the end and gives level 3.
int LevelBasedRewardSystem::GetLevelFromPlayTime(float playTime) const {
    const auto next = std::ranges::find_if(levelRequirements, [&](int seconds) { return seconds > playTime; });
    return static_cast<int>(next - levelRequirements.begin()) + 1;
}

// The level never falls, even if the requirements are raised. A jump from 1 to 3 is one rise with
// one payment, and the new level is stored at once so that the next start does not pay for it
// again.
void LevelBasedRewardSystem::UpdateLevelAndReward(float currentPlayTime) {
    const int level = GetLevelFromPlayTime(currentPlayTime);
    if (level <= playerLevel) return;
    playerLevel = level;
    paraDegis(paras);
    StoreLevel();
    ShowLevel();
    LogInfo("Yeni Seviye: {}", playerLevel);
}

void LevelBasedRewardSystem::ShowLevel() {
    levelText->SetSource("Level: ", std::to_string(playerLevel));
    UpdateSlider(totalPlayTime);
    UpdateButtons();
}

void LevelBasedRewardSystem::UpdateButtons() {
    // Button `i` belongs to level `i + 1`: at level 2, buttons 0 and 1 are usable until collected.
    for (int i = 0; i < std::ssize(levelButtons); ++i)
        levelButtons[i]->interactable = i < playerLevel && !rewardCollected[i];
}

void LevelBasedRewardSystem::ClickButton(Ref<Button> button) {
    // A button that is not in the list gives an index equal to the size, which the next line turns
    // away.
    const std::size_t i = std::find(levelButtons.begin(), levelButtons.end(), button) - levelButtons.begin();
    if (i >= rewardCollected.size() || rewardCollected[i]) return;
    paraDegis(paras);
    tmoney->PlayAudio(0);
    rewardCollected[i] = true;
    UpdateButtons();
    SaveRewardStates();
}

float LevelBasedRewardSystem::PlayTime() const {
    return totalPlayTime + static_cast<float>(Time().now - sessionStartTime);
}
void LevelBasedRewardSystem::UpdateSlider(float deger) { slider->SetValue(deger); }
void LevelBasedRewardSystem::UpdatePlayTimeUI(float seconds) { playTimeText->SetText(FormatClock(seconds)); }
void LevelBasedRewardSystem::paraDegis(int para) { tmoney->ChangeMoney(para); }

void LevelBasedRewardSystem::OnApplicationPause(bool paused) {
    // Before Start has run, saving would overwrite the stored total with zero. An unchanged clock
    // means there is nothing new to add, as when quitting and destruction follow each other at the
    // same game time.
    if (!paused || playerLevel == 0 || sessionStartTime == Time().now) return;
    SavePlayTime();
    SaveRewardStates();
}

void LevelBasedRewardSystem::StoreLevel() {
    Prefs().SetFloat(totalPlayTimeKey, totalPlayTime);
    Prefs().SetInt(playerLevelKey, playerLevel);
    Prefs().Save();
}

void LevelBasedRewardSystem::SavePlayTime() {
    // The total has to be taken before the start time moves: PlayTime measures from
    // `sessionStartTime`, and the other order would lose the session.
    totalPlayTime = PlayTime();
    sessionStartTime = Time().now;
    StoreLevel();
    LogInfo("Toplam oyun süresi kaydedildi: {}", FormatGeneral(totalPlayTime));
}

void LevelBasedRewardSystem::SaveRewardStates() {
    for (std::size_t i = 0; i < rewardCollected.size(); ++i) Prefs().SetInt(RewardKey(i), rewardCollected[i]);
    Prefs().Save();
}

void Timer::Start() {
    // Leaves before touching `instance` or the counter, so the first timer carries on undisturbed.
    if (instance) return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossScenes();
    toplamOyunSuresi = Prefs().GetFloat(kCounterKey);
    SayaciBaslat();
}

void Timer::SayaciBaslat() {
    // Starting twice is harmless to the count: the running period keeps its beginning.
    if (std::exchange(sayacAktif, true)) return;
    oyunBaslangicZamani = Engine::Current().WallClock();
    LogInfo("Oyun sayacı başlatıldı.");
}

void Timer::SayaciDurdur() {
    if (!sayacAktif) return;
    // The sum is taken while `sayacAktif` is still true; once cleared, the running period would
    // count as zero.
    const double before = std::exchange(toplamOyunSuresi, ToplamOyunSuresiAl());
    sayacAktif = false;
    LogInfo("Oyun sayacı durduruldu. Bu oturum süresi: {}", FormatClock(toplamOyunSuresi - before));
}

double Timer::ToplamOyunSuresiAl() const {
    // If the wall clock is set back during a period, that period counts as zero rather than
    // shortening the total.
    return toplamOyunSuresi + (sayacAktif ? std::max(Engine::Current().WallClock() - oyunBaslangicZamani, 0.0) : 0);
}

void Timer::OnApplicationPause(bool paused) {
    // Keeps a duplicate that is on its way out from overwriting the stored total.
    if (instance != this) return;
    if (!paused) return SayaciBaslat();
    SayaciDurdur();
    Prefs().SetFloat(kCounterKey, static_cast<float>(toplamOyunSuresi));
    Prefs().Save();
    LogInfo("Toplam oyun süresi kaydedildi: {}", FormatSpan(toplamOyunSuresi));
}
