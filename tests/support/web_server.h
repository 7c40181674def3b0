#pragma once

#include <thread>

#include <fmt/core.h>
#include <httplib.h>

/// An HTTP server on loopback. Give `routes` its handlers before the first request.
class WebServer {
public:
    WebServer() : port(routes.bind_to_any_port("127.0.0.1")), thread([this] { routes.listen_after_bind(); }) {
        while (!routes.is_running()) std::this_thread::yield();
    }
    ~WebServer() { routes.stop(); }

    std::string Address(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }
    void Serve(const std::string& path, std::string body) {
        routes.Get(path, [body](const auto&, auto& response) { response.set_content(body, "image/png"); });
    }
    /// Answers with `chunk` after `chunk`, each followed by a pause, for as long as the client listens.
    void ServeEndlessly(const std::string& path, std::string chunk, std::chrono::milliseconds pause) {
        routes.Get(path, [=](const auto&, auto& response) {
            response.set_chunked_content_provider("image/png", [=](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(pause);
                return sink.is_writable() && (chunk.empty() || sink.write(chunk.data(), chunk.size()));
            });
        });
    }

    httplib::Server routes;

private:
    int port;
    std::jthread thread;
};
