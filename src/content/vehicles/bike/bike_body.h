#pragma once

#include "content/vehicles/body.h"

namespace content {

inline constexpr std::string_view kBikeStyle = "motorbike";

/// What BuildBody makes of that style: the pieces of data/vehicles/motorbike.toml, as objects of the same names.
/// It has no shape, panels, glass or hulls, and of the cabin only seat, eye and exit. `shell` is all that leans.
Body BuildBikeBody(Ref<Object> root, Color paint);
/// The variants of its one kind of part, of which the first is on show.
std::vector<Ref<Object>> BikeRoofs(const Body& body);

}  // namespace content
