#pragma once
// Time base, body positions and status texts: written by recompute_positions, read by the views.
#include <array>
#include <string>

namespace velmo::astro {

inline constexpr int kBodyCount = 6;  // 0 Sun, 1 Mercury, 2 Venus, 3 Mars, 4 Jupiter, 5 Saturn

struct Sky {
  double day_count = 0.0;             // days since 1 January 1975 00:00 of the observer's clock
  double noon_sidereal_time_h = 0.0;  // at local mean noon of the observer's date
  double local_sidereal_time_deg = 0.0;
  std::array<double, kBodyCount> ra_deg{};
  std::array<double, kBodyCount> dec_deg{};
  // The Sun's geocentric equatorial vector, astronomical units.
  double sun_x = 0.0;
  double sun_y = 0.0;
  double sun_z = 0.0;
  // CP437 texts.
  std::string lat_suffix;  // "pl" or "ll"
  std::string lon_suffix;  // "ip" or "lp"
  std::string date_line;
  std::string place_line;
};

}  // namespace velmo::astro
