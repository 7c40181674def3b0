#pragma once

#include "platform/prelude.h"

namespace platform {
class MeshRenderer;
class RouteNavigator;
class Solvar_SceneManager;
}  // namespace platform
class Solvar_NimbraDemo;
class T_Money;

/// "Truck job": the trigger at a depot. It offers two deliveries to a truck, a tractor or a van.
class TirGorev : public Component {
public:
    using Objects = std::vector<Ref<Object>>;
    static constexpr int kPay = 5000;

    /// Where a delivery ends. All three are off until it runs.
    struct Destination {
        Ref<MeshRenderer> marker;
        Ref<Collider> zone;
        Ref<Object> decorations;
    };

    Ref<Solvar_SceneManager> SceneManager;
    Ref<Solvar_NimbraDemo> solvar_NimbraDemo;  ///< set on an online map only, where a truck has fewer cargo choices
    Ref<RouteNavigator> demoHelper;            ///< its destinations 0 and 1 are the two jobs'
    Ref<T_Money> t_money;
    Ref<Object> KabulButton, YeniGorevPaneli;  ///< the offers of the first and the second job
    std::array<Destination, 2> destinations;
    Objects arka1, arka2, arka3;  ///< the cargo choices, by the vehicle's rear part
    /// What is said to a truck, a tractor, a long truck, a van and a closed van, for each of the two jobs.
    Objects kamyonGorev, tractorGorev, uzunTirGorev, transitGorev, kapaliTransitGorev;

    bool gorevAlindi = false;  ///< "job taken": one from this depot is running
    Event<> Accepted;

    /// Accepts the first job, with that cargo.
    void kabulEt(int id) { Accept(0, id); }
    /// Offers the second job.
    void YeniGorevAl();
    /// Accepts the second job.
    void YeniGorevKabulEt(int id) { Accept(1, id); }
    /// Calls off a job whose vehicle is gone.
    void Abandon();
    /// Unloads the player's vehicle, and pays.
    void Finish(int job);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Offer(int job, const Object& vehicle);
    void OfferCargo(int job, const Object& vehicle);
    void Accept(int job, int cargo);
    void SetRunning(int job, bool running);
};

/// The trigger at which a delivery ends.
class DeliveryFinish : public Component {
public:
    Ref<Object> bittiPanel;  ///< tells the player
    Ref<TirGorev> tir_Gorev;

    /// "Finish the job".
    void GorevBitir();

protected:
    explicit DeliveryFinish(int job) : job(job) {}

private:
    void OnTriggerEnter(Collider& other) override;

    const int job;
};

/// Of the first job.
struct Tir_Gorev_Bitis : DeliveryFinish {
    Tir_Gorev_Bitis() : DeliveryFinish(0) {}
};
/// Of the second.
struct Tir_YeniGorev_Bitis : DeliveryFinish {
    Tir_YeniGorev_Bitis() : DeliveryFinish(1) {}
};
