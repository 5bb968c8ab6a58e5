#pragma once
// `velmoraati cities`: the city list as --city takes it.
#include <string>

namespace velmo::app {

// A header line, then a line per place in the list's order: the name (UTF-8), its region,
// the latitude and longitude as the observer stores them (whole minutes, in the forms
// --lat and --lon take) and the standard zone.
std::string city_list_text();

}  // namespace velmo::app
