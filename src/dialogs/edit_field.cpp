#include "dialogs/edit_field.h"

#include <algorithm>
#include <array>

#include "platform/keys.h"
#include "text/cp437.h"

namespace velmo::dialogs {
namespace {

constexpr std::size_t kCells = 50;
// Every key counts; an extended key comes with its scan code.
constexpr platform::KeyWait kFieldWait{.extended = platform::ExtendedKey::read_whole};

void put_char(platform::TextScreen& s, int column, int row, std::uint8_t ch) {
  s.cursor_to(column, row);
  s.write_char(ch);
}

void draw_box(platform::TextScreen& s, int x, int y, int width, const FieldLook& look) {
  s.set_background(0);
  s.set_text_colour(look.box_colour);
  for (int c = x; c <= x + width - 1; ++c) {
    put_char(s, c, y - 1, text::glyph::solid);
    put_char(s, c, y, text::glyph::solid);
    put_char(s, c, y + 1, text::glyph::solid);
    if (look.shadow) put_char(s, c, y + 2, ' ');
  }
  if (look.shadow)
    for (int r = y; r <= y + 2; ++r) put_char(s, x + width, r, ' ');
}

void erase_box(platform::TextScreen& s, int x, int y, int width, const FieldLook& look) {
  const int last_row = look.shadow ? y + 2 : y + 1;
  for (int c = x + width; c >= x; --c)
    for (int r = y - 1; r <= last_row; ++r) put_char(s, c, r, look.fill_char);
}

}  // namespace

FieldResult edit_field(platform::Console& console, std::string_view prompt, std::string_view field_template, int x,
                       int y, int width, const FieldLook& look) {
  platform::TextScreen& s = console.screen();
  std::array<char, kCells + 1> cells{};  // cells[1..n]; cells[0] unused
  cells.fill(' ');
  const int n = static_cast<int>(std::min(field_template.size(), kCells));
  std::copy_n(field_template.begin(), n, cells.begin() + 1);

  draw_box(s, x, y, width, look);

  s.set_text_colour(look.text_colour);
  s.set_background(look.box_colour);
  const int start = x + static_cast<int>(prompt.size()) + 1;  // the column before the first cell
  s.cursor_to(x + 2, y);
  s.write(prompt);
  s.write(field_template.substr(0, static_cast<std::size_t>(n)));
  s.cursor_to(start + 1, y);

  // The code that ended the field: Enter or Esc, from a key, a click, or an extended
  // key's scan code of the same value.
  int state = 0;
  while (state != platform::key::enter && state != platform::key::esc) {
    const platform::KeyPress k = platform::next_key_or_click(console, kFieldWait);
    if (k.click) {
      state = k.key;
      continue;
    }
    const int column = s.cursor_column();
    state = k.key == platform::key::extended ? k.scan_code : k.key;
    if (k.key == platform::key::extended) {
      if (state == platform::scan::right && column < start + n) s.cursor_to(column + 1, y);
      if (state == platform::scan::left && column > start + 1) s.cursor_to(column - 1, y);
      if (state == platform::scan::home) s.cursor_to(start + 1, y);
      if (state == platform::scan::end) s.cursor_to(start + n, y);
    } else if (state >= platform::key::space && column <= start + n) {
      // Only cells 1..n take characters: with an empty template End leaves the cursor on
      // the prompt, and a field running off the screen's right edge has a clamped cursor.
      const int cell = column - start;
      if (cell >= 1 && cell <= n) cells[static_cast<std::size_t>(cell)] = static_cast<char>(state);
      if (column != start + n) s.cursor_to(column + 1, y);
    }
    const int keep = s.cursor_column();
    s.cursor_to(start + 1, y);
    s.write(std::string_view(cells.data() + 1, static_cast<std::size_t>(n)));
    s.cursor_to(keep, y);
  }

  s.set_text_colour(look.fill_colour);
  s.set_background(0);
  if (look.erase_always || state == platform::key::esc) erase_box(s, x, y, width, look);

  if (state == platform::key::enter) return {std::string(cells.data() + 1, static_cast<std::size_t>(n)), true};
  return {std::string(field_template.substr(0, static_cast<std::size_t>(n))), false};
}

}  // namespace velmo::dialogs
