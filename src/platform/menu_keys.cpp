// The key and mouse rules of choose.
#include <stdexcept>

#include "platform/input.h"
#include "platform/menu.h"

namespace velmo::platform {
namespace {

constexpr std::uint8_t kCtrlD = key::ctrl('D'), kCtrlE = key::ctrl('E'), kCtrlQ = key::ctrl('Q'),
                       kCtrlS = key::ctrl('S'), kCtrlW = key::ctrl('W'), kCtrlX = key::ctrl('X'),
                       kCtrlZ = key::ctrl('Z');

// Upper case of a CP437 letter, for comparing marked letters; other bytes unchanged.
std::uint8_t fold_case(std::uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 'A');
  switch (c) {
    case 0x81:
      return 0x9A;  // ü
    case 0x82:
      return 0x90;  // é
    case 0x84:
      return 0x8E;  // ä
    case 0x86:
      return 0x8F;  // å
    case 0x87:
      return 0x80;  // ç
    case 0x91:
      return 0x92;  // æ
    case 0x94:
      return 0x99;  // ö
    case 0xA4:
      return 0xA5;  // ñ
    default:
      return c;
  }
}

}  // namespace

MenuChoice Menu::choose() {
  if (windows_.empty()) throw std::logic_error("choose on an empty menu");
  if (open_.empty()) open_.push_back(0);
  // While it runs, the screen names the current item; after, what follows names its own.
  struct Choosing {
    bool& flag;
    TextScreen& screen;
    Choosing(bool& f, TextScreen& s) : flag(f), screen(s) { flag = true; }
    ~Choosing() {
      flag = false;
      screen.set_focus({});
    }
  } choosing(choosing_, console_.screen());
  show();
  MenuChoice result;
  for (;;) {
    Step step = Step::nothing;
    if (console_.key_pressed()) {
      const std::uint8_t pressed = console_.read_key();
      step = pressed == key::extended ? on_extended_key(console_.read_key(), result) : on_key(pressed, result);
    } else if (console_.mouse_event_pending()) {
      const std::uint16_t word = console_.read_mouse_event();
      const MouseEvent& at = console_.last_mouse_event();
      step = on_mouse(word, at.column, at.row, result);
    }
    // A letter or a click may have moved the current item just before ending the
    // choice: the item's action then runs with the menu showing it current.
    if (step == Step::done) {
      show();
      return result;
    }
    if (step == Step::changed) show();
  }
}

Menu::Step Menu::on_key(std::uint8_t pressed, MenuChoice& result) {
  const Window& w = windows_[static_cast<std::size_t>(innermost())];
  const bool vertical = w.orientation == Orientation::vertical;
  switch (pressed) {
    case kCtrlE:
    case kCtrlW:
      return vertical ? move(-1) : open_current();
    case kCtrlX:
    case kCtrlZ:
      return vertical ? move(+1) : open_current();
    case kCtrlS:
      return vertical ? sideways(-1) : move(-1);
    case kCtrlD:
      return vertical ? sideways(+1) : move(+1);
    case kCtrlQ: {
      // Ctrl+Q R: first item, Ctrl+Q C: last; any other second key is dropped.
      std::uint8_t next = console_.read_key();
      if (next == key::extended) {
        console_.read_key();
        return Step::nothing;
      }
      next = fold_case(next);
      if (next == 'R') return move_to(0);
      if (next == 'C') return w.items.empty() ? Step::nothing : move_to(w.items.size() - 1);
      return Step::nothing;
    }
    case key::enter:
      return choose_current(result);
    case key::esc:
      return cancel(key::esc, result);
    default:
      return marked_letter(pressed, result);
  }
}

Menu::Step Menu::on_extended_key(std::uint8_t scan_code, MenuChoice& /*result*/) {
  const Window& w = windows_[static_cast<std::size_t>(innermost())];
  const bool vertical = w.orientation == Orientation::vertical;
  switch (scan_code) {
    case scan::up:
      return vertical ? move(-1) : open_current();
    case scan::down:
      return vertical ? move(+1) : open_current();
    case scan::left:
      return vertical ? sideways(-1) : move(-1);
    case scan::right:
      return vertical ? sideways(+1) : move(+1);
    case scan::home:
      return move_to(0);
    case scan::end:
      return w.items.empty() ? Step::nothing : move_to(w.items.size() - 1);
    default:
      return Step::nothing;  // F1 and the rest
  }
}

Menu::Step Menu::on_mouse(std::uint16_t word, int column, int row, MenuChoice& result) {
  if (word == kMouseRight) return cancel(key::menu_right_click, result);
  if (word != kMouseLeft) return Step::nothing;  // both buttons
  const Window& w = windows_[static_cast<std::size_t>(innermost())];
  for (std::size_t i = 0; i < w.items.size(); ++i) {
    const Span s = item_span(w, items_[static_cast<std::size_t>(w.items[i])]);
    if (row == s.row && column >= s.first_column && column <= s.last_column) {
      move_to(i);
      return choose_current(result);
    }
  }
  return Step::nothing;
}

// Up and down a vertical window, or along a horizontal one, with wrap-around.
Menu::Step Menu::move(int delta) {
  Window& w = windows_[static_cast<std::size_t>(innermost())];
  if (w.items.empty()) return Step::nothing;
  const auto n = static_cast<long>(w.items.size());
  const long next = ((static_cast<long>(w.current) + delta) % n + n) % n;
  return move_to(static_cast<std::size_t>(next));
}

Menu::Step Menu::move_to(std::size_t index) {
  Window& w = windows_[static_cast<std::size_t>(innermost())];
  if (index >= w.items.size()) return Step::nothing;
  w.current = index;
  return Step::changed;
}

// Left and right in a vertical window: under a horizontal parent, over to the
// neighbouring item's window; elsewhere they open the current item's window.
Menu::Step Menu::sideways(int delta) {
  if (open_.size() < 2 ||
      windows_[static_cast<std::size_t>(open_[open_.size() - 2])].orientation != Orientation::horizontal)
    return open_current();
  erase_innermost();
  move(delta);
  open_current();
  return Step::changed;
}

Menu::Step Menu::open_current() {
  const Item* item = current_item(windows_[static_cast<std::size_t>(innermost())]);
  if (!item || item->child < 0) return Step::nothing;
  open_.push_back(item->child);
  return Step::changed;
}

Menu::Step Menu::choose_current(MenuChoice& result) {
  const Item* item = current_item(windows_[static_cast<std::size_t>(innermost())]);
  if (!item) return Step::nothing;
  if (item->child >= 0) return open_current();
  result = {item->code, key::enter};
  return Step::done;
}

// Esc or a right click: close the innermost window, or at the root end the choice.
Menu::Step Menu::cancel(int key, MenuChoice& result) {
  if (open_.size() > 1) {
    erase_innermost();
    return Step::changed;
  }
  const Item* item = current_item(windows_[static_cast<std::size_t>(innermost())]);
  result = {item ? item->code : 0, key};
  return Step::done;
}

// The first item whose marked letter is the key (case-insensitive) becomes
// current and is chosen. A mark on a space marks nothing.
Menu::Step Menu::marked_letter(std::uint8_t pressed, MenuChoice& result) {
  if (pressed <= ' ') return Step::nothing;
  const std::uint8_t wanted = fold_case(pressed);
  const Window& w = windows_[static_cast<std::size_t>(innermost())];
  for (std::size_t i = 0; i < w.items.size(); ++i) {
    const Item& item = items_[static_cast<std::size_t>(w.items[i])];
    if (item.marked_letter < 1 || item.marked_letter > static_cast<int>(item.text.size())) continue;
    const auto letter = static_cast<std::uint8_t>(item.text[static_cast<std::size_t>(item.marked_letter - 1)]);
    if (letter != ' ' && fold_case(letter) == wanted) {
      move_to(i);
      const Step step = choose_current(result);
      return step == Step::nothing ? Step::changed : step;
    }
  }
  return Step::nothing;
}

}  // namespace velmo::platform
