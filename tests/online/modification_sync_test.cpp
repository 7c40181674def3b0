/*
 * Checks what the owner's car sends to its copies and what a copy accepts. Pair puts the own car
 * and a replica into one process; calls sent by the own car are noted in `heard` and passed to the
 * replica, while Deliver and Stream hand the replica a call or a stream directly. Tests move game
 * time on with Run and then compare the two cars. Skins also need AwaitFrames, because game time
 * alone doesn't wait for the worker that decodes them.
 */
#include <chrono>

#include "garage/parts/part_slots.h"
#include "online/room_pair.h"
#include "paint/body_paint.h"
#include "paint/trim_paint.h"
#include "platform/anim/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/services/image_codec.h"
#include "platform/store/preferences.h"

namespace {

using Calls = std::vector<std::string>;

class ModificationSync : public RoomPair {
protected:
    /// What the own copy sent between now and `seconds` later.
    Calls HeardWithin(float seconds) {
        // Emptied first, so successive windows adjoin without overlapping and a call is counted in
        // just one of them.
        heard.clear();
        Run(seconds);
        return heard;
    }
    /// Runs frames until `condition` holds, for up to two seconds of real time: skins are decoded on a worker.
    bool AwaitFrames(const std::function<bool()>& condition) {
        // The clock is read only after the condition has failed, and a frame follows each failed
        // check so that finished work can be picked up.
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2); !condition(); RunFrames(1))
            if (std::chrono::steady_clock::now() > end) return false;
        return true;
    }
    void SendSkin(const std::string& jpeg) { EXPECT_TRUE(Deliver("TextureYansit", {Bytes(jpeg.begin(), jpeg.end())})); }
    /// The red of the copy's skin; -1 while it has none.
    float SkinRed() const {
        // Pixel (8, 8) lies inside the 16 by 16 skins used below. JPEG is lossy, so callers
        // compare the result with a tolerance.
        const TexturePtr skin = Copy<color_uygula>()->savedTexture;
        return skin ? skin->Pixels().At(8, 8).r : -1;
    }
};

// The order counts, because the tests compare whole lists.
const Calls kFirst = {"SyncSelectedRoofID",
                      "UpdatePlayerState",
                      "IsimIcin",
                      "oturIcin",
                      "SyncSelectedColorsRGB",
                      "SyncSelectedColorsSmooth",
                      "SyncSelectedColorsRGB_jant",
                      "SyncSelectedJantBoyaSmooth",
                      "SyncSelectedColorsRGB_cam"};
// The last five names, from SyncSelectedColorsRGB on: the second batch repeats the paint but not
// the four calls before it.
const Calls kPaint(kFirst.begin() + 4, kFirst.end());

Calls Join(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ModificationSync, EachKindSendsItsTuningInTheBatchesFiveAndTenSecondsAfterItStarts) {
    const Calls hexel = {"SyncFrontCamber", "SyncBiasAB", "SyncFinal", "SyncFrontAnti"};
    struct Case {
        int id;
        Calls first, second;
    };
    // Car 0 sends tuning only with the second batch and car 25 sends none, so their lists differ
    // from the shared ones by that much.
    for (const auto& [id, first, second] : {Case{4, {"SyncSus"}, {"SyncSus"}}, Case{18, hexel, hexel},
                                            Case{0, {}, {"Vekrin_Suspansion"}}, Case{25, {}, {}}}) {
        SCOPED_TRACE(id);
        Pair(id);
        // Counted from the end of Pair, the windows are 0 to 3.5 s, 3.5 to 4.5 s and 4.5 to 9.5 s.
        // The silent one proves that nothing goes out early.
        EXPECT_EQ(HeardWithin(3.5f), Calls{});
        EXPECT_EQ(HeardWithin(1), Join(first, kFirst));
        EXPECT_EQ(HeardWithin(5), Join(second, kPaint));
    }
}

TEST_F(ModificationSync, ReSendsAskedForBeforeTheFirstBatchHasGoneSendItOnceAndALaterOneSendsItAgain) {
    const Calls first = Join({"SyncSus"}, kFirst), second = Join({"SyncSus"}, kPaint);
    Pair(4);
    CarModificationSync& sync = *Own<CarModificationSync>();
    Run(1);
    sync.onlineYansit();  // as players who arrive one after another ask for it
    Run(2);
    sync.onlineYansit();
    // This window runs from 3 to 5.5 s after Pair. If the requests at 1 s and 3 s each started
    // batches of their own, extra calls would turn up here or in the next window, and the exact
    // comparison would fail.
    EXPECT_EQ(HeardWithin(2.5f), first);
    sync.onlineYansit();  // a player who arrived after the first batch had gone
    EXPECT_EQ(HeardWithin(4.75f), second);
    // The request at 5.5 s is answered between 10.25 and 10.75 s, about five seconds later. The
    // window before it, from 5.5 to 10.25 s, holds just the second batch of the first round.
    EXPECT_EQ(HeardWithin(0.5f), first);
    EXPECT_EQ(HeardWithin(5), second);
    EXPECT_EQ(HeardWithin(6), Calls{});
}

TEST_F(ModificationSync, APartCallFitsTheOwnersPartsOnACopyAndChangesNothingOnTheOwnersCar) {
    Pair(0);
    // Stored after both cars exist, so the copy still shows bumper 0 until the batch reaches it.
    Prefs().SetInt("0FrontBumperID", 2);
    Prefs().SetInt("0SpoilerID", 1);
    Yeni_Modifiye& own = *Own<Yeni_Modifiye>();
    Yeni_Modifiye& copy = *Copy<Yeni_Modifiye>();
    own.Fit(ItemType::Spoiler, 1);
    ASSERT_EQ(copy.slots[ItemType::FrontBumper].Shown(), 0);
    Run(4.5f);
    EXPECT_EQ(copy.slots[ItemType::FrontBumper].Shown(), 2);
    EXPECT_EQ(copy.slots[ItemType::Spoiler].Shown(), 1);
    EXPECT_EQ(own.slots[ItemType::Spoiler].Shown(), 1);
}

TEST_F(ModificationSync, ACallOnACarFromAnyoneButItsOwnerIsIgnored) {
    Pair(0);
    Yeni_Modifiye& copy = *Copy<Yeni_Modifiye>();
    copy.SetFrontBumper(0, true);
    // The values must match the call's parameter types: integers throughout, except for strings at
    // 8, 9 and 15. The 3 is what the bumper slot shows once the call is obeyed.
    NetValues values(25, std::int32_t{3});
    values[8] = values[9] = values[15] = std::string();
    // Deliver returns true for the stranger as well, so the refusal can be seen only in the slot
    // that stays at 0. The replica belongs to kOther, which makes kLocal the stranger here.
    EXPECT_TRUE(Deliver("SyncSelectedRoofID", values, kLocal));
    EXPECT_EQ(copy.slots[ItemType::FrontBumper].Shown(), 0);
    EXPECT_TRUE(Deliver("SyncSelectedRoofID", values, kOther));
    EXPECT_EQ(copy.slots[ItemType::FrontBumper].Shown(), 3);
}

TEST_F(ModificationSync, HostileValuesAreDroppedWithALogLine) {
    Pair(0);
    color_uygula& body = *Copy<color_uygula>();
    const Color before = body.Selectedcolor;
    struct Case {
        std::string call;
        NetValues values;
        std::string line;
    };
    // In turn: a colour with a NaN part, a list of 1,048,576 indices, bytes that are no JPEG, and
    // an infinite smoothness.
    const Case cases[] = {
        {"SyncSelectedColorsRGB", {Vec3{std::nanf(""), 0, 0}, std::vector<std::int32_t>{0}}, "no colour"},
        {"SyncSelectedColorsRGB", {Vec3{1, 0, 0}, std::vector<std::int32_t>(1 << 20)}, "no colour"},
        {"TextureYansit", {Bytes(1000, 7)}, "no JPEG"},
        {"SyncSelectedColorsSmooth", {kInfinity, 0.5f}, "not a number"},
    };
    for (const auto& [call, values, line] : cases) {
        SCOPED_TRACE(call);
        EXPECT_TRUE(Deliver(call, values));
        EXPECT_TRUE(TakeLog(line));
    }
    // This would also catch a stored NaN, since NaN compares unequal to everything.
    EXPECT_EQ(body.Selectedcolor.r, before.r);
    EXPECT_FALSE(body.savedTexture);
}

TEST_F(ModificationSync, AColourCallPaintsTheSlotsThatItNamesOnlyWhereTheCopyHasThem) {
    Pair(0);
    struct Case {
        std::string call;
        PaintApplier* applier;
    };
    for (auto [call, applier] : {Case{"SyncSelectedColorsRGB", Copy<color_uygula>().Get()},
                                 {"SyncSelectedColorsRGB_jant", Copy<jant_boya>().Get()},
                                 {"SyncSelectedColorsRGB_cam", Copy<cam_boya>().Get()}}) {
        SCOPED_TRACE(call);
        ASSERT_GE(applier->colorMaterials.size(), 2u);
        MeshRenderer& first = *applier->colorMaterials[0];
        // `named` is deliberately an index that the copy doesn't paint by itself: if its own list
        // says 0, the call names 1. Only obeying the call's list can then colour that material.
        const int own = applier->materialIndices[0], named = own == 0 ? 1 : 0;
        ASSERT_GT(std::ssize(first.materials), named);
        // If this material were shared with another slot, painting it would change that slot too,
        // and the checks for untouched colours would fail for the wrong reason.
        first.materials[named] = std::make_shared<Material>(*first.materials[named]);  // its own, not shared
        const Color ownBefore = first.materials[own]->color;
        const Color secondBefore = applier->colorMaterials[1]->materials[applier->materialIndices[1]]->color;
        // The first renderer's other material, and past the second renderer's materials.
        const std::vector<std::int32_t> indices{named, 99};
        NetValues values{Vec3{0.2f, 0.9f, 0.1f}};
        // The glass call carries one more number, between the colour and the indices.
        if (call.ends_with("_cam")) values.emplace_back(0.5f);
        values.emplace_back(indices);
        EXPECT_TRUE(Deliver(call, values));
        EXPECT_NEAR(first.materials[named]->color.g, 0.9f, 1e-4f);
        EXPECT_EQ(first.materials[own]->color, ownBefore);
        EXPECT_EQ(applier->colorMaterials[1]->materials[applier->materialIndices[1]]->color, secondBefore);
        EXPECT_EQ(applier->materialIndices[0], own);  // the copy keeps its own list
    }
}

TEST_F(ModificationSync, AHugeSkinIsRefusedBeforeItIsDecoded) {
    Pair(0);
    // One side over the limit is enough: 2100 exceeds 2048, although the picture has only 16,800
    // pixels.
    const std::string jpeg = EncodeJpeg(Bitmap(2100, 8, kWhite));
    SendSkin(jpeg);
    EXPECT_TRUE(AwaitFrames([&] { return TakeLog("over 2048x2048") > 0; }));
    EXPECT_FALSE(Copy<color_uygula>()->savedTexture);
}

TEST_F(ModificationSync, APlayerHasAFewSkinsDecodedAtOnceThenOneEveryTenSecondsAndTheSameOneAgainCostsNothing) {
    Pair(0);
    const auto skin = [](int red) { return EncodeJpeg(Bitmap(16, 16, Color{red / 10.f, 0, 0, 1})); };
    const double start = Time().unscaledNow;
    // Aims at a moment counted from `start`, not at a duration, because AwaitFrames runs an
    // unknown number of frames in between.
    const auto runTo = [&](double seconds) { Run(static_cast<float>(start + seconds - Time().unscaledNow)); };
    for (int again = 0; again < 10; ++again) SendSkin(skin(10));
    // Ten sends of the same skin use up one decode. With reds 1, 2 and 3 that makes four, so 0.3
    // is the last red shown; reds 4 to 9 are refused with a single log line.
    for (int red = 1; red < 10; ++red) SendSkin(skin(red));
    EXPECT_EQ(TakeLog("Player 2 sends skins faster than one in 10 s"), 1u);
    EXPECT_TRUE(AwaitFrames([&] { return std::abs(SkinRed() - 0.3f) < 0.03f; }));

    runTo(9);
    // Nine seconds is still too early, so red 0.9 must not appear. At 10.1 s the next skin gets
    // through.
    SendSkin(skin(9));
    runTo(10.1);
    EXPECT_NEAR(SkinRed(), 0.3f, 0.03f);
    SendSkin(skin(8));
    EXPECT_TRUE(AwaitFrames([&] { return std::abs(SkinRed() - 0.8f) < 0.03f; }));
    EXPECT_EQ(TakeLog("sends skins faster"), 0u);
}

TEST_F(ModificationSync, TheOwnersSkinArrivesAsAJpegOfFourHundredPixels) {
    Pair(0);
    Own<color_uygula>()->ApplySkin(MakeTexture(Bitmap(64, 32, Color{1, 0, 0, 1})));
    Run(10);
    ASSERT_TRUE(AwaitFrames([&] { return Copy<color_uygula>()->savedTexture != nullptr; }));
    const TexturePtr skin = Copy<color_uygula>()->savedTexture;
    EXPECT_EQ(skin->Pixels().width, 400);
    EXPECT_GT(skin->Pixels().At(200, 200).r, 0.9f);
}

TEST_F(ModificationSync, ADoorReachesACopyByItsCallAndByTheStreamThreeSecondsAfterTheCopyStarts) {
    Pair(0);
    // RelayCalls leaves out these two calls, so the test links them itself.
    RelayCall<bool>("RpcKaputOnline");
    RelayCall<bool>("RpcBagajOnline");
    const auto open = [&](std::string_view parameter) {
        return Copy<CarModificationSync>()->Kaput->GetBool(parameter);
    };
    Own<CarModificationSync>()->KaputOnline();
    EXPECT_TRUE(open("KiaKaput"));
    // Set as a bare field, without a call, so that only the stream can carry it to the copy.
    Own<CarModificationSync>()->BagajO = true;
    Stream();
    EXPECT_FALSE(Copy<CarModificationSync>()->Bagaj->GetBool("KiaBagaj"));
    Run(3);
    EXPECT_TRUE(Copy<CarModificationSync>()->Bagaj->GetBool("KiaBagaj"));
    // The lid is already open, so a toggle obeyed here would shut it.
    Copy<CarModificationSync>()->KaputOnline();  // not the copy's to open or shut
    EXPECT_TRUE(open("KiaKaput"));
}

TEST_F(ModificationSync, AnEmojiIsHiddenFromTheListThatShowedItWhereverTheDriverIsByThen) {
    Pair(0);
    CarModificationSync& car = *Own<CarModificationSync>();
    car.Emojis(1);
    EXPECT_TRUE(car.ArabaEmojiler[1]->ActiveSelf());
    // The state changes while the emoji is showing. Hiding by the current state would search the
    // other list and leave this one on; the second half tries the opposite change.
    car.primset->_playerDurum = PrimsetInputs::player_Durum::disarida;
    Run(2.1f);
    EXPECT_FALSE(car.ArabaEmojiler[1]->ActiveSelf());
    car.Emojis(0);
    car.primset->_playerDurum = PrimsetInputs::player_Durum::arabada;
    Run(2.1f);
    EXPECT_FALSE(car.KarakterEmojiler[0]->ActiveSelf());
}

}  // namespace
