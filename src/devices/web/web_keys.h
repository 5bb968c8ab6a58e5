#pragma once
// Browser keyboard events to the kit's key codes. Pure: the event's `key`
// string and modifier flags come in as plain values, so the mapping is testable
// on its own.
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmo::platform::web {

struct KeyMods {
  bool ctrl = false, alt = false, meta = false;
};

// The codes a keydown with KeyboardEvent.key `name` hands to the program (an extended key as 0 and its scan
// code); empty for keys the program has no code for (Shift, Dead, F11, ...).
// Printable keys arrive as the character the user's layout typed, so õ ä ö ü
// come as themselves; Ctrl+letter gives 1..26.
std::vector<std::uint8_t> map_key(std::string_view name, KeyMods mods);

}  // namespace velmo::platform::web
