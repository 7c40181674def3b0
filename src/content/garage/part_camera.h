#pragma once

#include "content/garage/garage.h"
#include "garage/parts/item_type.h"

class T_KarakterElbise_Selection;

namespace content {

/// Gives the hub its cameras for the details of the cabin.
void AddDetailCameras(const Garage& garage);
/// Puts a kind of part in the middle of the picture. Outside the car, the player can still turn round it and zoom.
void LookAtPart(const Garage& garage, ItemType type);
/// Goes back to the whole car, shut.
void LookAtWholeCar(const Garage& garage);

/// Gives the outfit's selector a place for the stool.
void AddFittingCorner(const Garage& garage, T_KarakterElbise_Selection& selector);
/// Seats the driver beside the car on show, and looks at him.
void LookAtDriver(const Garage& garage, T_KarakterElbise_Selection& selector);

}  // namespace content
