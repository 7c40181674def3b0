#pragma once

#include "platform/prelude.h"

namespace platform {
class Animator;
class NetworkView;
}  // namespace platform
class UIVirtualJoystick;
class WalkerDevices;

/// On the on-foot character: tells its animator which way the player pushes, as "Dikey" (forward) and "Yatay"
/// (sideways), each -3..3. Other players' copies are left alone.
class Animator_Kontrol : public Component {
public:
    Ref<Animator> animator;
    Ref<UIVirtualJoystick> joystick;  ///< that of the view in use
    Ref<WalkerDevices> devices;       ///< heard while the joystick rests
    Ref<NetworkView> nimbraNetwork;   ///< the vehicle's

    /// Whether this is the local player's character.
    bool IsMine() const;

private:
    void Update() override;
};
