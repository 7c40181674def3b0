// A region on loopback: 1,000 players in 100 rooms of ten, or a full server of 4,000 in 400, against one server
// thread. Each player streams its car ten times a second and calls the room now and then.

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include "platform/net/link.h"
#include "platform/net/room_server.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;
// Each worker serves every fourth room, so no room is touched by two threads and none needs a
// lock.
constexpr int kPlayersARoom = 10, kWorkers = 4;
constexpr double kStreamRate = 10, kCallEvery = 3;  ///< Hz; seconds
constexpr auto kWarmUp = std::chrono::seconds(1), kMeasured = std::chrono::seconds(5);

// Heap blocks in use plus those mapped directly, for the whole process: server and players
// together.
double Megabytes() { return double(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6; }

/// The ten players of one room, on one host of their own loopback address (the server takes 16 from one address).
struct Room {
    ENetHost* host = nullptr;
    std::vector<ENetPeer*> players;
    // The numbers that the server gave, by player index; zero until that player has joined.
    std::vector<int> actors;
    int joined = 0;
    std::vector<double> delays;  ///< milliseconds from sending to arriving
    // The same seed in every room, so that the draws repeat from run to run.
    std::mt19937 random{5};      ///< of this room's worker
    double due = 0;              ///< seconds, when its players stream next
};

// Holds all the players and their connections. The constructor only starts connecting; Gather must
// succeed before Play, because the streamed view ids are made from the actor numbers that arrive
// on joining.
class Region {
public:
    /// Players `inStep` all stream at the same moment, the worst case; otherwise the rooms take turns.
    Region(int port, bool inStep, int count) : start(Clock::now()), rooms(count), inStep(inStep) {
        ParseAddress("127.0.0.1:" + std::to_string(port), server);
        for (int index = 0; index < count; ++index) {
            ENetAddress own{};
            // Two hundred rooms to each third number, so the last stays between 2 and 201: room
            // 250 gets 127.0.2.52. Port 0 lets the system choose one.
            ParseAddress(fmt::format("127.0.{}.{}:0", 1 + index / 200, 2 + index % 200), own);
            Room& room = rooms[index];
            room.host = OpenHost(&own, kPlayersARoom);
            room.actors.assign(kPlayersARoom, 0);
            for (int player = 0; player < kPlayersARoom; ++player)
                room.players.push_back(enet_host_connect(room.host, &server, kLinkChannels, std::uint32_t(player)));
        }
    }
    ~Region() {
        // Destroying a host frees its peers too, so the players need no clean-up of their own.
        for (Room& room : rooms) enet_host_destroy(room.host);
    }

    /// Until every player is in its room.
    bool Gather() {
        // Serves the rooms over and over on the calling thread, which carries each player through
        // the handshake. Gives up with false after 30 s.
        const auto end = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < end) {
            int joined = 0;
            for (int index = 0; index < Count(); ++index) joined += Serve(index, false);
            if (joined == Count() * kPlayersARoom) return true;
        }
        return false;
    }

    /// Plays for `length` on `kWorkers` threads; gives the bytes that the players received.
    std::uint64_t Play(Clock::duration length, bool measured) {
        // Cleared before the workers start, so that each call reports only its own bytes and
        // delays and the warm-up leaves nothing behind.
        for (Room& room : rooms) room.host->totalReceivedData = 0, room.delays.clear();
        const auto end = Clock::now() + length;
        std::vector<std::thread> workers;
        for (int worker = 0; worker < kWorkers; ++worker)
            workers.emplace_back([this, worker, end, measured] {
                // Taking turns through the tenth of a second, as players who joined at random times do.
                for (int index = worker; index < Count(); index += kWorkers)
                    rooms[index].due = Now() + (inStep ? 0 : index / kStreamRate / Count());
                // Out of step, the first moments are spread over a tenth of a second: with 100
                // rooms, room 25 starts 0.025 s in.
                while (Clock::now() < end) {
                    for (int index = worker; index < Count(); index += kWorkers) {
                        // The due time moves on by a fixed 0.1 s, not from the present moment, so
                        // a late pass does not lower the average rate.
                        if (Now() >= rooms[index].due) rooms[index].due += 1 / kStreamRate, Stream(index);
                        Serve(index, measured);
                    }
                    // Leaves processor time for the server's thread. A message that arrives during
                    // the sleep is read only afterwards, so the sleep is part of the measured
                    // delay.
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
            });
        // The totals below are read only once no worker can still change them.
        for (auto& worker : workers) worker.join();
        std::uint64_t bytes = 0;
        // ENet counts in 32 bits for each host; the sum is kept in 64.
        for (const Room& room : rooms) bytes += room.host->totalReceivedData;
        return bytes;
    }

    // Gathers every room's delays in one list, unsorted. Call it after Play has returned, when no
    // worker is adding to them.
    std::vector<double> Delays() const {
        std::vector<double> all;
        for (const Room& room : rooms) all.insert(all.end(), room.delays.begin(), room.delays.end());
        return all;
    }

    int Count() const { return int(rooms.size()); }

private:
    double Now() const { return std::chrono::duration<double>(Clock::now() - start).count(); }
    // Microseconds since the region was made. They fit 32 bits for about 35 minutes, far longer
    // than the 30 s of gathering and 6 s of play. Sender and receiver share this clock, so their
    // stamps can be subtracted.
    std::int32_t Stamp() const { return std::int32_t(Now() * 1e6); }

    void Stream(int index) {
        Room& room = rooms[index];
        for (int player = 0; player < kPlayersARoom; ++player) {
            // Actor 7 streams as view 7001.
            const int viewId = room.actors[player] * 1000 + 1;
            // The stamp goes first, in streams and calls alike, because Serve looks for it there.
            const NetValues car{Stamp(), Vec3(100, 2, 300), Quat(1, 0, 0, 0), Vec3(20, 0, 3), 20.f, std::uint8_t(3)};
            SendMessage(room.players[player], {.kind = MessageKind::Stream, .viewId = viewId, .records = {car}}, false);
            // One chance in 30 at ten streams a second: a call every three seconds on average.
            if (std::uniform_int_distribution<int>(0, int(kCallEvery * kStreamRate) - 1)(room.random) == 0)
                SendMessage(room.players[player],
                            {.kind = MessageKind::Rpc, .viewId = viewId, .name = "Korna", .values = {Stamp(), true}});
        }
        // Sends the queued messages now instead of at the next service, which would add to the
        // delay.
        enet_host_flush(room.host);
    }

    /// Takes what arrived; gives how many of the room's players are in it.
    int Serve(int index, bool measured) {
        Room& room = rooms[index];
        ENetEvent event;
        // A timeout of zero never waits, so one quiet room does not hold up the others on the same
        // worker.
        while (enet_host_service(room.host, &event, 0) > 0) {
            // Equals kPlayersARoom when the peer is not in the list, hence the range check before
            // the index is used.
            const int player = int(std::ranges::find(room.players, event.peer) - room.players.begin());
            // A connection that a server busy with thousands of others did not answer in time is tried again.
            if (event.type == ENET_EVENT_TYPE_DISCONNECT && player < kPlayersARoom && !room.actors[player])
                room.players[player] = enet_host_connect(room.host, &server, kLinkChannels, std::uint32_t(player));
            // Joining goes by replies: Hello on connecting, a request for the room on Welcome, and
            // the actor number with Joined.
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                SendMessage(event.peer, {.kind = MessageKind::Hello, .name = fmt::format("player {}", player)});
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            std::string error;
            const auto message = DecodeMessage(event.packet->data, event.packet->dataLength, error);
            // A received packet is the receiver's to free. Doing it before the check below covers
            // messages that fail to decode as well.
            enet_packet_destroy(event.packet);
            if (!message) continue;
            if (message->kind == MessageKind::Welcome)
                SendMessage(event.peer, {.kind = MessageKind::JoinOrCreateRoom,
                                         .name = fmt::format("room {}", index),
                                         .options = {.maxPlayers = kPlayersARoom}});
            if (message->kind == MessageKind::Joined) room.actors[player] = message->actor, ++room.joined;
            // Finds the list that begins with the sender's stamp: the first record of a stream or
            // the arguments of a call. Other kinds give null and are not timed.
            const NetValues* values = message->kind == MessageKind::Stream && !message->records.empty()
                                          ? &message->records.front()
                                      : message->kind == MessageKind::Rpc ? &message->values
                                                                          : nullptr;
            // One delay for each message received, from microseconds to milliseconds: a difference
            // of 2,500 is kept as 2.5.
            if (measured && values && !values->empty())
                if (const auto* sent = std::get_if<std::int32_t>(&values->front()))
                    room.delays.push_back((Stamp() - *sent) / 1e3);
        }
        enet_host_flush(room.host);
        return room.joined;
    }

    Clock::time_point start;
    ENetAddress server{};
    std::vector<Room> rooms;
    bool inStep;
};

void RelayAFullRegion(benchmark::State& state) {
    for (auto _ : state) {
        // Taken before the server exists, so both memory figures include it.
        const double before = Megabytes();
        RoomServerThread server("127.0.0.1:0");
        state.counters["server at rest MB"] = Megabytes() - before;
        Region region(server.Port(), state.range(0) != 0, int(state.range(1)));
        if (!region.Gather()) return state.SkipWithError("not every player got into a room");
        region.Play(kWarmUp, false);
        // Read after joining and warm-up, so that only the measured five seconds count: 2.5 s of
        // processor time would show as 50 %.
        const double used = server.ProcessorSeconds();
        const std::uint64_t bytes = region.Play(kMeasured, true);
        const double seconds = std::chrono::duration<double>(kMeasured).count();
        state.counters["server core %"] = (server.ProcessorSeconds() - used) / seconds * 100;
        std::vector<double> delays = region.Delays();
        std::ranges::sort(delays);
        // Needs sorted delays and rounds the position down: of 200 delays, p99 takes index 197.
        // With none it gives 0.
        const auto percentile = [&](double part) {
            return delays.empty() ? 0 : delays[std::size_t(part * (delays.size() - 1))];
        };
        state.counters["relay p50 ms"] = percentile(0.5);
        state.counters["relay p99 ms"] = percentile(0.99);
        state.counters["relay max ms"] = delays.empty() ? 0 : delays.back();
        state.counters["relayed k"] = double(delays.size()) / 1e3;
        state.counters["player receives kB/s"] = double(bytes) / (region.Count() * kPlayersARoom) / seconds / 1e3;
        state.counters["process with players MB"] = Megabytes() - before;
    }
}
// One pass is enough, since it already plays for six seconds.
BENCHMARK(RelayAFullRegion)
    ->ArgNames({"inStep", "rooms"})
    ->Args({0, 100})
    ->Args({1, 100})
    ->Args({0, 400})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
