/*
 * Two rewards that pay through the wallet and remember it in the preferences. The daily one holds
 * no state of its own: every check parses the stored time of the next claim and compares it with
 * the wall clock, and a claim moves that time on. The gift box stores a collected mark under its
 * own key, which is tested on start, on contact and again when collecting.
 */
#include "shell/rewards.h"

#include <ctime>
#include <optional>

#include <fmt/chrono.h>

#include "garage/wallet/wallet.h"
#include "platform/core/number_format.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

constexpr std::string_view lastClaimDateKey = "LastClaimDate", nextClaimTimeKey = "NextClaimTime";
constexpr double kDay = 24 * 60 * 60;

std::string FormatDate(double time) { return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(std::time_t(time))); }

// The whole text has to match, since anything left over after the "Z" gives no value. timegm reads
// the fields as UTC, to match the gmtime used for writing.
std::optional<double> ParseDate(const std::string& text) {
    std::tm date{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &date);
    return rest && !*rest ? std::optional<double>(timegm(&date)) : std::nullopt;
}

}  // namespace

// Negative once the time has passed. A missing or unreadable date gives 0, which IsDue accepts;
// both keys have to be present for a wait to count.
double DailyReward::SecondsLeft() const {
    const std::optional<double> next = ParseDate(Prefs().GetString(nextClaimTimeKey));
    return next && Prefs().HasKey(lastClaimDateKey) ? *next - Engine::Current().WallClock() : 0;
}

void DailyReward::Update() {
    UpdateTimerUI(std::max(SecondsLeft(), 0.0));
    REWARDBUTTON->interactable = IsDue();
}

void DailyReward::CheckDailyReward() { IsDue() ? GiveDailyReward() : UpdateTimerUI(SecondsLeft()); }

void DailyReward::GiveDailyReward() {
    const double now = Engine::Current().WallClock();
    tmoney->ChangeMoney(kAmount);
    tmoney->PlayAudio(0);
    Prefs().SetString(lastClaimDateKey, FormatDate(now));
    // A full day from the claim itself, not from midnight: one made at 18:00 UTC is due again at
    // 18:00 the next day.
    Prefs().SetString(nextClaimTimeKey, FormatDate(now + kDay));
    UpdateTimerUI(kDay);
}

void DailyReward::UpdateTimerUI(double timeUntilNextReward) { timerText->SetText(FormatClock(timeUntilNextReward)); }

bool HediyeKutu::IsCollected() const { return Prefs().GetInt(kutuID) == 1; }

void HediyeKutu::Start() {
    if (IsCollected()) Owner().SetActive(false);
}

void HediyeKutu::OnTriggerEnter(Collider& other) {
    // Only this player's own vehicle: in a room, other players' cars drive through the box on this screen too.
    const Ref<Rigidbody> body = other.Owner().GetInParent<Rigidbody>();
    const Ref<Rigidbody> own = Solvar_SceneManager::Instance()->OnPlayerVehicle<Rigidbody>();
    // `body` is tested for null by itself, because with no player vehicle two null references
    // would compare as equal.
    if (IsCollected() || !body || body != own || body->Owner().tag != "FM") return;
    Alindi();
    LogInfo("ÇARPTIIIIIIIIIIIIIII");
}

void HediyeKutu::Alindi() {
    if (IsCollected()) return;
    // Marked before paying. The box stays active for the second that the note is up, and this mark
    // stops another contact from paying again.
    Prefs().SetInt(kutuID, 1);
    // Box 3 with the default payment gives 1003, and the note below shows the same sum.
    t_Money->ChangeMoney(kutuSirasi + paraMiktari);
    t_Money->PlayAudio(0);
    StartRoutine(yaziGoster(fmt::format("{}TL KAZANDIN", kutuSirasi + paraMiktari)));
}

Routine HediyeKutu::yaziGoster(std::string yazi) {
    yaziUyari->SetText(yazi);
    bildimrObje->SetActive(true);
    co_await Seconds{1};
    bildimrObje->SetActive(false);
    Owner().SetActive(false);
}
