/*
 * Connects the game to a remote configuration and to push messages, with the addresses taken from
 * the "web" settings. The version check is a routine started on waking: it polls the fetch once a
 * frame and then hands it to FetchComplete. The push side adds its service to its own object and
 * only logs what arrives.
 */
#include "shell/outside_services.h"

#include "platform/services/browser.h"
#include "platform/services/remote_config.h"
#include "platform/store/config.h"

namespace {

constexpr std::string_view kVersionKey = "Brelon_7_0_9_versiyon", kVersion = "7.0.9";

std::string Address(std::string_view setting) { return Config()["web"][setting].String(); }

}  // namespace

Routine remoteConfigScript::CheckRemoteConfigValues() {
    RemoteConfig fetch(Address("remote_config"));
    while (!fetch.Done()) co_await NextFrame{};
    // `fetch` lives in this routine, so the reference is good only for the length of the call.
    FetchComplete(fetch);
}

void remoteConfigScript::FetchComplete(RemoteConfig& fetchTask) {
    if (!fetchTask.Activate()) return;
    allConfigData.gameVersion = fetchTask.Value(kVersionKey);
    // Compares plain text, not order: a published "7.0.8" raises the warning just as "7.1.0" does.
    if (allConfigData.gameVersion != kVersion) allConfigData.versionUyari_Panel->SetActive(true);
}

void remoteConfigScript::Consolo_Yonlendir() { OpenWebAddress(Address("store_page")); }

void NotificationManager::Start() {
    PushMessages& service = *Owner().Add<PushMessages>();
    service.address = Address("push_messages");
    service.TokenReceived.Subscribe(this, &NotificationManager::OnTokenReceived);
    service.MessageReceived.Subscribe(this, &NotificationManager::OnMessageReceived);
}

void NotificationManager::OnTokenReceived(std::string_view) { LogInfo("Received Registration Token: "); }

void NotificationManager::OnMessageReceived(const PushMessage& message) {
    LogInfo("Received a new message from: {}", message.from);
}
