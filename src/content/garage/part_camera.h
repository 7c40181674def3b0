#pragma once

#include "garage/parts/item_type.h"

class Main;
struct T_KarakterElbise_Selection;

namespace content {

/// The hub's close-ups, switched off.
void AddCabinCameras(Main& hub);
/// Looks through that close-up or, with none, glides the orbit view to the part. The motorbike stays in whole view.
void LookAtPart(Main& hub, ItemType type, void (Main::*closeUp)());
/// The driver sits beside the car, and faces away from it.
void SeatDriver(T_KarakterElbise_Selection& outfit);

}  // namespace content
