/*
 * Builds the grid of terminal cells for a text screen, or for a size message when the terminal is
 * too small. compose_text checks the size first, then copies the cells and the cursor with the one
 * offset from place_screen, so they stay aligned. Positions count from 1 throughout.
 */
#include "devices/terminal/cell_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/cp437.h"

namespace velmo::platform::terminal {
namespace {

void put_line(TermGrid& g, int row, const std::string& text) {
  // Rows outside the grid are dropped here, which lets too_small write its lines without checking
  // the height.
  if (row < 1 || row > g.rows) return;
  const int len = static_cast<int>(text.size());
  // In 80 columns a text of 20 starts at 31; one wider than the grid starts at 1 and is cut at the
  // right.
  const int first = std::max(1, (g.columns - len) / 2 + 1);
  for (int i = 0; i < len && first + i <= g.columns; ++i)
    g.at(first + i, row).ch = cp437_to_unicode(static_cast<unsigned char>(text[static_cast<std::size_t>(i)]));
}

// In Estonian and in English: the size it is and the size it needs.
TermGrid too_small(int columns, int rows) {
  TermGrid g(columns, rows);
  const std::string size = std::to_string(columns) + "x" + std::to_string(rows);
  const std::string need = std::to_string(TextScreen::kColumns) + "x" + std::to_string(TextScreen::kRows);
  // CP437 has one byte per character, so put_line can take the byte count as the width even with
  // letters such as ä.
  const std::string lines[] = {
      utf8_to_cp437("Terminali suurus on " + size + " märki."),
      utf8_to_cp437("Vaja on vähemalt " + need + "."),
      utf8_to_cp437("Palun tehke aken suuremaks."),
      "",
      "The terminal is " + size + ".",
      "It needs at least " + need + " characters.",
      "Please make it larger.",
  };
  const int count = static_cast<int>(std::size(lines));
  const int first = std::max(1, (rows - count) / 2 + 1);
  for (int i = 0; i < count; ++i) put_line(g, first + i, lines[i]);
  return g;
}

}  // namespace

bool too_small_for_screen(int columns, int rows) { return columns < TextScreen::kColumns || rows < TextScreen::kRows; }

ScreenPlacement place_screen(int columns, int rows) {
  ScreenPlacement p;
  // 100 columns give left = 11; an odd spare column goes to the right.
  p.left = 1 + std::max(0, (columns - TextScreen::kColumns) / 2);
  p.top = 1 + std::max(0, (rows - TextScreen::kRows) / 2);
  return p;
}

// Sizes of zero or less are raised to 1 before the grid allocates its cells.
TermGrid compose_too_small(int columns, int rows) { return too_small(std::max(columns, 1), std::max(rows, 1)); }

TermGrid compose_text(const TextScreen& screen, int columns, int rows) {
  // Past this check the whole screen fits, so the writes below stay inside the grid.
  if (too_small_for_screen(columns, rows)) return compose_too_small(columns, rows);
  TermGrid g(columns, rows);
  const ScreenPlacement p = place_screen(columns, rows);
  for (int r = 1; r <= TextScreen::kRows; ++r) {
    for (int c = 1; c <= TextScreen::kColumns; ++c) {
      const Cell& cell = screen.cell(c, r);
      // The attribute's low four bits are the foreground and the high four the background: 0x1F is
      // colour 15 on 1.
      g.at(p.left + c - 1, p.top + r - 1) =
          TermCell{cp437_to_unicode(cell.ch), static_cast<std::uint8_t>(cell.attr & 0x0F),
                   static_cast<std::uint8_t>(cell.attr >> 4), cell.current};
    }
  }
  g.cursor_shown = screen.cursor_shown();
  g.cursor_column = p.left + screen.cursor_column() - 1;
  g.cursor_row = p.top + screen.cursor_row() - 1;
  return g;
}

}  // namespace velmo::platform::terminal
