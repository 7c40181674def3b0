#pragma once

#include <string>

namespace platform {

bool IsWebAddress(std::string_view address);
/// Shows a page in the system's browser. An empty address does nothing; any but http and https is refused.
void OpenWebAddress(const std::string& address);

}  // namespace platform
