#pragma once
// The two status lines of the main screen and the tables view, CP437.
#include <string>

#include "astro/observer.h"

namespace velmo::astro {

// "pl" north (zero included) or "ll" south.
std::string latitude_suffix(double lat_decimal);
// "ip" east (zero included) or "lp" west.
std::string longitude_suffix(double lon_decimal);

// "21. Märts 1993   kell 12.00": day and hour unpadded, minute in two digits.
std::string make_date_line(const Observer& obs);
// "58°23'pl  26°45'ip  (GMT+02)": magnitudes with the given suffixes, zone signed, two digits.
std::string make_place_line(const Observer& obs, const std::string& lat_suffix, const std::string& lon_suffix);

}  // namespace velmo::astro
