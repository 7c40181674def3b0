/*
 * Runs the car on the physics step: the base class first, then engine, transmission, brakes and
 * steering, and last the steering wheel and the driver's hands if there is a wheel to turn. The
 * horn is polled in Update from a flag in steerConfig. Trigger events note a trailer within reach,
 * which TryConnectDisconnectTrailer then couples or lets go.
 */
#include "vehicle/car_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/driver_hands.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/wheel.h"

namespace Torvik {

void SteerConfig::PlayHorn() const {
    if (!hornSource || hornSource->IsPlaying()) return;
    hornSource->Play();
    LogInfo("Korna çalıyor");
}

void SteerConfig::StopHorn() const {
    if (!hornSource) return;
    hornSource->Stop();
    hornSource->loop = false;
}

const char* CarController::MissingPiece() const {
    if (const char* piece = VehicleControllers::MissingPiece()) return piece;
    return std::ranges::any_of(Wheels, [](auto& wheel) { return wheel->DriveWheel; }) ? nullptr : "drive wheels";
}

void CarController::SetUp() {
    // A driver assigned beforehand is kept; the object's own component is only the fallback.
    if (!CarControl) CarControl = Owner().Get<ICarControl>();
    hands = Owner().Get<IDriverHands>();
    SetUpTransmission();
    SetUpEngine();
    std::ranges::copy_if(Wheels, std::back_inserter(SteeringWheels),
                         [](auto& each) { return each->IsSteeringWheel(); });
    if (SteerWheel) SteerWheelStartXAngle = EulerAngles(SteerWheel->LocalRotation()).x;
}

void CarController::FixedUpdate() {
    VehicleControllers::FixedUpdate();
    StepEngine();
    StepTransmission();
    StepBrakes();
    StepSteering();
    if (!SteerWheel) return;
    PoseSteeringWheel();
    BlendDriverHands();
}

void CarController::Update() {
    // After a change the horn holds its state for hornUpdateInterval. The flag is compared again
    // later, so a change that lasts is caught up with, while a brief one may go unheard.
    if (Time().now - hornChangedAt < hornUpdateInterval || steerConfig.basti == hornIsOn) return;
    hornChangedAt = Time().now;
    hornIsOn = steerConfig.basti;
    hornIsOn ? steerConfig.PlayHorn() : steerConfig.StopHorn();
}

void CarController::ResetVehicle() {
    VehicleControllers::ResetVehicle();
    EngineRPM = Engine.MinRPM;
    SetCurrentGear(0);
}

void CarController::OnTriggerEnter(Collider& other) {
    if (!TrailerConnectorMask.Contains(other.Owner().GetLayer()) || !other.AttachedBody()) return;
    CanConnectTrailer = true;
    NearestTrailer = other.AttachedBody()->Owner().Get<TrailerController>();
}

void CarController::OnTriggerExit(Collider& other) {
    // While coupled, leaving the trigger is ignored, so the trailer is still noted and can be
    // coupled again after its release.
    if (ConnectedTrailer || !TrailerConnectorMask.Contains(other.Owner().GetLayer())) return;
    CanConnectTrailer = false;
    NearestTrailer = nullptr;
}

void CarController::TryConnectDisconnectTrailer() {
    if (ConnectedTrailer) {
        // The member is cleared before the call, so whatever the trailer does in response already
        // finds the car uncoupled.
        std::exchange(ConnectedTrailer, nullptr)->ConnectVehicle(nullptr);
    } else if (TrailerConnectorPosition && NearestTrailer && !NearestTrailer->ConnectedToCar) {
        ConnectedTrailer = NearestTrailer;
        ConnectedTrailer->ConnectVehicle(this);
    } else {
        return;
    }
    // Reached after coupling and uncoupling alike, once ConnectedTrailer is up to date; the camera
    // reads it to fit its distance.
    OnConnectTrailer.SafeInvoke();
}

}  // namespace Torvik
