#pragma once

#include "online/sync/car_appearance.h"
#include "world/driver/road_reset.h"
#include "world/driver/walker.h"
#include "world/driver/walker_input.h"

namespace platform {
class Animator;
class Image;
class NetworkView;
class PendingImage;
class Text;
class Texture;
struct Bitmap;
class Hexel_VehicleController;
}  // namespace platform
namespace Torvik {
class CarController;
}
class BikeControl;
class Hexel_Awd;
class Hexel_RatioSlider;
class Hexel_Wheel;
class Hexle_rear;
class Tuner;
class Vekrin_Suspansiyon;

/// On every vehicle: its cabin actions (doors, seat, tea, emojis) and its cargo, and in a room all that the other
/// players' copies of it must show: parts, texts, paint, skin, tuning, the driver and the doors.
class CarModificationSync : public Component, public IEmojiShower, public CarAppearance {
public:
    using Durum = PrimsetInputs::player_Durum;
    using Otur = ThirdPersonController::oturEnum;

    Ref<Torvik::CarController> vekrinController;  ///< a kit car's
    /// The front left, front right, rear left and rear right doors, the trunk and the hood. A vehicle may lack any.
    Ref<Animator> onSol, onSag, arkaSol, arkaSag, Bagaj, Kaput;
    Ref<PrimsetInputs> primset;  ///< whose state decides where an emoji shows
    Ref<Object> Bardak;          ///< the character's tea glass
    bool emojiVer = false;       ///< "give emoji": streamed with a motorbike, and shown by nothing yet
    std::vector<Ref<Object>> ArabaEmojiler, KarakterEmojiler;  ///< the emojis over the car, and over the character
    Ref<::Vekrin_Suspansiyon> Vekrin_Suspansiyon;
    bool isVekrin = false;  ///< a kit car

    Ref<PrimsetInputs> primsetInput;  ///< whose state is the driver's, sent and set
    Ref<ThirdPersonController> third_controller;
    Ref<Image> miniMap_icon;                          ///< turns green on the owner's copy in a room
    Ref<Object> player, sandalye, arabadakiKarakter;  ///< the on-foot character, its stool, the seated driver
    Ref<BikeControl> bikeKontrol;                     ///< on the motorbike only
    Ref<Animator> _animator;                          ///< the on-foot character's
    Ref<Text> ID_Text, Isim_Text;                     ///< the driver's number and name over the car

    // Found on the vehicle as it starts; only a car of the vehicle-physics kit has them.
    Ref<Hexel_Awd> hexelAwd;
    Ref<Hexel_RatioSlider> hexelRatio;
    Ref<Hexle_rear> hexelRear;
    Ref<Hexel_Wheel> hexelWheel;
    Ref<Hexel_VehicleController> hexelVehicle;

    /// The owner's doors and lids, open or shut; other copies take them from the stream.
    bool onSolbool = false, onSagBool = false, arkaSolBool = false, arkaSagBool = false, BagajO = false, KaputO = false;
    bool gorevAlindi = false;        ///< "job taken": it carries a cargo
    std::vector<Ref<Object>> Saman;  ///< the cargoes
    int gorevId = 0;                 ///< the one on board

    // Offline, each opens its door or lid, or shuts it.
    void OnSol() { Toggle(onSol, "KiaOnSol"); }
    void OnSag() { Toggle(onSag, "KiaOnSag"); }
    void ArkaSol() { Toggle(arkaSol, "KiaArkaSol"); }
    void ArkaSag() { Toggle(arkaSag, "KiaArkaSag"); }
    void Bagajs() { Toggle(Bagaj, "KiaBagaj"); }
    void Kaputs() { Toggle(Kaput, "KiaKaput"); }
    // Online, the owner's copy opens or shuts its door or lid on every copy.
    void OnSolOnline() { ToggleOnline(0); }
    void OnSagOnline() { ToggleOnline(1); }
    void ArkaSolOnline() { ToggleOnline(2); }
    void ArkaSagOnline() { ToggleOnline(3); }
    void BagajOnline() { ToggleOnline(4); }
    void KaputOnline() { ToggleOnline(5); }

    /// The character sits down.
    void SingleoturClicked() { Seat(true); }
    /// It stands up.
    void SinglekalkClicked() { Seat(false); }
    /// It takes up its tea, or puts it down. It drinks only when seated.
    void IcSingle(bool ic);
    /// Shows an emoji for two seconds, here.
    void Emojil(int id) override { StartRoutine(ShowEmoji(id)); }

    // Online, on every copy: the driver got in or out, sat down, stood up, took tea, shows an emoji, left the room.
    void OnArabaInmeBinmeClicked();
    void OnoturClicked();
    void OnkalkClicked();
    void Ic(bool ic);
    void Emojis(int id) override;
    void OdadanCiktiArabadanIn();
    /// Shows or hides the cargo `gorevId`, as `gorevAlindi` says, on every copy.
    void GorevAlindiRpc();

    /// Sends the whole car again, 5 s and 10 s from now. Asked again before the first batch has gone, it sends that
    /// batch once for all who asked, so that players who come and go in a rush cost the room one car a few seconds.
    void onlineYansit();
    Routine onlineYansitIenumator();

    // Saves and restores the stance of a car-controller car; on any other they do nothing.
    void Solvar_Suspan_Save();
    void Solvar_Suspan_Load();

    /// The picture with eight bits to a channel.
    static Bitmap ConvertToRGBA32(const Texture& texture);
    /// The picture drawn anew at that size, with bilinear filtering.
    static Bitmap ResizeTexture(const Bitmap& picture, int width, int height);

    // The receivers of the calls, by their names.
    void SyncSelectedRoofID(int id, int yanCam, int arkaHopar, int stopId, int ringId, int gogusId, int aynaId,
                            int karlikId, std::string OnYazi_, std::string ArkaYazi_, int saat1Id, int saat2Id,
                            int onAntenId, int arkaAntenId, int koltukId, std::string PlakaYazi, int saatId,
                            int frontKaputId, int farId, int frontBumperId, int frontPanjurId, int rearBumperId,
                            int spoilerId, int egzozId, int elbiseId);
    void SyncSelectedColorsRGB(Vec3 colorRGB, std::vector<std::int32_t> materialIndices);
    void SyncSelectedColorsSmooth(float smoothnessValue, float metallicValue);
    void SyncSelectedColorsRGB_jant(Vec3 colorRGB_jant, std::vector<std::int32_t> materialIndices);
    void SyncSelectedJantBoyaSmooth(float smoothnessValue, float metallicValue);
    void SyncSelectedColorsRGB_cam(Vec3 colorRGBs, float alpha, std::vector<std::int32_t> materialIndices);
    void TextureYansit(std::vector<std::uint8_t> texture);
    void SyncFrontAnti(float value, float valueFrontToe, float valueFrontCaster, float valueRearAnti,
                       float valueRearToe, float valueRearCaster, bool ackerman);
    void SyncBiasAB(float value, float valueSlip, float valuecoastStif, float valueCenter);
    void UpdatePlayerState(Durum durum);
    void IsimIcin(std::string _text, std::string idText);
    void oturIcin(Otur OturEnum);
    void kalkIcin(Otur OturEnum);
    void CayIc(bool ic);
    void Emoji(int emojiId);
    void GorevAlindi(int id, bool shown);
    void OdadanCiktiInRPC();
    /// The six doors' calls share one receiver.
    void ReceiveDoor(int door, bool newState);
    template <std::size_t door>
    void RpcDoor(bool newState) {
        ReceiveDoor(static_cast<int>(door), newState);
    }

    /// Sets each door's animator to its flag.
    void Guncelle();

private:
    void Awake() override;
    void Start() override;
    static void Toggle(Ref<Animator> door, std::string_view parameter);
    void ToggleOnline(int door);
    void Seat(bool seated);
    Routine ShowEmoji(int id);

    Task resending;               ///< the newest re-send
    bool firstBatchSent = false;  ///< by `resending`; until then, a new request joins it

    NetworkView& View() const;
    /// A copy that is not the owner's, hearing its owner; or any copy outside a room.
    bool IsCopy() const;
    bool FromOwner() const;
    bool InRoomAsOwner() const;
    void FindParts();
    void BindCalls();
    void BindTuning();
    void ShowBestCamera() const;
    /// Whether a sent skin is a JPEG of a sane size that this copy has not been sent already, and its sender is
    /// within his budget of skins.
    bool WorthDecoding(const std::vector<std::uint8_t>& skin);
    /// Lays the skin that the worker decodes on the body once it is done.
    Routine WearComingSkin();

    // Sending, batch by batch.
    void SendTuning();
    void SendParts();
    void SendDriver();
    void SendPaint();
    void SendSkin();
    void SendKitStance();
    template <std::size_t... I>
    void SendRows(std::string_view call, const std::vector<float>& values, std::index_sequence<I...>);
    /// Applies received rows to a tuner, on a copy that is not the owner's.
    template <class T, class... Floats>
    void ReceiveRows(Floats... values);
    template <class T, std::size_t... I>
    void BindRows(std::string_view call, std::index_sequence<I...>);

    std::shared_ptr<PendingImage> comingSkin;  ///< the newest skin sent, while it is being decoded
    Task wearing;                              ///< `WearComingSkin`
    std::size_t sentSkin = 0;                  ///< a hash of the last skin sent to this copy
    void FitParts(const std::vector<int>& ids, const std::string& front, const std::string& rear,
                  const std::string& plate);
    void RefitOwnGroups();
};

/// Makes it known that a copy of another player's car has started here, for whatever keeps this player's own car in
/// the others' sight.
struct CarCopies : Service {
    Event<int> Started;  ///< with the owner's actor number
};
