/*
 * Compares a typed UTF-8 name with the CP437 names of the city list after folding both to the same
 * plain letters. One search wants equality and stops at the first hit, the other scores the whole
 * list by edit distance. Both return pointers into the list itself.
 */
#include "shell/city_lookup.h"

#include <algorithm>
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
    // An accented letter not listed above stays as it is and so matches only itself.
    default:
      return c;
  }
}

std::u32string fold(std::string_view utf8) {
  std::u32string out;
  for (std::size_t pos = 0; pos < utf8.size();) out += folded(platform::next_utf8(utf8, pos));
  return out;
}

// Levenshtein distance: the fewest insertions, deletions and replacements.
std::size_t edits(const std::u32string& a, const std::u32string& b) {
  // One row of the distance table is enough: row[j] is the distance from a's first i letters to
  // b's first j, and diagonal keeps the previous row's value at j - 1, which has just been
  // overwritten.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::vector<const City*> closest_cities(std::string_view utf8_name, std::size_t count) {
  const std::u32string wanted = fold(utf8_name);
  std::vector<std::pair<std::size_t, const City*>> near;
  for (const City& city : cities()) {
    const std::u32string name = fold(platform::cp437_to_utf8(city.name));
    // A name typed short ("new") is a prefix of the city's.
    const std::size_t d = name.rfind(wanted, 0) == 0 && wanted.size() >= 3 ? 1 : edits(wanted, name);
    // Names of 7 letters may differ by 3 edits, not 4. "new" is 5 edits from "NEW YORK" and would
    // drop out (10 > 8) but for the prefix rule's 1.
    if (d * 2 <= std::max(wanted.size(), name.size())) near.emplace_back(d, &city);
  }
  // Stable, so that equally near cities stay in list order.
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const City*> out;
  for (std::size_t i = 0; i < near.size() && i < count; ++i) out.push_back(near[i].second);
  return out;
}

const City* find_city_by_name(std::string_view utf8_name) {
  const std::u32string wanted = fold(utf8_name);
  if (wanted.empty()) return nullptr;
  for (const City& city : cities())
    if (fold(platform::cp437_to_utf8(city.name)) == wanted) return &city;
  return nullptr;
}

}  // namespace velmo::shell
