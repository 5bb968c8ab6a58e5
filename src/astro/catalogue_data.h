#pragma once
// The generated position tables behind catalogue.h (catalogue_data.cpp, from tools/starcat).
#include <array>

#include "astro/catalogue.h"

namespace velmo::astro::catalogue_data {

// Indexed 1..N; element 0 is unused.
const std::array<SkyPoint, kCatalogueSize + 1>& catalogue_entries();
const std::array<SkyPoint, kMilkyWaySize + 1>& milky_way_points();

}  // namespace velmo::astro::catalogue_data
