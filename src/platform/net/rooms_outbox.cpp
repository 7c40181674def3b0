/*
 * Keeps this client's sending below the server's limits with two allowances, one of messages and
 * one of bytes, that refill with time and shrink with each letter sent. Calls and requests that
 * find no allowance wait in order, while stream updates are left out instead. Open must come first
 * on each connection.
 */
#include "platform/net/rooms_outbox.h"

#include "platform/core/log.h"
#include "platform/net/link.h"
#include "platform/net/room_server.h"

namespace platform {
namespace {

using Server = RoomServer::PeerLimits;
// If the server takes 100 messages a second, this client may send at most 80.
static_assert(OutgoingLimits::messagesPerSecond <= 0.8 * Server::messagesPerSecond);
static_assert(OutgoingLimits::bytesPerSecond <= 0.8 * Server::bytesPerSecond);
static_assert(OutgoingLimits::messageBurst <= 0.85 * Server::messageBurst);
static_assert(OutgoingLimits::byteBurst <= 0.85 * Server::byteBurst);
// Otherwise the largest packet could never be covered, and would block the queue behind it for
// good.
static_assert(OutgoingLimits::byteBurst >= LinkLimits::packet);

constexpr double kReportPeriod = 5;  ///< seconds between two lines of the log about what was kept back

}  // namespace

void RoomsOutbox::Open(double now) {
    waiting.clear();
    waitingBytes = 0;
    messages = OutgoingLimits::messageBurst, bytes = OutgoingLimits::byteBurst, toppedUpAt = now;
}

void RoomsOutbox::Post(_ENetPeer* peer, const Bytes& letter, bool reliable, bool droppable, double now) {
    Flush(peer, now);
    // While anything waits, a new letter waits too, even if it would fit, so that the order is
    // kept.
    if (waiting.empty() && Covers(1, letter.size(), false)) return Spend(peer, letter, reliable);
    const bool full = waiting.size() >= OutgoingLimits::waitingMessages ||
                      waitingBytes + letter.size() > OutgoingLimits::waitingBytes;
    // Only droppable letters are lost to a full queue; others are added beyond its limits.
    if (full && droppable) {
        ++dropped;
    } else {
        ++held;
        waiting.push_back({letter, reliable});
        waitingBytes += letter.size();
    }
    Report(now);
}

bool RoomsOutbox::StreamsFit(int count, double now) {
    TopUp(now);
    if (waiting.empty() && Covers(count, 0, true)) return true;
    leftOut += count;
    Report(now);
    return false;
}

void RoomsOutbox::PostStream(_ENetPeer* peer, const Bytes& letter, bool reliable, double now) {
    // Relies on StreamsFit having topped up just before; that checked only the number of messages,
    // so the bytes are checked here.
    if (Covers(1, letter.size(), true)) return Spend(peer, letter, reliable);
    ++leftOut;
    Report(now);
}

void RoomsOutbox::Flush(_ENetPeer* peer, double now) {
    TopUp(now);
    while (!waiting.empty() && Covers(1, waiting.front().bytes.size(), false)) {
        Spend(peer, waiting.front().bytes, waiting.front().reliable);
        waitingBytes -= waiting.front().bytes.size();
        waiting.pop_front();
    }
    Report(now);
}

void RoomsOutbox::TopUp(double now) {
    const double elapsed = std::max(now - toppedUpAt, 0.0);
    toppedUpAt = now;
    // Capped at the burst, so a long silence saves up no more than that.
    messages = std::min(messages + elapsed * OutgoingLimits::messagesPerSecond, OutgoingLimits::messageBurst);
    bytes = std::min(bytes + elapsed * OutgoingLimits::bytesPerSecond, OutgoingLimits::byteBurst);
}

bool RoomsOutbox::Covers(double count, std::size_t size, bool forStreams) const {
    // Streams must leave a reserve for calls: if it were 10 messages, 14 left would cover 4
    // streams but not 5.
    const double keptMessages = forStreams ? OutgoingLimits::messagesForCalls : 0;
    const double keptBytes = forStreams ? OutgoingLimits::bytesForCalls : 0;
    return messages >= count + keptMessages && bytes >= double(size) + keptBytes;
}

void RoomsOutbox::Spend(_ENetPeer* peer, const Bytes& letter, bool reliable) {
    messages -= 1, bytes -= double(letter.size());
    SendEncoded(peer, letter, reliable);
}

void RoomsOutbox::Report(double now) {
    // Counts keep adding up between lines, so none is lost to the pause.
    if (held + leftOut + dropped == 0 || now < reportedAt + kReportPeriod) return;
    LogWarning(
        "To stay within what the room server allows, held back {} messages, left out {} stream updates and "
        "dropped {}",
        held, leftOut, dropped);
    held = leftOut = dropped = 0;
    reportedAt = now;
}

}  // namespace platform
