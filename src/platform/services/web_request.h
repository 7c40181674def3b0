#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/bitmap.h"

namespace platform {

struct WebLimits {
    float seconds = 20;  ///< of real time, for the whole request; 0 for no limit
    float silence = 8;   ///< seconds without a byte
    std::size_t bytes = 16 << 20;
};

/// A download over http or https, redirects included. It never blocks: it moves on each time `Done` is asked, and is
/// given up when this goes.
class WebRequest {
public:
    explicit WebRequest(const std::string& address, WebLimits limits = {});
    ~WebRequest();

    bool Done();
    /// Empty unless it has failed.
    const std::string& Error() const { return error; }
    const std::string& Body() const { return body; }
    /// What has arrived since the last call, for reading a stream.
    std::string TakeBody() { return std::exchange(body, {}); }
    /// The body of a finished request as a picture. When it is none, or too large, the request has failed.
    std::optional<Bitmap> Picture(int maxSide);

private:
    struct Transfer;

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* request);

    WebLimits limits;
    std::unique_ptr<Transfer> transfer;  ///< none once it is done
    std::string body;
    std::string error;
};

/// The address of the file `name` under `base`, whatever the name holds. Empty for a name that leads upward.
std::string AddressUnder(std::string base, std::string_view name);

}  // namespace platform
