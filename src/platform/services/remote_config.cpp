/*
 * Flattens the top level of a fetched JSON object into a map of strings, which the lookups then
 * read.
 */
#include "platform/services/remote_config.h"

#include <nlohmann/json.hpp>

namespace platform {

bool RemoteConfig::Activate() {
    const auto document = nlohmann::json::parse(request.Body(), nullptr, false);
    if (!request.Error().empty() || !document.is_object()) return false;
    // Nested objects and arrays are skipped; the number 3 is kept as "3", true as "true" and null
    // as "null".
    for (const auto& [key, value] : document.items())
        if (value.is_primitive()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

std::string RemoteConfig::Value(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

}  // namespace platform
