/*
 * Keeps one ENet link to a region's room server and passes its messages on to the game. Pump turns
 * network events into closures on the `news` queue, and Deliver runs them in order, so no listener
 * is called from inside the ENet loop. Outgoing messages go through Checked and then the outbox,
 * which decides when they leave. A lost or ended connection goes through Lost, which queues its
 * own news behind what came before.
 */
#include "platform/net/rooms_client.h"

#include <chrono>

#include "platform/core/log.h"
#include "platform/net/link.h"
#include "platform/net/network_view.h"
#include "platform/net/room_server.h"

namespace platform {
namespace {

constexpr double kLocalAnswer = 0.5;  ///< seconds that a server on this computer takes at most to answer
constexpr double kRemoteAnswer = 5;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RoomsClient::RoomsClient() = default;
RoomsClient::~RoomsClient() { Close(); }

// True means only that dialling has begun. No host may be open yet, as `host` is overwritten. A
// `leaving` left set by an earlier Disconnect would make Lost report a later loss as the client's
// own request, so it is cleared.
bool RoomsClient::Connect(const Region& region, bool mayHostIt) {
    ENetAddress target{};
    if (!ParseAddress(region.address, target)) {
        LogWarning("The region \"{}\" has no usable address \"{}\"", region.code, region.address);
        return false;
    }
    host = OpenHost(nullptr, 1);
    if (!host) return false;
    address = region.address, regionName = region.name, mayHost = mayHostIt, leaving = false;
    state = ClientState::Connecting;
    Redial();
    return true;
}

void RoomsClient::Redial() {
    ENetAddress target{};
    ParseAddress(address, target);
    peer = enet_host_connect(host, &target, kLinkChannels, 0);
    dialledAt = SteadySeconds();
}

// enet_peer_disconnect_now raises no event on this side, so Lost is called by hand, with `leaving`
// already set.
void RoomsClient::Disconnect() {
    if (state == ClientState::Disconnected) return;
    leaving = true;
    if (linked) {
        enet_peer_disconnect_now(peer, std::uint32_t(DisconnectCause::ClientRequest));
        enet_host_flush(host);
    }
    Lost(std::uint32_t(DisconnectCause::ClientRequest));
}

// Unlike Lost, this queues no news and leaves `state` as it is.
void RoomsClient::Close() {
    if (peer && linked) enet_peer_disconnect_now(peer, std::uint32_t(DisconnectCause::ClientRequest));
    if (host) enet_host_destroy(host);
    host = nullptr, peer = nullptr, linked = false;
    hosted.reset();
}

void RoomsClient::Pump() {
    ENetEvent event;
    // `host` is tested on each turn because Lost destroys it inside the loop.
    while (host && enet_host_service(host, &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // Send does nothing until `linked` is set, and opening the outbox before Hello
            // discards letters still waiting from an earlier connection.
            linked = true;
            outbox.Open(SteadySeconds());
            Send({.kind = MessageKind::Hello, .name = nickName});
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            Lost(event.data);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Arrive(event.packet->data, event.packet->dataLength);
            enet_packet_destroy(event.packet);
        }
    }
    if (host && !linked) WaitForServer();
    if (linked) outbox.Flush(peer, SteadySeconds());
    if (host) enet_host_flush(host);
}

// With `mayHost`, the first dial gets 0.5 s; then a server is started here and the second dial
// gets 5 s, so giving up takes about 5.5 s in all.
void RoomsClient::WaitForServer() {
    const double waited = SteadySeconds() - dialledAt;
    if (waited < (mayHost ? kLocalAnswer : kRemoteAnswer)) return;
    enet_peer_reset(peer);
    if (!mayHost) return Lost(std::uint32_t(DisconnectCause::ServerUnreachable));
    // A failed bind means that another game has just started a server there: it answers the next call.
    mayHost = false;
    hosted = std::make_unique<RoomServerThread>(address);
    if (!hosted->Listening()) hosted.reset();
    if (hosted) LogInfo("Hosting the room server on {}", address);
    Redial();
}

void RoomsClient::Lost(std::uint32_t data) {
    const bool wasLinked = linked;
    DisconnectCause cause = leaving ? DisconnectCause::ClientRequest : CauseOf(data);
    // When the data names no cause, or a client request that this client did not make, the link
    // decides: ServerTimeout if it had been up, ServerUnreachable if not.
    if (cause == DisconnectCause::None || (!leaving && cause == DisconnectCause::ClientRequest))
        cause = wasLinked ? DisconnectCause::ServerTimeout : DisconnectCause::ServerUnreachable;
    if (host) enet_host_destroy(host);
    host = nullptr, peer = nullptr, linked = false;
    state = ClientState::Disconnected;
    lastCause = cause;
    news.push_back([this, cause] {
        ForgetRoom();
        regionName.clear();
        Notify(&RoomsCallbacks::OnDisconnected, cause);
    });
}

void RoomsClient::Arrive(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::optional<Message> message = DecodeMessage(data, size, error);
    // The order of MessageKind matters: whatever a client is to receive must stand at Rpc or after
    // it.
    if (!message || message->kind < MessageKind::Rpc) {
        LogWarning("Dropped a message from the room server: {}", message ? "not for a client" : error);
        return;
    }
    news.push_back([this, message = std::move(*message)] { (this->*ReceiverOf(message.kind))(message); });
}

void RoomsClient::Deliver() {
    while (!news.empty() && !newsHeld) {
        // Taken off the queue before it runs, since a callback may queue more news or hold the
        // rest.
        const auto next = std::move(news.front());
        news.pop_front();
        next();
    }
}

void RoomsClient::Send(const Message& message, bool reliable) {
    if (!peer || !linked) return;
    const Bytes bytes = Checked(message);
    if (!bytes.empty()) outbox.Post(peer, bytes, reliable, message.kind == MessageKind::Rpc, SteadySeconds());
}

Bytes RoomsClient::Checked(const Message& message) const {
    // The server would drop it whole, and say so only in its own log.
    Bytes bytes = EncodeMessage(message);
    std::string error;
    if (bytes.size() > LinkLimits::packet) error = "larger than a packet";
    if (error.empty() && DecodeMessage(bytes, error)) return bytes;
    LogWarning("Did not send a message \"{}\" of kind {} to the room server: {}", message.name, int(message.kind),
               error);
    return {};
}

void RoomsClient::WriteStreams(double now, int rate) {
    if (state != ClientState::InRoom || rate <= 0 || now < streamsDueAt) return;
    // At rate 10, a round due at 5.00 and written at 5.02 makes the next due at 5.10, so late
    // frames do not lower the rate. After a pause until 8.00 the next is due at 8.00, not at 5.20,
    // so missed rounds are not made up.
    streamsDueAt = std::max(streamsDueAt + 1.0 / rate, now);
    const std::vector<Ref<NetworkView>> streamed = StreamedViews();
    // The due time has already moved on, so a round that does not fit is skipped, not tried again
    // on the next frame.
    if (!linked || !outbox.StreamsFit(int(streamed.size()), SteadySeconds())) return;
    for (const auto& view : streamed) {
        if (!view) continue;
        const bool reliable = view->synchronization == ViewSynchronization::Reliable;
        Message stream{.kind = MessageKind::Stream, .viewId = view->ViewId(), .number = reliable};
        view->WriteStream(stream.records);
        if (const Bytes bytes = Checked(stream); !bytes.empty())
            outbox.PostStream(peer, bytes, reliable, SteadySeconds());
    }
}

std::vector<Ref<NetworkView>> RoomsClient::StreamedViews() const {
    std::vector<Ref<NetworkView>> streamed;
    for (const auto& view : views)
        if (view && view->IsLive() && view->ViewId() != 0 && view->IsMine() &&
            view->synchronization != ViewSynchronization::Off && !view->observedComponents.empty())
            streamed.push_back(view);
    return streamed;
}

NetworkView* RoomsClient::FindView(int viewId) const {
    for (const auto& view : views)
        if (view && view->ViewId() == viewId) return view.Get();
    return nullptr;
}

// The pointer goes into `players` and lasts only until that list changes.
const RoomPlayer* RoomsClient::Player(int actor) const {
    const auto found = std::ranges::find(players, actor, &RoomPlayer::actorNumber);
    return found != players.end() ? &*found : nullptr;
}

}  // namespace platform
