#pragma once

#include "platform/prelude.h"

namespace platform {
class Animator;
}

/// Walks each animal of a herd through standing, lying down, sleeping, getting up and grazing, for ever, each from
/// its own delay so that they do not move as one.
class inekAnimasyonlar : public Component {
public:
    std::vector<Ref<Animator>> inekAnimators;
    std::vector<float> gecikmeSuresi;  ///< seconds before each animal begins

    /// The triggers of one round, each with the seconds that it is held.
    static constexpr std::array<std::pair<std::string_view, float>, 8> kRound{{{"Ayakta", 2},
                                                                               {"ayakta_1", 3},
                                                                               {"ayakta_2", 3},
                                                                               {"Yat", 3},
                                                                               {"Uyu", 5},
                                                                               {"Kalk", 2},
                                                                               {"YemYe", 3},
                                                                               {"Ayakta", 1}}};

private:
    void Start() override;
    static Routine Live(Ref<Animator> animal, float delay);
};
