#pragma once

#include "content/vehicles/body.h"

namespace content {

/// What the cargoes are, by id.
inline constexpr std::array kCargoNames{"Hay bales", "Crates", "Oil drums"};

/// One hidden load of each cargo: in the vehicle's bed, or else on its roof.
std::vector<Ref<Object>> AddCargoes(const Body& body);

}  // namespace content
