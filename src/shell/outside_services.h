#pragma once

#include "platform/prelude.h"
#include "platform/services/push_messages.h"

namespace platform {
class RemoteConfig;
}

struct ConfigData {
    Ref<Object> versionUyari_Panel;  ///< the update warning
    std::string gameVersion;         ///< the published one, as last read
};

/// Asks once which version is published, and warns when it is not this one. A failed fetch changes nothing.
class remoteConfigScript : public Component {
public:
    ConfigData allConfigData;

    /// "Send to the store": opens the game's page.
    void Consolo_Yonlendir();
    bool IsChecking() const { return check.Running(); }

private:
    void Awake() override { check = StartRoutine(CheckRemoteConfigValues()); }
    Routine CheckRemoteConfigValues();
    void FetchComplete(RemoteConfig& fetchTask);

    Task check;
};

/// Logs what the push service sends, but never the token itself.
class NotificationManager : public Component {
private:
    void Start() override;
    void OnTokenReceived(std::string_view token);
    void OnMessageReceived(const PushMessage& message);
};
