/*
 * Relays datagrams between clients and a server on loopback, dropping some and holding the rest
 * for a random time. A single thread does the work in Serve: it reads what has arrived, queues
 * each surviving datagram with the time it is due, and sends those whose time has come. Each
 * client gets its own socket towards the server, which is how an answer finds its way back. The
 * counters and the stop flag are atomic because other threads use them meanwhile.
 */
#include "support/lossy_link.h"

#include <chrono>
#include <map>
#include <queue>
#include <random>
#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLongestService = std::chrono::minutes(1);

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(std::uint16_t(port));
    return address;
}

int BoundSocket(int port) {
    // Non-blocking, so the loops in Serve can read until nothing is left without getting stuck.
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    const sockaddr_in address = Loopback(port);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("The lossy link cannot bind on loopback");
    return socket;
}

/// A datagram on its way, sent from `socket` to `to` when it is due.
struct InFlight {
    Clock::time_point due;
    int socket;
    sockaddr_in to;
    std::vector<char> bytes;
    // With std::greater this puts the earliest due time on top of the queue, whatever order the
    // datagrams came in.
    bool operator>(const InFlight& other) const { return due > other.due; }
};

/// Who is on the client's side of each socket towards the server.
struct Client {
    sockaddr_in address;
    int upstream;
};

}  // namespace

LossyLink::LossyLink(int serverPort, LinkWeather weather) : front(BoundSocket(0)) {
    sockaddr_in bound{};
    // The socket was bound to port 0, which lets the system pick a free one; only getsockname
    // tells which.
    socklen_t length = sizeof bound;
    getsockname(front, reinterpret_cast<sockaddr*>(&bound), &length);
    port = ntohs(bound.sin_port);
    // Started last, when the front socket and the port are ready.
    thread = std::thread([this, serverPort, weather] { Serve(serverPort, weather); });
}

LossyLink::~LossyLink() {
    stop = true;
    // The thread uses the front socket until it ends, so closing comes after the join.
    thread.join();
    close(front);
}

void LossyLink::Serve(int serverPort, LinkWeather weather) {
    std::mt19937 random(weather.seed);
    std::uniform_real_distribution<double> chance(0, 1), spread(-weather.jitter, weather.jitter);
    std::priority_queue<InFlight, std::vector<InFlight>, std::greater<>> inFlight;
    std::map<std::pair<std::uint32_t, std::uint16_t>, Client> clients;
    const sockaddr_in server = Loopback(serverPort);
    const auto end = Clock::now() + kLongestService;

    const auto forward = [&](int socket, const sockaddr_in& to, std::vector<char> bytes) {
        if (chance(random) < weather.loss) return void(++lost);
        // With a delay of 0.1 and a jitter of 0.03 the wait is 70 to 130 ms, so a datagram sent 20
        // ms after another can arrive first.
        const auto delay = std::chrono::duration<double>(weather.delay + spread(random));
        inFlight.push(
            {Clock::now() + std::chrono::duration_cast<Clock::duration>(delay), socket, to, std::move(bytes)});
    };
    const auto receive = [](int socket, sockaddr_in& from, std::vector<char>& bytes) {
        // No UDP datagram is larger than this, so none is cut short.
        bytes.resize(65536);
        socklen_t length = sizeof from;
        const ssize_t size =
            recvfrom(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        bytes.resize(size > 0 ? std::size_t(size) : 0);
        return size > 0;
    };

    while (!stop && Clock::now() < end) {
        std::vector<pollfd> watched{{front, POLLIN, 0}};
        // Runs parallel to watched; index 0 is the front socket, which belongs to no client. The
        // pointers stay good while clients are added, since a map does not move its elements.
        std::vector<const Client*> owners{nullptr};
        for (const auto& [key, client] : clients)
            watched.push_back({client.upstream, POLLIN, 0}), owners.push_back(&client);
        // The wait ends after a millisecond even when nothing arrives, so due datagrams leave on
        // time and a stop is noticed.
        poll(watched.data(), watched.size(), 1);

        sockaddr_in from{};
        std::vector<char> bytes;
        while (receive(front, from, bytes)) {
            auto [found, added] = clients.try_emplace({from.sin_addr.s_addr, from.sin_port}, Client{from, -1});
            // The -1 only holds the place until here, so a known client does not open another
            // socket.
            if (added) found->second.upstream = BoundSocket(0);
            forward(found->second.upstream, server, std::move(bytes));
        }
        // A client added just above is not in watched yet; its answers are read from the next
        // round on.
        for (std::size_t index = 1; index < watched.size(); ++index)
            while (receive(watched[index].fd, from, bytes)) forward(front, owners[index]->address, std::move(bytes));

        // The reference to the top stays valid until the pop, which comes after the send.
        for (; !inFlight.empty() && inFlight.top().due <= Clock::now(); inFlight.pop(), ++passed) {
            const InFlight& next = inFlight.top();
            sendto(next.socket, next.bytes.data(), next.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&next.to),
                   sizeof next.to);
        }
    }
    // Datagrams still queued at the end are dropped.
    for (const auto& [key, client] : clients) close(client.upstream);
}
