#pragma once

#include "platform/prelude.h"

namespace platform {
class Solvar_CarControllerV3;
}

/// The vehicle whose network view that player owns; empty when there is none.
Ref<Object> VehicleOf(int actorNumber);
/// Holds a vehicle of any kind where it stands, with its controls off, or lets it go.
void HoldVehicle(Object& vehicle, bool held);
/// Puts a vehicle at a pose, at rest.
void PlaceVehicle(Object& vehicle, Pose pose);
