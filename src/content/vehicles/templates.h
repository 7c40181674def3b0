#pragma once

namespace content {

/// Enters every model of the catalogue, and the trailer, into the library.
void RegisterVehicles();

}  // namespace content
