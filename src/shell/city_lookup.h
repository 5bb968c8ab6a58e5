#pragma once
// Finding a place of the city list by a typed name.
#include <string_view>
#include <vector>

#include "shell/city_list.h"

namespace velmo::shell {

// The city whose name matches, case-insensitively, a UTF-8 name: letters with accents
// may be typed with or without them ("Söul", "SOUL", "põhjapoolus", "POHJAPOOLUS") and a
// space as '-' or '_' ("new-york"). nullptr when no city matches.
const City* find_city_by_name(std::string_view utf8_name);

// Up to `count` cities whose names are nearest to a name that matched none, by the edits
// that turn one into the other (compared as find_city_by_name compares); none that differ
// in more than half their letters.
std::vector<const City*> closest_cities(std::string_view utf8_name, std::size_t count = 3);

}  // namespace velmo::shell
