#pragma once

#include "platform/net/network_view.h"
#include "vehicle/car_control.h"
#include "vehicle/damage/damage_controller.h"
#include "vehicle/lights/car_lighting.h"

namespace Torvik {

class CarController;
class DamageableObject;
class DetachableObject;

/// A kit car's damage among the players: its owner's dents, lost parts and repairs reach every other copy.
class VehicleNetworks : public Component, public INetworkObserved {
public:
    // What the damage calls change; found on the car when left unset.
    Ref<CarController> SyncVehicle;
    Ref<VehicleDamageController> DamageController;
    std::vector<Ref<DetachableObject>> DetachableObjects;
    std::vector<Ref<DamageableObject>> DamageableObjects;

    /// Whether this machine owns the car.
    bool isLocalPlayer() const;

    void OnSerializeView(NetworkStream&) override {}
    // The receivers, by their call's names.
    virtual void RPCSendDamageData(Vec3 point, Vec3 force, Vec3 normal, float massFactor, float multiplier);
    virtual void RPCSendLoseObject(int objectIndex);
    virtual void RPCSendDetachObject(int objectIndex);
    virtual void RPCSendDeathObject(int objectIndex);
    virtual void SyncRestoreDamage();

    // The senders; they send only from the owner's copy.
    void SendDamageData(const DamageData& data);
    void SendLoseObject(int objectIndex) { SendOwned("RPCSendLoseObject", objectIndex); }
    void SendDetachObject(int objectIndex) { SendOwned("RPCSendDetachObject", objectIndex); }
    void SendDeathObject(int objectIndex) { SendOwned("RPCSendDeathObject", objectIndex); }
    void SendRestoreDamage();

protected:
    void Awake() override;
    void Start() override;
    NetworkView& View() const { return *Owner().Get<NetworkView>(); }
    /// Whether a received call may change this copy: it came from the owner, to a copy that is not the owner's.
    bool Accepts() const;
    template <class... Args>
    void SendOwned(std::string_view call, const Args&... args) {
        if (isLocalPlayer()) View().RPC(call, RpcTarget::Others, args...);
    }

private:
    void FindTargets();
    void BindReceivers();
    void ReportDamage();
};

/// A kit car's driver among the players: the owner streams what its driver does, and every other copy is driven by
/// what it hears.
class CarNetworkss : public VehicleNetworks, public ICarControl {
public:
    Ref<CarController> SyncCar;
    Ref<NetworkView> pw;
    Ref<Torvik::CarLighting> CarLighting;  ///< what the lighting call switches

    // What was heard from the owner.
    bool benimHorn = false;  ///< "my horn"
    bool m_HandBrake = false;
    float m_Acceleration = 0;
    int BNM_currentGear = 0;
    float m_BrakeReverse = 0;
    float BNM_horizontal = 0;  ///< the steer angle, degrees
    bool BNM_engine = false;
    bool m_Boost = false;
    float m_Pitch = 0;

    float Acceleration() const override { return m_Acceleration; }
    float BrakeReverse() const override { return m_BrakeReverse; }
    float Horizontal() const override { return 0; }
    float Pitch() const override { return m_Pitch; }
    bool HandBrake() const override { return m_HandBrake; }
    bool Boost() const override { return m_Boost; }

    void OnSerializeView(NetworkStream& stream) override;

    /// Received: the gear, as its index plus one.
    void RpcSendGear(std::uint8_t gear);
    /// Received: a kind of light goes on or off.
    void RpcSendLighting(CarLightType type, bool value);
    /// Sends the gear, from the owner.
    void OnChangeGear(int gear);
    /// Sends a light, from the owner; brake and reverse lights follow the pedals on every copy by themselves.
    void SyncLighting(CarLightType type, bool value);

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Write(NetworkStream& stream) const;
    void Read(NetworkStream& stream);
    void HoldOwnState();
    bool ValidGear(int gear) const;

    bool heard = false;  ///< a whole record has come from the owner
};

}  // namespace Torvik
