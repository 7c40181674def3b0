/*
 * Links an own car and a replica of the same model within one process, without a server. Pair sets
 * up both cars and the room, then relays the calls that the own car sends; Stream and Deliver pass
 * data straight to the replica's view.
 */
#include "online/room_pair.h"

#include "content/vehicles/catalogue.h"
#include "platform/net/rooms_client.h"
#include "platform/scene/loading.h"

void RoomPair::Pair(int id, Vec3 offset) {
    Spawn(id);
    EnterRoom();
    vehicle->Get<NetworkView>()->Assign(1001, kLocal);
    replica = The<Library>().Instantiate(content::Catalogue()[id].Address(), {vehicle->Position() + offset, {}});
    // The replica gets its owner, and the relays are bound, before the two frames run, so a call
    // sent during those frames is not missed.
    replica->Get<NetworkView>()->Assign(2001, kOther);
    RelayCalls();
    RunFrames(2);
}

void RoomPair::EnterRoom() {
    RoomsClient& client = The<Rooms>().Client();
    client.state = ClientState::InRoom;
    client.localActor = client.masterActor = kLocal;
    client.nickName = "Ayla";
    client.players = {{kLocal, "Ayla", true, true}, {kOther, "Deniz", false, false}};
}

void RoomPair::Stream(const std::function<void(NetValues&)>& spoil) {
    std::vector<NetValues> records;
    vehicle->Get<NetworkView>()->WriteStream(records);
    // Lets a test alter the first record between writing and reading, as if it had arrived that
    // way.
    if (spoil) spoil(records.front());
    replica->Get<NetworkView>()->ReadStream(records, &Player(kOther));
}

bool RoomPair::Deliver(const std::string& call, const NetValues& values, int actor) {
    return replica->Get<NetworkView>()->Receive(call, values, &Player(actor));
}

void RoomPair::RelayCalls() {
    using S = CarModificationSync;
    // The parameter types are either listed or taken from the handler's signature. A call that
    // isn't named here, such as RpcKaputOnline, must be relayed by the test that needs it.
    RelayCall<float, float, float, float, float, float>("SyncSus");
    RelayCall<float, float, float, float, float, float, float, float, float, float, float, float, float, float>(
        "SyncFrontCamber");
    RelayCall("SyncBiasAB", &S::SyncBiasAB);
    RelayCall<float, float, float, float, float, float, float>("SyncFinal");
    RelayCall("SyncFrontAnti", &S::SyncFrontAnti);
    RelayCall<float, float, float, float, float, float, float, float>("Vekrin_Suspansion");
    RelayCall("SyncSelectedRoofID", &S::SyncSelectedRoofID);
    RelayCall("UpdatePlayerState", &S::UpdatePlayerState);
    RelayCall("IsimIcin", &S::IsimIcin);
    RelayCall("oturIcin", &S::oturIcin);
    RelayCall("SyncSelectedColorsRGB", &S::SyncSelectedColorsRGB);
    RelayCall("SyncSelectedColorsSmooth", &S::SyncSelectedColorsSmooth);
    RelayCall("SyncSelectedColorsRGB_jant", &S::SyncSelectedColorsRGB_jant);
    RelayCall("SyncSelectedJantBoyaSmooth", &S::SyncSelectedJantBoyaSmooth);
    RelayCall("SyncSelectedColorsRGB_cam", &S::SyncSelectedColorsRGB_cam);
    RelayCall("TextureYansit", &S::TextureYansit);
    RelayCall("GorevAlindi", &S::GorevAlindi);
    RelayCall("Emoji", &S::Emoji);
}
