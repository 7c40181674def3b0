/*
 * Fetches from a local server and checks that a request ends with either a picture or a fitting
 * error. Requests run in the background and are polled until done; only then are the picture and
 * the error read. The last test covers how a name is joined to a base address.
 */
#include "platform/services/web_request.h"

#include <gmock/gmock.h>

#include "platform/services/image_codec.h"
#include "support/web_server.h"

namespace {

using namespace platform;
using namespace std::literals;

// Has no deadline of its own and relies on the request's time limit to end the loop.
void Finish(WebRequest& request) {
    while (!request.Done()) std::this_thread::sleep_for(1ms);
}

TEST(WebRequests, FetchAPictureThroughARedirect) {
    WebServer server;
    server.Serve("/picture", EncodePng(Bitmap(3, 2, kWhite)));
    server.routes.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/picture"); });
    WebRequest request(server.Address("/moved"));
    Finish(request);
    EXPECT_EQ(request.Picture(8).value().width, 3);
}

TEST(WebRequests, EndWithAnErrorWhateverTheServerDoes) {
    WebServer server;
    server.Serve("/text", "hello");
    server.Serve("/huge", EncodePng(Bitmap(9, 1)));
    // Pieces of 4096 bytes pass the limit of 50000 with the 13th, at 53248.
    server.ServeEndlessly("/flood", std::string(4096, 'x'), 0ms);
    // Data keeps arriving, so a limit on silence alone would never end this; the limit has to
    // cover the whole request.
    server.ServeEndlessly("/trickle", "x", 20ms);
    server.ServeEndlessly("/stall", "", 20ms);
    server.routes.Get("/local", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    server.routes.Get("/loop", [](const auto&, auto& response) { response.set_redirect("/loop"); });
    for (auto [path, error] : {std::pair{"/missing", "404"},
                               {"/text", "Not a picture"},
                               {"/huge", "Not a picture"},
                               {"/flood", "too large"},
                               {"/trickle", "timed out"},
                               {"/stall", "timed out"},
                               {"/local", "\"file\""},
                               {"/loop", "redirects"}}) {
        SCOPED_TRACE(path);
        // The view literal makes this compare text and not pointers. Other cases get 20 s so that
        // they fail for their own reason and not for lack of time.
        WebRequest request(server.Address(path), {.seconds = error == "timed out"sv ? 0.3f : 20, .bytes = 50000});
        Finish(request);
        EXPECT_FALSE(request.Picture(8));
        EXPECT_THAT(request.Error(), testing::ContainsRegex(error));
    }
    WebRequest local("file:///etc/passwd");
    // The scheme is refused at once, so the request is done without any waiting.
    EXPECT_TRUE(local.Done() && local.Body().empty() && !local.Error().empty());
}

TEST(WebRequests, ANameCannotLeaveItsFolder) {
    // Letters outside ASCII are escaped as UTF-8 bytes, and "?" and "#" are escaped because they
    // would otherwise start a query or fragment. Slashes stay.
    EXPECT_EQ(AddressUnder("http://a/s/", "kuş 1.png?x#/y"), "http://a/s/ku%C5%9F%201.png%3Fx%23%2Fy");
    // A slash is added to the base, or the name would run on into the host.
    EXPECT_EQ(AddressUnder("http://a", ".evil.org"), "http://a/.evil.org");
    for (const char* name : {"..", "../x", "a/../../x", "..\\x"}) EXPECT_EQ(AddressUnder("http://a/s/", name), "");
}

}  // namespace
