#pragma once

#include <map>

#include "platform/services/web_request.h"

namespace platform {

/// One fetch of the remote configuration, a JSON object. Nothing is cached, and an empty address fails.
class RemoteConfig {
public:
    explicit RemoteConfig(const std::string& address) : request(address, {.bytes = 1 << 20}) {}

    bool Done() { return request.Done(); }
    /// Takes the fetched values into use. False when the fetch has failed or brought no JSON object.
    bool Activate();
    /// An activated value as text; empty when there is none.
    std::string Value(std::string_view key) const;

private:
    WebRequest request;
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace platform
