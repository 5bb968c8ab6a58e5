#include "shell/city_lookup.h"

#include <string>

#include "platform/cp437.h"

namespace velmo::shell {
namespace {

// The letter a name is compared by: upper case, accents dropped.
char32_t folded(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
  switch (c) {
    case U'ä':
    case U'Ä':
    case U'â':
    case U'Â':
    case U'à':
    case U'á':
      return U'A';
    case U'ö':
    case U'Ö':
    case U'õ':
    case U'Õ':
    case U'ô':
    case U'ó':
      return U'O';
    case U'ü':
    case U'Ü':
    case U'û':
    case U'ú':
      return U'U';
    case U'é':
    case U'É':
    case U'è':
      return U'E';
    case U'-':
    case U'_':
      return U' ';
    default:
      return c;
  }
}

std::u32string fold(std::string_view utf8) {
  std::u32string out;
  for (std::size_t pos = 0; pos < utf8.size();) out += folded(platform::next_utf8(utf8, pos));
  return out;
}

}  // namespace

const City* find_city_by_name(std::string_view utf8_name) {
  const std::u32string wanted = fold(utf8_name);
  if (wanted.empty()) return nullptr;
  for (const City& city : cities())
    if (fold(platform::cp437_to_utf8(city.name)) == wanted) return &city;
  return nullptr;
}

}  // namespace velmo::shell
