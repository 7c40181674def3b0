#pragma once

#include "platform/core/data_file.h"
#include "platform/prelude.h"

namespace content {

/// Enters every model of the catalogue, and the trailer, into the library.
void RegisterVehicles();

/// Makes `root` a kit car that is no player's, for an AI driver. `model` holds its id in the catalogue.
void BuildTrafficCar(Object& root, const DataNode& model, Color paint);

}  // namespace content
