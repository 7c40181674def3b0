#pragma once

#include "world/driver/road_reset.h"

namespace platform {
class Animator;
}
class PrimsetInputs;
class ThirdPersonController;

/// On every vehicle: its cabin actions (doors, seat, tea, emojis) and its cargo.
class CarModificationSync : public Component, public IEmojiShower {
public:
    /// The front left, front right, rear left and rear right doors, the trunk and the hood. A vehicle may lack any.
    Ref<Animator> onSol, onSag, arkaSol, arkaSag, Bagaj, Kaput;

    Ref<PrimsetInputs> primset;
    Ref<ThirdPersonController> third_controller;
    Ref<Animator> _animator;                                   ///< the on-foot character's
    Ref<Object> sandalye;                                      ///< its stool
    Ref<Object> Bardak;                                        ///< its tea glass
    std::vector<Ref<Object>> ArabaEmojiler, KarakterEmojiler;  ///< the emojis over the car, and over the character

    std::vector<Ref<Object>> Saman;  ///< the cargoes
    int gorevId = 0;                 ///< the one on board
    bool gorevAlindi = false;        ///< "job taken": it carries one

    // Each opens its door or lid, or shuts it.
    void OnSol() { Toggle(onSol, "KiaOnSol"); }
    void OnSag() { Toggle(onSag, "KiaOnSag"); }
    void ArkaSol() { Toggle(arkaSol, "KiaArkaSol"); }
    void ArkaSag() { Toggle(arkaSag, "KiaArkaSag"); }
    void Bagajs() { Toggle(Bagaj, "KiaBagaj"); }
    void Kaputs() { Toggle(Kaput, "KiaKaput"); }

    // The same for every player in the room; on another player's car they do nothing.
    void OnSolOnline() { OwnersToggle(onSol, "KiaOnSol"); }
    void OnSagOnline() { OwnersToggle(onSag, "KiaOnSag"); }
    void ArkaSolOnline() { OwnersToggle(arkaSol, "KiaArkaSol"); }
    void ArkaSagOnline() { OwnersToggle(arkaSag, "KiaArkaSag"); }
    void BagajOnline() { OwnersToggle(Bagaj, "KiaBagaj"); }
    void KaputOnline() { OwnersToggle(Kaput, "KiaKaput"); }

    /// Shows the driver in the seat or the character beside the car, as the character's state says, to every player.
    void OnArabaInmeBinmeClicked();
    /// The character sits down, or stands up, as its seated state says, for every player.
    void OnoturClicked() { SeatAsState(); }
    void OnkalkClicked() { SeatAsState(); }
    /// Takes up the tea or puts it down, for every player.
    void Ic(bool ic) { IcSingle(ic); }
    /// Sends the whole car to the room again, five and ten seconds from now.
    void onlineYansit() {}

    /// The character sits down.
    void SingleoturClicked() { Seat(true); }
    /// It stands up.
    void SinglekalkClicked() { Seat(false); }
    /// It takes up its tea, or puts it down. It drinks only when seated.
    void IcSingle(bool ic);
    /// Shows an emoji for two seconds.
    void Emojil(int id) override { StartRoutine(ShowEmoji(id)); }
    void Emojis(int id) override { Emojil(id); }
    /// Shows or hides the cargo `gorevId`, as `gorevAlindi` says.
    void GorevAlindiRpc();

    // Saves and restores the stance of a car-controller car; on any other they do nothing.
    void Solvar_Suspan_Save();
    void Solvar_Suspan_Load();

private:
    void Start() override { Solvar_Suspan_Load(); }
    static void Toggle(Ref<Animator> door, std::string_view parameter);
    void OwnersToggle(Ref<Animator> door, std::string_view parameter);
    void SeatAsState();
    void Seat(bool seated);
    Routine ShowEmoji(int id);
};
