#pragma once

#include "content/garage/garage.h"

namespace content {

/// The category of the chassis, with a page for each of the three kinds of car.
void AddTuningPages(const Garage& garage);

/// The picture of the car on show, with the handle of its centre of mass.
void AddBalanceBoard(const Garage& garage, View<> panel);

}  // namespace content
