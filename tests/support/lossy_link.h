#pragma once

#include <atomic>
#include <thread>

/// How a link treats the datagrams that it carries.
struct LinkWeather {
    double loss = 0.1;     ///< of the datagrams, either way
    double delay = 0.1;    ///< seconds, either way
    double jitter = 0.03;  ///< seconds more or less than the delay, so that datagrams overtake one another
    unsigned seed = 1;
};

/// A UDP relay on loopback in front of a server, losing, delaying and reordering datagrams both ways as a poor
/// mobile network does. It serves until it goes, or for a minute at most.
class LossyLink {
public:
    explicit LossyLink(int serverPort, LinkWeather weather = {});
    ~LossyLink();
    LossyLink(const LossyLink&) = delete;

    /// Where a client connects instead of the server.
    int Port() const { return port; }
    int Lost() const { return lost; }
    int Passed() const { return passed; }

private:
    void Serve(int serverPort, LinkWeather weather);

    int front = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::atomic<int> lost{0}, passed{0};
    std::thread thread;
};
