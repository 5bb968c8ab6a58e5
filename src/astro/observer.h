#pragma once
// The observer: the single input of the recomputation.
#include <string>

namespace velmo::astro {

// Whole numbers are held as int but always stay within signed 16 bits.
struct Observer {
  int year = 1993;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int zone = 2;  // whole hours east of Greenwich, summer time included
  // Signed, north and east positive; the minutes carry the sign too (-33 deg -52 min).
  int lat_deg = 58;
  int lat_min = 23;
  int lon_deg = 26;
  int lon_min = 45;
  std::string place_name = "TARTU";  // CP437, at most 14 characters
  // Decimal degrees, written by recompute_positions.
  double lat_decimal = 0.0;
  double lon_decimal = 0.0;
};

}  // namespace velmo::astro
