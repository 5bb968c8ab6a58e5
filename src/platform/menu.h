#pragma once
// Pull-down menus of the text kit: a tree of windows (framed or frameless,
// vertical or horizontal) whose items carry codes, marked letters and help
// lines. A window belongs to the item after which it was opened; the first
// window is the root. Windows save the cells under them when first drawn and
// put them back when erased.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "text/cp437.h"

namespace velmo::platform {

enum class Orientation { vertical = 0, horizontal = 1 };

// A frame of six of these bytes (0xFF, the no-break space) draws no frame.
inline constexpr std::uint8_t kNoFrameByte = 0xFF;
inline constexpr std::string_view kNoFrame = "\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0"_cp437;  // no-break spaces

// Text attribute bytes (background * 16 + foreground).
struct MenuColours {
  std::uint8_t frame, title, item, current, marked, help, disabled, shadow;
};

// key: key::enter (Enter, a marked letter, a left click), key::esc, or
// key::menu_right_click.
struct MenuChoice {
  std::int32_t code = 0;
  int key = 0;

  bool chosen() const { return key == key::enter; }
  bool cancelled() const { return key == key::esc || key == key::menu_right_click; }
};

class Menu {
 public:
  explicit Menu(Console& console);

  // Building. frame: six CP437 bytes upper left, lower left, upper right,
  // lower right, horizontal, vertical; all 0xFF = no frame. The first window
  // opened is the root; any later one belongs to the last item added.
  void open_window(int column, int row, int help_row, Orientation orientation, std::string_view frame,
                   MenuColours colours, std::string_view title);
  void set_width(int total_width);
  // growing and tone are accepted and ignored.
  void set_style(bool growing, bool shadow, bool tone);
  // position: row (vertical) or column (horizontal) within the window, from 1;
  // marked_letter: position of the marked letter in the text, from 1 (0 = none).
  void add_item(std::string_view text, int position, int marked_letter, std::int32_t code, std::string_view help);
  // Back to the parent window's level.
  void close_window();

  // Every window's current item becomes its first item; open windows whose
  // item is no longer current are erased.
  void reset();
  // Shows the open windows (the root alone when none is open), runs the keys
  // and the mouse, and returns the chosen item's code and the ending key.
  // The windows stay open.
  MenuChoice choose();
  void erase_all(bool reset_current = false);
  void erase_innermost();
  // Draws the open windows and the help line again.
  void redraw();

  // The item's text now; empty when no item has the code.
  std::string text_of(std::int32_t code) const;
  // Keeps the length of the item's first text (padded with spaces or cut).
  void set_text(std::int32_t code, std::string_view text);
  // Opens the windows on the path to the item and makes it current there.
  void select(std::int32_t code);

  // The current item's code in the innermost open window (the root's when none
  // is open); 0 for an empty menu.
  std::int32_t current_code() const;
  // How many windows are open, the root included.
  int open_count() const { return static_cast<int>(open_.size()); }
  // True while choose() runs: the menu is waiting for the user.
  bool choosing() const { return choosing_; }

 private:
  struct Item {
    std::string text;
    std::size_t first_length = 0;
    int position = 1;
    int marked_letter = 0;
    std::int32_t code = 0;
    std::string help;
    int window = -1;  // the window this item belongs to
    int child = -1;   // the window opened from it, if any
  };
  struct SavedCell {
    int column, row;
    Cell cell;
  };
  struct Window {
    int column = 1, row = 1, help_row = 0;
    Orientation orientation = Orientation::vertical;
    std::array<std::uint8_t, 6> frame{};
    bool framed = true;
    MenuColours colours{};
    std::string title;
    int fixed_width = 0;  // 0: from the items
    bool shadow = false;
    std::vector<int> items;                       // indices into items_, by position
    std::size_t current = 0;                      // index into items
    int owner = -1;                               // the item it belongs to; -1 for the root
    std::optional<std::vector<SavedCell>> saved;  // set while the window is on screen
  };
  struct Span {
    int row, first_column, last_column;
  };

  // Geometry and drawing (menu_draw.cpp).
  int width_of(const Window& w) const;
  int height_of(const Window& w) const;
  Span item_span(const Window& w, const Item& item) const;
  std::vector<SavedCell> cells_under(const Window& w) const;
  void paint(int window);
  void paint_item(const Window& w, const Item& item, bool current);
  void paint_help_line();
  void show();
  void restore(int window);

  // Keys and the mouse (menu_keys.cpp).
  enum class Step { nothing, changed, done };
  Step on_key(std::uint8_t pressed, MenuChoice& result);
  Step on_extended_key(std::uint8_t scan_code, MenuChoice& result);
  Step on_mouse(std::uint16_t word, int column, int row, MenuChoice& result);
  Step move(int delta);
  Step move_to(std::size_t index);
  Step sideways(int delta);
  Step open_current();
  Step choose_current(MenuChoice& result);
  Step cancel(int key, MenuChoice& result);
  Step marked_letter(std::uint8_t pressed, MenuChoice& result);

  int find_item(std::int32_t code) const;
  int innermost() const { return open_.empty() ? -1 : open_.back(); }
  const Item* current_item(const Window& w) const;
  void erase_beyond(std::size_t keep);

  Console& console_;
  std::vector<Window> windows_;
  std::vector<Item> items_;
  std::vector<int> building_;  // windows being filled, innermost last
  std::vector<int> open_;      // open windows from the root, innermost last
  bool choosing_ = false;
};

}  // namespace velmo::platform
