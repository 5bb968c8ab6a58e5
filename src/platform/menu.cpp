// Building the menu tree and the operations on its state.
#include "platform/menu.h"

#include <algorithm>
#include <stdexcept>

namespace velmo::platform {

Menu::Menu(Console& console) : console_(console) {}

// Windows and items name each other by index rather than by pointer, because windows_ and items_
// both reallocate as the tree grows. The window is filled as a local value and appended at the
// end, after the last use of the reference to its parent.
void Menu::open_window(int column, int row, int help_row, Orientation orientation, std::string_view frame,
                       MenuColours colours, std::string_view title) {
  if (frame.size() != 6) throw std::invalid_argument("menu frame needs six characters");
  Window w;
  w.column = column;
  w.row = row;
  w.help_row = help_row;
  w.orientation = orientation;
  for (std::size_t i = 0; i < 6; ++i) w.frame[i] = static_cast<std::uint8_t>(frame[i]);
  // One byte other than 0xFF is enough to make the window framed, and the geometry then reserves
  // cells for the border.
  w.framed = std::any_of(w.frame.begin(), w.frame.end(), [](std::uint8_t c) { return c != kNoFrameByte; });
  w.colours = colours;
  w.title = std::string(title);
  const int index = static_cast<int>(windows_.size());
  // The first window skips this block and keeps owner -1, which marks it as the root. Once the
  // root has been closed building_ is empty, so a second root is refused.
  if (!windows_.empty()) {
    if (building_.empty()) throw std::logic_error("menu window opened outside the tree");
    const Window& parent = windows_[static_cast<std::size_t>(building_.back())];
    if (parent.items.empty()) throw std::logic_error("menu window opened before any item");
    // The last item added: the items of a window are sorted, so search by order of addition.
    const int owner = *std::max_element(parent.items.begin(), parent.items.end());
    Item& item = items_[static_cast<std::size_t>(owner)];
    if (item.child >= 0) throw std::logic_error("menu item already has a window");
    item.child = index;
    w.owner = owner;
  }
  windows_.push_back(std::move(w));
  building_.push_back(index);
}

void Menu::set_width(int total_width) {
  if (building_.empty()) throw std::logic_error("menu width set outside a window");
  // A negative width becomes 0, which width_of takes to mean that the items decide.
  windows_[static_cast<std::size_t>(building_.back())].fixed_width = std::max(total_width, 0);
}

void Menu::set_style(bool /*growing*/, bool shadow, bool /*tone*/) {
  if (building_.empty()) throw std::logic_error("menu style set outside a window");
  windows_[static_cast<std::size_t>(building_.back())].shadow = shadow;
}

void Menu::add_item(std::string_view text, int position, int marked_letter, std::int32_t code, std::string_view help) {
  if (building_.empty()) throw std::logic_error("menu item added outside a window");
  const int window = building_.back();
  Item item;
  item.text = std::string(text);
  // set_text pads or cuts to this length, so later texts cannot change the window's natural width.
  item.first_length = text.size();
  item.position = position;
  item.marked_letter = marked_letter;
  item.code = code;
  item.help = std::string(help);
  item.window = window;
  const int index = static_cast<int>(items_.size());
  items_.push_back(std::move(item));
  // Keep the window's items in screen order; equal positions keep the order of addition.
  std::vector<int>& list = windows_[static_cast<std::size_t>(window)].items;
  // With positions 1, 3, 3 in the list, a new 2 goes into slot 1 and a new 3 into slot 3. The
  // window's current is a slot number, so an insertion at or before it makes another item current.
  const auto at = std::upper_bound(list.begin(), list.end(), position, [this](int pos, int other) {
    return pos < items_[static_cast<std::size_t>(other)].position;
  });
  list.insert(at, index);
}

void Menu::close_window() {
  if (!building_.empty()) building_.pop_back();
}

// Searches in order of addition, so when codes repeat, text_of, set_text and select reach just the
// earliest item.
int Menu::find_item(std::int32_t code) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].code == code) return static_cast<int>(i);
  return -1;
}

const Menu::Item* Menu::current_item(const Window& w) const {
  if (w.items.empty()) return nullptr;
  // The pointer leads into items_ and lasts only until add_item next grows that vector.
  return &items_[static_cast<std::size_t>(w.items[std::min(w.current, w.items.size() - 1)])];
}

std::int32_t Menu::current_code() const {
  if (windows_.empty()) return 0;
  const Item* item = current_item(windows_[static_cast<std::size_t>(open_.empty() ? 0 : open_.back())]);
  return item ? item->code : 0;
}

// Goes from the innermost window outwards: each saved the cells as they stood with its parents
// already drawn, so another order would put stale cells back.
void Menu::erase_beyond(std::size_t keep) {
  while (open_.size() > keep) erase_innermost();
}

void Menu::erase_innermost() {
  if (open_.empty()) return;
  // Does nothing for a window that is listed as open but has not been painted yet.
  restore(open_.back());
  open_.pop_back();
}

void Menu::erase_all(bool reset_current) {
  erase_beyond(0);
  if (reset_current)
    for (Window& w : windows_) w.current = 0;
}

void Menu::reset() {
  for (Window& w : windows_) w.current = 0;
  // A window stays open only while its item is current in its parent.
  std::size_t keep = open_.empty() ? 0 : 1;
  // With open_ = {0, 2, 5}, window 2 stays if the root's first item owns it. If window 2's first
  // item does not own 5, the loop stops at keep = 2 and 5 is erased. Nothing is repainted here, so
  // the highlight moves at the next show.
  while (keep < open_.size()) {
    const Window& parent = windows_[static_cast<std::size_t>(open_[keep - 1])];
    const Item* item = current_item(parent);
    if (!item || item->child != open_[keep]) break;
    ++keep;
  }
  erase_beyond(keep);
}

void Menu::redraw() { show(); }

std::string Menu::text_of(std::int32_t code) const {
  const int i = find_item(code);
  return i < 0 ? std::string() : items_[static_cast<std::size_t>(i)].text;
}

void Menu::set_text(std::int32_t code, std::string_view text) {
  const int i = find_item(code);
  if (i < 0) return;
  Item& item = items_[static_cast<std::size_t>(i)];
  // For a first length of 5, "ab" is padded with three spaces and "abcdefg" becomes "abcde". The
  // screen changes only at the next show.
  item.text = std::string(text.substr(0, item.first_length));
  item.text.resize(item.first_length, ' ');
}

void Menu::select(std::int32_t code) {
  const int i = find_item(code);
  if (i < 0) return;
  // The windows from the item's window up to the root, each made current on the way.
  std::vector<int> path;
  int item = i;
  // Climbs through the owners until the root's -1 ends the loop. The find below succeeds because
  // add_item lists each item in its own window.
  while (item >= 0) {
    const int w = items_[static_cast<std::size_t>(item)].window;
    Window& win = windows_[static_cast<std::size_t>(w)];
    const auto at = std::find(win.items.begin(), win.items.end(), item);
    win.current = static_cast<std::size_t>(at - win.items.begin());
    path.push_back(w);
    item = win.owner;
  }
  std::reverse(path.begin(), path.end());
  // Windows shared by both paths stay on screen. With open_ = {0, 2, 5} and path = {0, 3}, common
  // is 1, so 5 and then 2 are erased.
  std::size_t common = 0;
  while (common < open_.size() && common < path.size() && open_[common] == path[common]) ++common;
  erase_beyond(common);
  // Newly listed windows have no saved cells yet; paint takes them when show first draws the
  // window.
  open_ = path;
}

}  // namespace velmo::platform
