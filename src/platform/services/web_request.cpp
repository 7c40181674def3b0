/*
 * Downloads over libcurl's multi interface, so that the work is done in small steps on the
 * caller's thread. The constructor only prepares the transfer; each call of Done moves it on, and
 * Receive collects the bytes meanwhile. When it ends, Done records the failure, if any, and drops
 * the transfer, after which only the body and the error remain.
 */
#include "platform/services/web_request.h"

#include <algorithm>
#include <cmath>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/services/browser.h"
#include "platform/services/image_codec.h"

namespace platform {

struct WebRequest::Transfer {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    char problem[CURL_ERROR_SIZE] = "";

    ~Transfer() {
        // libcurl wants the easy handle taken out of the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy, option, value);
    }

    void Confine(const WebLimits& limits) {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_TIMEOUT_MS, std::lround(limits.seconds * 1000));
        Set(CURLOPT_CONNECTTIMEOUT_MS, std::lround(limits.silence * 1000));
        // Less than one byte a second, over the whole time of `silence`, ends the transfer as
        // stalled.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, std::lround(limits.silence));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a name lookup
    }
};

WebRequest::WebRequest(const std::string& address, WebLimits limits) : limits(limits) {
    if (!IsWebAddress(address)) {
        error = "Not a web address";
        return;
    }
    transfer = std::make_unique<Transfer>();
    transfer->Confine(limits);
    transfer->Set(CURLOPT_URL, address.c_str());
    transfer->Set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer->Set(CURLOPT_FAILONERROR, 1L);
    transfer->Set(CURLOPT_ERRORBUFFER, transfer->problem);
    transfer->Set(CURLOPT_WRITEFUNCTION, &Receive);
    // libcurl keeps this pointer, so the request must stay at one address while the transfer
    // lives.
    transfer->Set(CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(transfer->multi, transfer->easy);
}

WebRequest::~WebRequest() = default;

std::size_t WebRequest::Receive(char* data, std::size_t, std::size_t count, void* request) {
    WebRequest& self = *static_cast<WebRequest*>(request);
    // Only bytes not yet taken count, so a stream emptied through TakeBody may run past the limit
    // in total.
    if (self.body.size() + count > self.limits.bytes) {
        self.error = "The download is too large";
        // Taking fewer bytes than were offered makes libcurl abort the transfer.
        return 0;
    }
    self.body.append(data, count);
    return count;
}

bool WebRequest::Done() {
    if (!transfer) return true;
    int count = 0;
    curl_multi_perform(transfer->multi, &count);
    if (count > 0) return false;
    const CURLMsg* outcome = curl_multi_info_read(transfer->multi, &count);
    const CURLcode code = outcome ? outcome->data.result : CURLE_FAILED_INIT;
    // An error set by Receive is kept, as it says more than libcurl's write error would. The text
    // must be copied before the reset, which destroys the `problem` buffer.
    if (code != CURLE_OK && error.empty()) error = *transfer->problem ? transfer->problem : curl_easy_strerror(code);
    transfer.reset();
    return true;
}

std::optional<Bitmap> WebRequest::Picture(int maxSide) {
    if (!error.empty()) return std::nullopt;
    std::optional<Bitmap> picture = DecodeImage(body, maxSide);
    if (!picture) error = fmt::format("Not a picture of at most {0} by {0} pixels", maxSide);
    return picture;
}

std::string AddressUnder(std::string base, std::string_view name) {
    // A server may decode the slashes before it resolves the path, so encoding them is not enough.
    std::string steps = fmt::format("/{}/", name);
    std::ranges::replace(steps, '\\', '/');
    if (steps.find("/../") != steps.npos) return {};

    if (std::ranges::count(base, '/') < 3) base += '/';  // or the name would run on from the host's
    const std::unique_ptr<char, decltype(&curl_free)> encoded(curl_easy_escape(nullptr, std::string(name).c_str(), 0),
                                                              curl_free);
    return base + encoded.get();
}

}  // namespace platform
