/*
 * Keeps an event stream open and turns its events into TokenReceived and MessageReceived. Each
 * frame Listen passes new text to ReadLines; ReadLine gathers the fields until an empty line hands
 * the event to Deliver. When a stream ends, Listen waits and connects again.
 */
#include "platform/services/push_messages.h"

#include <nlohmann/json.hpp>

#include "platform/services/web_request.h"

namespace platform {
namespace {

constexpr WebLimits kStreamLimits{.seconds = 0, .silence = 300, .bytes = 1 << 18};
constexpr std::size_t kLongestSender = 200;

/// From two seconds up to about a minute.
float RetryDelay(int failures) { return static_cast<float>(2 << std::min(failures, 5)); }

}  // namespace

void PushMessages::Start() {
    if (!address.empty()) StartRoutine(Listen());
}

Routine PushMessages::Listen() {
    for (;;) {
        {
            WebRequest stream(address, kStreamLimits);
            Pending event;
            for (bool ended = false; !ended;) {
                co_await NextFrame{};
                // Asked before the body is taken, so that the last bytes are still read in the
                // final round.
                ended = stream.Done();
                event.text += stream.TakeBody();
                ReadLines(event);
                // Ends a stream whose unfinished event outgrows 262144 bytes.
                ended |= event.text.size() + event.data.size() > kStreamLimits.bytes;
            }
        }
        // The waits are 2, 4, 8 seconds and so on, up to 64 from the sixth failure; an event with
        // data starts them over.
        const float delay = RetryDelay(failures++);
        co_await RealSeconds{delay};
    }
}

void PushMessages::ReadLines(Pending& event) {
    std::string_view rest = event.text;
    for (std::size_t end; (end = rest.find('\n')) != rest.npos; rest.remove_prefix(end + 1))
        ReadLine(rest.substr(0, end > 0 && rest[end - 1] == '\r' ? end - 1 : end), event);
    // An unfinished line stays for the next frame: "data: a", a line break and "da" leave "da".
    event.text.erase(0, event.text.size() - rest.size());
}

void PushMessages::ReadLine(std::string_view line, Pending& event) {
    if (line.empty()) return Deliver(std::exchange(event.name, {}), std::exchange(event.data, {}));
    // Without a colon the whole line is the field's name and its value is empty. A line that
    // begins with one has an empty name and is ignored.
    const std::size_t colon = std::min(line.find(':'), line.size());
    std::string_view value = line.substr(std::min(colon + 1, line.size()));
    if (value.starts_with(' ')) value.remove_prefix(1);
    if (line.substr(0, colon) == "event") event.name = value;
    if (line.substr(0, colon) == "data") event.data.append(event.data.empty() ? "" : "\n").append(value);
}

void PushMessages::Deliver(std::string_view name, std::string_view data) {
    if (data.empty()) return;
    failures = 0;
    if (name == "token") return TokenReceived.SafeInvoke(data);
    if (!name.empty() && name != "message") return;
    // With exceptions off, damaged text gives a discarded value, in which `contains` finds
    // nothing.
    const auto document = nlohmann::json::parse(data, nullptr, false);
    if (!document.contains("from") || !document["from"].is_string()) return;
    PushMessage message{document["from"].get<std::string>()};
    // Control characters go before the length is measured; bytes from 0x80 up stay, so UTF-8 names
    // survive.
    std::erase_if(message.from, [](unsigned char each) { return each < ' ' || each == 0x7F; });
    if (message.from.size() <= kLongestSender) MessageReceived.SafeInvoke(message);
}

}  // namespace platform
