#include "platform/spoken_text.h"

#include <cstdint>

#include "platform/cp437.h"

namespace velmo::platform {
namespace {

// Shades, box drawing and blocks (0xB0..0xDF), the no-break space that frameless
// windows draw with, and NUL: what a reader would otherwise name glyph by glyph.
bool drawn_only(std::uint8_t ch) { return (ch >= 0xB0 && ch <= 0xDF) || ch == 0xFF || ch == 0; }

std::string spoken(const TextScreen& screen, int row, int first, int last) {
  std::string cp437;
  bool space = false;
  for (int c = first; c <= last; ++c) {
    const std::uint8_t ch = screen.cell(c, row).ch;
    if (ch == ' ' || drawn_only(ch)) {
      space = !cp437.empty();
      continue;
    }
    if (space) cp437 += ' ';
    space = false;
    cp437 += static_cast<char>(ch);
  }
  return cp437_to_utf8(cp437);
}

}  // namespace

std::vector<std::string> spoken_rows(const TextScreen& screen) {
  std::vector<std::string> rows;
  rows.reserve(TextScreen::kRows);
  for (int r = 1; r <= TextScreen::kRows; ++r) rows.push_back(spoken(screen, r, 1, TextScreen::kColumns));
  return rows;
}

std::string spoken_focus(const TextScreen& screen) {
  const Focus& f = screen.focus();
  if (f.row < 1 || f.row > TextScreen::kRows || f.first_column < 1 || f.last_column > TextScreen::kColumns) return {};
  return spoken(screen, f.row, f.first_column, f.last_column);
}

}  // namespace velmo::platform
