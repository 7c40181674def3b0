#pragma once

#include "platform/prelude.h"

namespace platform {
class Button;
class Solvar_SceneManager;
}  // namespace platform
class T_Money;

/// The vehicle that a collider is part of, when that is the local player's own; otherwise empty.
Ref<Object> OwnVehicleOf(const Collider& collider);

/// "Job box": the trigger at a taxi stop. It offers a fare to a taxi, and once that is paid opens the next stop.
class Gorev_Box : public Component {
public:
    static constexpr int kFare = 2500;

    Ref<T_Money> t_Money;
    Ref<Solvar_SceneManager> sceneManager;
    std::vector<Ref<Object>> TaksiGorev_UIPanel;                                     ///< the offer
    Ref<Button> taksiGorev_KabulButton, gorevReddet_Button, taksiGorev_BitirButton;  ///< accept, refuse, finish
    Ref<Object> TaksiGorev_TargetKonum;                                              ///< the destination's marker
    Ref<Object> duraktakiInsanlar;                                                   ///< the people at the stop
    Ref<Object> biSonrakiGorev;                                                      ///< the next box; optional
    Event<> Accepted, Finished;

    /// Accepts the fare.
    void StartGorev();
    /// Finishes it.
    void StopGorev();
    /// Refuses it.
    void ReddetGorev();

private:
    void OnTriggerEnter(Collider& other) override;
    void ShowTaxiSign(bool shown);

    bool running = false;
};
