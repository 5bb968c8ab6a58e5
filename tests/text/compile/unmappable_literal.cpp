// Compiled by the suite twice: as it is it must compile; with VELMO_UNMAPPABLE it must not,
// because ô has no CP437 byte of its own here (0x93 is õ).
#include "text/cp437.h"

#include <string_view>

namespace velmo {
#ifdef VELMO_UNMAPPABLE
constexpr std::string_view word = "côte"_cp437;
#else
constexpr std::string_view word = "cõte"_cp437;
#endif
static_assert(!word.empty());
}  // namespace velmo
