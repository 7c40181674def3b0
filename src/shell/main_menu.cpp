/*
 * Runs the menu's two ways into a game, each with its own ticket count in the preferences. Spend
 * is the gate for both: without a ticket it shows an offer and the caller goes no further. The
 * online way then connects and shows the lobby, while the single-player way waits a second and
 * shows the maps. A chosen map travels through the stored "scene_index", which OpenScene reads
 * back to start the loading routine.
 */
#include "shell/main_menu.h"

#include "online/lobby/lobby_manager.h"
#include "platform/scene/loading.h"
#include "platform/services/browser.h"
#include "platform/store/config.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

/// However many are stored, the menu opens with one at most.
int ReadTickets(std::string_view key) {
    // A first run is given one ticket. The cap is not written back here: a stored 5 stays until
    // the next change, when spending writes 0.
    if (!Prefs().HasKey(key)) Prefs().SetInt(key, 1);
    return std::min(Prefs().GetInt(key), 1);
}

}  // namespace

void sahnege::Start() {
    carCount = ReadTickets(kOnlineTicketsKey);
    Single_carCount = ReadTickets(kSingleTicketsKey);
    cardGuncelle();
}

// `tickets` refers to the caller's own counter, so the member, the stored value and the label
// change together.
bool sahnege::Spend(int& tickets, std::string_view key, Object& offer) {
    if (tickets <= 0) {
        offer.SetActive(true);
        return false;
    }
    Prefs().SetInt(key, --tickets);
    cardGuncelle();
    return true;
}

void sahnege::odaKur_Button() {
    if (!Spend(carCount, kOnlineTicketsKey, *ReklamButton_Panel)) return;
    // A later garage's own manager gives way to the one that has lived on since the first.
    if (const Ref<Solvar_NimbraManager> lobby = nimbraManager ? nimbraManager : Solvar_NimbraManager::Instance)
        lobby->Connect();
    multiplayer();
}

void sahnege::SingleGir() {
    // A second tap during the wait would cost another ticket.
    if (!opening.Running() && Spend(Single_carCount, kSingleTicketsKey, *Single_ReklamButton_Panel)) single();
}

void sahnege::single() {
    // The task is kept so that SingleGir can tell that the wait is still running.
    opening = Invoke([this] { single_Invoke(); }, 1);
}

void sahnege::single_Invoke() {
    singleMulti_Panel->SetActive(false);
    single_->SetActive(true);
}

void sahnege::BackFromMaps() {
    // Undoes what Spend took, in both the member and the store.
    Prefs().SetInt(kSingleTicketsKey, ++Single_carCount);
    cardGuncelle();
    single_->SetActive(false);
    singleMulti_Panel->SetActive(true);
}

void sahnege::Single_Maplar(int level) {
    Multi_Maplar(level);
    OpenScene();
}

void sahnege::Multi_Maplar(int level) { Prefs().SetInt("scene_index", level); }
void sahnege::OpenScene() { LoadScene(Prefs().GetInt("scene_index")); }

Routine sahnege::LoadSceneAsync(int id) {
    loadingCanvas->SetActive(true);
    const Operation load = The<Library>().LoadScene(id);
    while (!load.Done()) {
        // Progress of 0.9 already counts as a full bar: 0.45 shows half, and anything higher than
        // 0.9 is clamped to 1.
        loadingBar->fillAmount = Clamp01(load.Progress() / 0.9f);
        co_await NextFrame{};
    }
    loadingCanvas->SetActive(false);  // only a failed load gets this far
}

void sahnege::cardGuncelle() {
    // The online label may be left unassigned; the single-player one is required.
    if (card_Text) card_Text->SetText(std::to_string(carCount));
    Single_card_Text->SetText(std::to_string(Single_carCount));
}

void ScrollingText::Update() {
    UiRect& strip = *Owner().Get<UiRect>();
    const Vec2 moved = strip.AnchoredPosition() + Vec2{0, scrollSpeed * Time().delta};
    // The strip jumps from 60 back to -130, a run of 190 units, which takes a little over six
    // seconds at a speed of 30.
    strip.SetAnchoredPosition({moved.x, moved.y > 60 ? -130 : moved.y});
}

void Sosyalmedyalar::Open(std::string_view setting) { OpenWebAddress(Config()["web"][setting].String()); }
