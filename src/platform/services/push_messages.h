#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {

struct PushMessage {
    std::string from;  ///< short, and without control characters
};

/// Listens to a stream of server-sent events, and connects again whenever it ends. An event named "token" carries the
/// registration token; an unnamed one, or one named "message", a JSON object whose "from" is its sender.
class PushMessages : public Component {
public:
    std::string address;  ///< empty for none
    Event<std::string_view> TokenReceived;
    Event<const PushMessage&> MessageReceived;

private:
    /// What has arrived of an event.
    struct Pending {
        std::string text, name, data;
    };

    void Start() override;
    Routine Listen();
    void ReadLines(Pending& event);
    void ReadLine(std::string_view line, Pending& event);
    void Deliver(std::string_view name, std::string_view data);

    int failures = 0;  ///< connections since the last event
};

}  // namespace platform
