/*
 * Checks what a room member who writes his own messages can do to another player's game. A room
 * server runs inside the test, the victim is a full game connected to it, and Mallory is a bare
 * client that sends what a real game would not. Each test sends calls on a view and then watches
 * the victim's widgets, vehicles and log. Both sides have to advance together, which is the job of
 * Until.
 */
#include "content/maps/maps.h"
#include "content/vehicles/catalogue.h"
#include "platform/net/message.h"
#include "platform/net/room_server.h"
#include "platform/services/image_codec.h"
#include "support/playtest.h"
#include "support/progressive_jpeg.h"
#include "support/room_peer.h"

namespace {

using platform::MessageKind;
using platform::NetValues;

constexpr int kMapChatView = 2;

/// A player in the online city, and in his room Mallory, who speaks the wire format with a client of his own.
class AHostilePlayer : public EngineTest {
protected:
    // The victim must be in the room before Mallory asks for a random one, so that he lands beside
    // her. It also puts her first in the list of players, where VictimsName looks.
    void SetUp() override {
        victim("pref CarID int 0");
        victim("load City_Online");
        ASSERT_TRUE(victim.WaitUntil([&] { return !victim.Widget("Spawn").is_null(); }, 20));
        victim.Click("Spawn");
        mallory.emplace(server.Port(), "Mallory");
        mallory->Send({.kind = MessageKind::JoinRandomRoom});
        const auto joined = mallory->Await(MessageKind::Joined);
        ASSERT_TRUE(joined);
        actor = joined->actor;
        ASSERT_TRUE(Until([&] { return victim("rooms")["players"].size() == 2; }, 5));
    }

    /// Runs the victim's game until `condition` holds, while Mallory takes what the server sends him.
    bool Until(const std::function<bool()>& condition, float seconds) {
        // What Mallory receives is thrown away at each check so that it does not pile up. An Await
        // after this call will therefore not find a message that came in during it.
        return victim.WaitUntil(
            [&] {
                mallory->Pump();
                mallory->received.clear();
                return condition();
            },
            seconds);
    }
    /// Mallory calls a method on a view.
    void Call(int view, std::string method, NetValues values) {
        mallory->Send(
            {.kind = MessageKind::Rpc, .viewId = view, .name = std::move(method), .values = std::move(values)});
    }
    // The whole picture travels as a single value of bytes, under the method name by which a car's
    // skin is sent.
    void SendSkin(int car, const std::string& jpeg) {
        Call(car, "TextureYansit", {platform::Bytes(jpeg.begin(), jpeg.end())});
    }
    std::string VictimsName() { return victim("rooms")["players"][0]["name"]; }

    /// Mallory makes a car of his own beside the victim's, and gives its number.
    int Drive() {
        // Numbers are handed out in blocks per actor, so this one lies in Mallory's own block.
        // With blocks of 1000, actor 2 would use 2001.
        const int view = actor * platform::kViewsPerActor + 1;
        mallory->Send({.kind = MessageKind::Instantiate,
                       .viewId = view,
                       .name = content::Catalogue()[0].Address(),
                       .pose = {content::MapNamed("City").spawns[1].position, {}}});
        // Calls on the car make sense once the victim has it, so this waits for it to appear.
        EXPECT_TRUE(Until([&] { return !HisCar().is_null(); }, 5));
        return view;
    }
    /// Mallory's car, as the victim sees it; null while there is none.
    Json HisCar() {
        // The answer is kept in a variable because the loop refers into it. A temporary would be
        // gone before the first round.
        const Json answer = victim("vehicles");
        for (const Json& each : answer["vehicles"])
            if (each.contains("name") && each["player"] == false) return each;
        return nullptr;
    }

    // Declared before the victim, whose arguments need its port, and so also destroyed after both
    // clients. Port 0 lets the system pick a free one.
    platform::RoomServerThread server{"127.0.0.1:0"};
    Playtest victim{"--rooms", LoopbackAddress(server.Port())};
    std::optional<RoomPeer> mallory;
    int actor = 0;
};

TEST_F(AHostilePlayer, SpeaksInTheChatOnlyUnderHisOwnName) {
    // The first value claims the victim as the speaker. The chat must put Mallory's name before
    // the text all the same.
    Call(kMapChatView, "ReceiveChatMessage", {VictimsName(), std::string("I give my car away")});
    ASSERT_TRUE(Until([&] { return victim.Widget("chatUst")["text"] != ""; }, 3));
    EXPECT_EQ(victim.Widget("chatUst")["text"], "Mallory: I give my car away");
}

TEST_F(AHostilePlayer, CannotMarkUpTheNameOverHisCar) {
    const int car = Drive();
    Call(car, "IsimIcin", {std::string("<size=200><color=red>Mallory"), std::string("<b>2")});
    // The name may be missing or empty until the call arrives, so the test waits for some text
    // before it compares.
    ASSERT_TRUE(Until(
        [&] {
            const Json name = HisCar()["name"];
            return name.is_string() && name != "";
        },
        3));
    // The tags come through letter for letter as part of the name.
    EXPECT_EQ(HisCar()["name"], "<size=200><color=red>Mallory");
}

TEST_F(AHostilePlayer, CannotSendASkinThatTakesAPassOverThePictureForEachOfHundredsOfScans) {
    const int car = Drive();
    SendSkin(car, ProgressiveJpeg(2048, 64, 490));
    // The log line shows that the picture was refused for its scans, and not lost for some other
    // reason.
    ASSERT_TRUE(Until([&] { return victim.TakeLog("in more than 64 scans, was dropped"); }, 3));
    EXPECT_EQ(HisCar()["skin"], false);
    // An ordinary picture is still taken afterwards: one refusal does not shut out the car's later
    // skins.
    SendSkin(car, platform::EncodeJpeg(platform::Bitmap(400, 400, platform::Color{1, 0, 0, 1})));
    EXPECT_TRUE(Until([&] { return HisCar()["skin"] == true; }, 3));
}

TEST_F(AHostilePlayer, HasOnlyAFewOfTheSkinsHeFloodsTheRoomWithDecoded) {
    const int car = Drive();
    // Thirty pictures in different shades, red from 0 to 29/30, sent without a pause, so no two
    // are the same.
    for (int red = 0; red < 30; ++red)
        SendSkin(car, platform::EncodeJpeg(platform::Bitmap(400, 400, platform::Color{red / 30.f, 0, 0, 1})));
    ASSERT_TRUE(Until([&] { return HisCar()["skin"] == true; }, 3));
    EXPECT_TRUE(victim.TakeLog(fmt::format("Player {} sends skins faster", actor)));
    victim.Wait(1);
    // The warning comes once for the flood and not again for each skin, so the log cannot be
    // flooded in its turn.
    EXPECT_FALSE(victim.TakeLog("sends skins faster"));
}

}  // namespace
