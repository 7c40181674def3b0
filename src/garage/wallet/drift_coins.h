#pragma once

#include "platform/prelude.h"

namespace platform {
class Text;
}

/// The coins that mount up while the player is in a map, until the wallet banks them.
class coin : public Component {
public:
    Ref<Text> currentPoints;
    int currentDriftCoins = 0;

private:
    void Start() override;
};
