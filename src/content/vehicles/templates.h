#pragma once

namespace content {

/// Enters every model of the catalogue into the library, under its address.
void RegisterVehicles();

}  // namespace content
