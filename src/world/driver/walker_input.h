#pragma once

#include "platform/prelude.h"

/// On the on-foot character: what its player asks of it, from whichever device.
class PrimsetInputs : public Component {
public:
    /// In the car, or on foot.
    enum class player_Durum : std::int32_t { arabada, disarida };

    Ref<Object> cameraPos;  ///< what the third-person camera follows
    Ref<Object> fps_Pos;    ///< what the first-person camera follows
    player_Durum _playerDurum = player_Durum::arabada;

    Vec2 move{0};  ///< right and forward of the camera
    Vec2 look{0};  ///< degrees per second, to the right and downwards
    bool jump = false;
    bool sprint = false;
    bool analogMovement = false;  ///< the speed follows the length of `move`

    void MoveInput(Vec2 value) { move = value; }
    void LookInput(Vec2 value) { look = value; }
    void JumpInput(bool value) { jump = value; }
    void SprintInput(bool value) { sprint = value; }
};

/// A play scene's controller, as far as the on-screen walking controls need it.
class IWalkerHost {
public:
    /// That of the local player's character; empty until the vehicle has been found.
    virtual Ref<PrimsetInputs> WalkerInput() const = 0;

protected:
    ~IWalkerHost() = default;
};

namespace Primset {

/// Passes the on-screen sticks and buttons on to the local player's character.
class UICanvasControllerInput : public Component {
public:
    Ref<IWalkerHost> solvar_demo;  ///< the offline play scene's controller
    Ref<IWalkerHost> nimbra_demo;  ///< or else the online one
    Ref<PrimsetInputs> primsetInputs;

    void VirtualMoveInput(Vec2 value) { Write(&PrimsetInputs::move, value); }
    void VirtualLookInput(Vec2 value) { Write(&PrimsetInputs::look, value); }
    void VirtualJumpInput(bool value) { Write(&PrimsetInputs::jump, value); }
    void VirtualSprintInput(bool value) { Write(&PrimsetInputs::sprint, value); }

private:
    void Start() override { FindInputs(); }
    void FindInputs() {
        if (const Ref<IWalkerHost> host = solvar_demo ? solvar_demo : nimbra_demo) primsetInputs = host->WalkerInput();
    }
    template <class T>
    void Write(T PrimsetInputs::*field, T value) {
        // A respawned vehicle brings a new character.
        if (!primsetInputs) FindInputs();
        if (primsetInputs) (*primsetInputs).*field = value;
    }
};

}  // namespace Primset
