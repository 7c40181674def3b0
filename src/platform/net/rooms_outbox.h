#pragma once

#include <deque>

#include "platform/net/message.h"

struct _ENetPeer;

namespace platform {

/// What this game lets itself send to the room server: a share of what the server lets one connection send, counted
/// by the wall clock as the server counts it, so that no burst of the game's own, nor any news that others make it
/// answer, gets it cut off. Time that runs faster in the game than on the wall, as it does after a stall, changes
/// nothing.
/// It keeps a fifth below the server's rates and a sixth below its bursts: the server counts a message when it handles
/// it, so messages sent evenly may reach its count in bunches.
struct OutgoingLimits {
    static constexpr double messagesPerSecond = 96;
    static constexpr double messageBurst = 300;
    static constexpr double bytesPerSecond = 100 * 1024;
    static constexpr double byteBurst = 800 * 1024;  ///< more than the largest packet, which must fit
    /// What streams leave of the allowance to calls and requests, so that a batch of calls, a skin picture among
    /// them, never waits behind them.
    static constexpr double messagesForCalls = 32;
    static constexpr double bytesForCalls = 64 * 1024;
    /// What may wait at most: about ten seconds' worth.
    static constexpr std::size_t waitingMessages = 1000;
    static constexpr std::size_t waitingBytes = 1024 * 1024;
};

/// The messages of one connection to the room server, on their way out within `OutgoingLimits`. A call or a request
/// that finds no allowance waits, in order, for the allowance to come back; a round of streams that finds none is left
/// out, since the next round carries each view's state anew. What is held back, left out or dropped is counted, and
/// summed up in the log every few seconds while it lasts.
class RoomsOutbox {
public:
    /// A full allowance, for a new connection, which the server starts with a full one too.
    void Open(double now);
    /// Sends at once, or after what waits, when the allowance has come back. Only what may be lost is ever dropped,
    /// when too much waits already: a request or an instance always waits its turn.
    void Post(_ENetPeer* peer, const Bytes& bytes, bool reliable, bool droppable, double now);
    /// Whether `count` streams may be written now: nothing waits, and the allowance has room for them beyond what
    /// streams leave to calls. All of a round of streams go, or none, so that every view keeps the same pace.
    bool StreamsFit(int count, double now);
    /// Sends a stream that `StreamsFit` let through, or leaves it out when its bytes do not fit.
    void PostStream(_ENetPeer* peer, const Bytes& bytes, bool reliable, double now);
    /// Sends what waits, as far as the allowance reaches.
    void Flush(_ENetPeer* peer, double now);

private:
    struct Letter {
        Bytes bytes;
        bool reliable;
    };
    void TopUp(double now);
    bool Covers(double count, std::size_t bytes, bool forStreams) const;
    void Spend(_ENetPeer* peer, const Bytes& bytes, bool reliable);
    void Report(double now);

    std::deque<Letter> waiting;
    std::size_t waitingBytes = 0;
    double messages = 0, bytes = 0, toppedUpAt = 0;
    int held = 0, leftOut = 0, dropped = 0;
    double reportedAt = -1e9;
};

}  // namespace platform
