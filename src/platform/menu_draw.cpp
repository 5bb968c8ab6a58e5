// Where the windows of a menu lie and how they are drawn and taken off.
//
// A framed vertical window at (x, y) shows item r on row y + r as a space, the
// text and spaces up to the inner width; it is the longest text + 4 wide unless
// set, and ends one row below its last item. A framed horizontal window shows
// each text at column x + position on row y + 1. Without a frame the item row r
// (column p) lies at y - 1 + r (x - 1 + p), texts start at the left column with
// no added space, the window is as wide as its longest text, and only the item
// rows are drawn, so what lies between them stays visible.
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/menu.h"
#include "text/cp437.h"

namespace velmo::platform {
namespace {

constexpr std::uint8_t kShadowColumn = text::glyph::solid;
constexpr std::uint8_t kShadowRow = text::cp437(U'▀');

enum FramePart { upper_left, lower_left, upper_right, lower_right, horizontal, vertical };

bool on_screen(int column, int row) {
  return column >= 1 && column <= TextScreen::kColumns && row >= 1 && row <= TextScreen::kRows;
}

int length_of(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace

int Menu::width_of(const Window& w) const {
  if (w.fixed_width > 0) return w.fixed_width;
  int natural = 0;
  for (int i : w.items) {
    const Item& item = items_[static_cast<std::size_t>(i)];
    if (w.orientation == Orientation::vertical)
      natural = std::max(natural, length_of(item.text));
    else  // up to the end of the text, measured from the left column
      natural = std::max(natural, item.position - 1 + length_of(item.text));
  }
  if (!w.framed) return natural;
  // Vertical: frame, space, text, space, frame; horizontal: the same to the right of the texts.
  return w.orientation == Orientation::vertical ? natural + 4 : natural + 3;
}

int Menu::height_of(const Window& w) const {
  if (w.orientation == Orientation::horizontal) return w.framed ? 3 : 1;
  int last_row = 0;
  for (int i : w.items) last_row = std::max(last_row, items_[static_cast<std::size_t>(i)].position);
  return w.framed ? last_row + 2 : last_row;
}

Menu::Span Menu::item_span(const Window& w, const Item& item) const {
  const int width = width_of(w);
  const int inner_first = w.framed ? w.column + 1 : w.column;
  const int inner_last = w.framed ? w.column + width - 2 : w.column + width - 1;
  if (w.orientation == Orientation::vertical)
    return {w.framed ? w.row + item.position : w.row - 1 + item.position, inner_first, inner_last};
  const int first = w.framed ? w.column + item.position : w.column - 1 + item.position;
  return {w.framed ? w.row + 1 : w.row, std::max(first, inner_first),
          std::min(first + length_of(item.text) - 1, inner_last)};
}

std::vector<Menu::SavedCell> Menu::cells_under(const Window& w) const {
  std::array<bool, TextScreen::kColumns * TextScreen::kRows> mask{};
  std::size_t marked = 0;
  const auto mark = [&mask, &marked](int column, int row) {
    if (!on_screen(column, row)) return;
    bool& m = mask[static_cast<std::size_t>((row - 1) * TextScreen::kColumns + column - 1)];
    marked += m ? 0 : 1;
    m = true;
  };
  const int width = width_of(w);
  const int height = height_of(w);
  for (int r = w.row; r < w.row + height; ++r) {
    bool drawn = w.framed || w.orientation == Orientation::horizontal;
    if (!drawn)
      for (int i : w.items) drawn = drawn || item_span(w, items_[static_cast<std::size_t>(i)]).row == r;
    if (drawn)
      for (int c = w.column; c < w.column + width; ++c) mark(c, r);
  }
  if (w.shadow) {
    for (int r = w.row + 1; r < w.row + height; ++r) mark(w.column + width, r);
    for (int c = w.column + 1; c <= w.column + width; ++c) mark(c, w.row + height);
  }
  if (w.help_row >= 1 && w.help_row <= TextScreen::kRows)
    for (int c = 1; c <= TextScreen::kColumns; ++c) mark(c, w.help_row);

  const TextScreen& screen = console_.screen();
  std::vector<SavedCell> saved;
  saved.reserve(marked);
  for (int r = 1; r <= TextScreen::kRows; ++r)
    for (int c = 1; c <= TextScreen::kColumns; ++c)
      if (mask[static_cast<std::size_t>((r - 1) * TextScreen::kColumns + c - 1)])
        saved.push_back({c, r, screen.cell(c, r)});
  return saved;
}

void Menu::paint_item(const Window& w, const Item& item, bool current) {
  TextScreen& screen = console_.screen();
  const Span span = item_span(w, item);
  const int lead = (w.framed && w.orientation == Orientation::vertical) ? 1 : 0;
  const int text_first = w.orientation == Orientation::vertical
                             ? span.first_column + lead
                             : (w.framed ? w.column + item.position : w.column - 1 + item.position);
  const int marked_column =
      item.marked_letter >= 1 && item.marked_letter <= length_of(item.text) ? text_first + item.marked_letter - 1 : -1;
  for (int c = span.first_column; c <= span.last_column; ++c) {
    const int i = c - text_first;
    const std::uint8_t ch =
        i >= 0 && i < length_of(item.text) ? static_cast<std::uint8_t>(item.text[static_cast<std::size_t>(i)]) : ' ';
    std::uint8_t attr = current ? w.colours.current : w.colours.item;
    if (!current && c == marked_column) attr = w.colours.marked;
    screen.put(c, span.row, Cell{ch, attr, current});
  }
}

void Menu::paint(int window) {
  Window& w = windows_[static_cast<std::size_t>(window)];
  if (!w.saved) w.saved = cells_under(w);
  TextScreen& screen = console_.screen();
  const int width = width_of(w);
  const int height = height_of(w);
  const int right = w.column + width - 1;
  const int bottom = w.row + height - 1;
  const Cell blank{' ', w.colours.item};

  if (w.framed) {
    const auto frame = [&](FramePart part) { return Cell{w.frame[part], w.colours.frame}; };
    screen.put(w.column, w.row, frame(upper_left));
    screen.put(right, w.row, frame(upper_right));
    screen.put(w.column, bottom, frame(lower_left));
    screen.put(right, bottom, frame(lower_right));
    for (int c = w.column + 1; c < right; ++c) {
      screen.put(c, w.row, frame(horizontal));
      screen.put(c, bottom, frame(horizontal));
    }
    for (int r = w.row + 1; r < bottom; ++r) {
      screen.put(w.column, r, frame(vertical));
      screen.put(right, r, frame(vertical));
      for (int c = w.column + 1; c < right; ++c) screen.put(c, r, blank);
    }
    // The title, centred in the top frame row, cut to fit between the corners.
    const int room = std::max(width - 2, 0);
    const int len = std::min(length_of(w.title), room);
    const int first = w.column + 1 + (room - len) / 2;
    for (int i = 0; i < len; ++i)
      screen.put(first + i, w.row,
                 Cell{static_cast<std::uint8_t>(w.title[static_cast<std::size_t>(i)]), w.colours.title});
  } else if (w.orientation == Orientation::horizontal) {
    for (int c = w.column; c <= right; ++c) screen.put(c, w.row, blank);
  }

  const Item* current = current_item(w);
  for (int i : w.items) {
    const Item& item = items_[static_cast<std::size_t>(i)];
    paint_item(w, item, &item == current);
  }

  if (w.shadow) {
    for (int r = w.row + 1; r <= bottom; ++r) screen.put(right + 1, r, Cell{kShadowColumn, w.colours.shadow});
    for (int c = w.column + 1; c <= right + 1; ++c) screen.put(c, bottom + 1, Cell{kShadowRow, w.colours.shadow});
  }
}

void Menu::paint_help_line() {
  if (open_.empty()) return;
  const Window& w = windows_[static_cast<std::size_t>(open_.back())];
  if (w.help_row < 1 || w.help_row > TextScreen::kRows) return;
  const Item* item = current_item(w);
  const std::string_view help = item ? std::string_view(item->help) : std::string_view();
  for (int c = 1; c <= TextScreen::kColumns; ++c) {
    const std::size_t i = static_cast<std::size_t>(c - 1);
    const std::uint8_t ch = i < help.size() ? static_cast<std::uint8_t>(help[i]) : ' ';
    console_.screen().put(c, w.help_row, Cell{ch, w.colours.help});
  }
}

void Menu::show() {
  for (int w : open_) paint(w);
  paint_help_line();
  if (!choosing_ || open_.empty()) return;
  const Window& w = windows_[static_cast<std::size_t>(innermost())];
  if (const Item* item = current_item(w)) {
    const Span span = item_span(w, *item);
    console_.screen().set_focus({span.row, span.first_column, span.last_column});
  }
}

void Menu::restore(int window) {
  Window& w = windows_[static_cast<std::size_t>(window)];
  if (!w.saved) return;
  for (const SavedCell& s : *w.saved) console_.screen().put(s.column, s.row, s.cell);
  w.saved.reset();
}

}  // namespace velmo::platform
