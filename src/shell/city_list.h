#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "shell/state.h"

namespace velmo::shell {

struct City {
  int region;               // 0 EUROOPA .. 4 MUU MAAILM
  int row;                  // row in the region's window
  std::int32_t code;        // item code
  std::string_view name;    // CP437
  double lat_deg, lon_deg;  // decimal degrees, north and east positive
  int zone;                 // standard time, hours east of Greenwich
};

std::span<const City> cities();
const City* find_city(std::int32_t code);

void build_city_menu(Program& program);

// Lets the user pick a place; sets the place name, coordinates and zone, or nothing on Esc.
void choose_city(Program& program);

// Stores a city as the observer's place, as a choice from the list does.
void store_city(Program& program, const City& city);

}  // namespace velmo::shell
