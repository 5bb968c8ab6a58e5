/*
 * Builds the nested main menu and keeps its item texts in step with the model. Item codes tie the
 * parts together: tables give a code its label, switch_for_code gives it the option it flips, and
 * a star-limit code holds its limit as the distance from stars_none. The texts are first written
 * from the options; afterwards toggle_switch and set_star_limit change option and text together.
 */
#include "shell/main_menu.h"

#include "astro/text_helpers.h"
#include "text/cp437.h"

namespace velmo::shell {
namespace {

using platform::MenuColours;
using platform::Orientation;

constexpr std::string_view kDoubleFrame = "╔╚╗╝═║"_cp437;
constexpr MenuColours kRootColours{0x55, 0x55, 0x5F, 0x0D, 0x5F, 0x70, 0x00, 0x00};
constexpr MenuColours kOptionsColours{0x00, 0x08, 0x07, 0x05, 0x07, 0x70, 0x07, 0x00};
constexpr MenuColours kCyanColours{0x33, 0x3F, 0x3F, 0x0B, 0x3F, 0x70, 0x00, 0x00};

constexpr std::string_view kStarLimitLabel = "TÄHED:                    "_cp437;
// The star-limit window's items; the options window shows the chosen one's last
// kStarLimitTextWidth characters after kStarLimitLabel.
struct StarLimitItem {
  std::int32_t code;
  std::string_view text;
};
// In the order of the window's rows. Each text needs at least kStarLimitTextWidth characters, or
// the subtraction in star_limit_line would wrap round; " mitte näidata" has exactly 14.
constexpr StarLimitItem kStarLimitItems[] = {
    {code::stars_to_3_5, " näidata heleduseni 3.5"_cp437},
    {code::stars_to_1_5, " näidata heleduseni 1.5"_cp437},
    {code::stars_none, " mitte näidata"_cp437},
};

// The options window's star-limit item for a limit (0, 2 or 4).
std::string star_limit_line(int limit) {
  // Limit 2 finds code 42 and shows "heleduseni 1.5"; a limit that no item has falls back to the
  // first text.
  std::string_view text = kStarLimitItems[0].text;
  for (const StarLimitItem& item : kStarLimitItems)
    if (item.code - code::stars_none == limit) text = item.text;
  return std::string(kStarLimitLabel) + std::string(text.substr(text.size() - kStarLimitTextWidth));
}

// The display switches' items in the options window: the label, then kShown or kHidden.
struct SwitchItem {
  int row;
  std::int32_t code;
  std::string_view label;
};
// Rows and codes do not run in parallel: planets_by_day (22) stands in row 11, above stars_by_day
// (21) in row 12.
constexpr SwitchItem kSwitchItems[] = {
    {5, code::planets, "PLANEEDID:                 "},
    {6, code::milky_way, "LINNUTEE:                  "},
    {7, code::other_bodies, "MUUD TAEVAKEHAD:           "},
    {8, code::body_names, "TAEVAKEHADE NIMED:         "},
    {9, code::constellation_names, "TÄHTKUJUDE NIMED:          "_cp437},
    {10, code::sky_lines, "MõTTELISED JOONED:         "_cp437},
    {11, code::planets_by_day, "PLANEEDID PÄEVAL:          "_cp437},
    {12, code::stars_by_day, "TÄHED PÄEVAL:              "_cp437},
};

std::string switch_line(std::int32_t c, bool shown) {
  std::string_view label;
  for (const SwitchItem& item : kSwitchItems)
    if (item.code == c) label = item.label;
  return std::string(label) + std::string(shown ? kShown : kHidden);
}

// The label, then the text ending in the line's last column.
std::string status_line(std::string_view label, const std::string& text) {
  constexpr int kLabelWidth = 9;  // "KOHT:" and four spaces
  // A CP437 byte is one column, so sizes count as widths: "AEG:" gets 5 spaces, and a text of 20
  // gets 40 - 9 - 20 = 11 before it. More than 31 characters would not fit.
  return std::string(label) + astro::spaces(kLabelWidth - static_cast<int>(label.size())) +
         astro::spaces(kStatusLineWidth - kLabelWidth - static_cast<int>(text.size())) + text;
}

}  // namespace

// Returns a reference into o, so that the caller can flip the option in place. A code not listed
// ends at show_planets_by_day, so the range has to be checked first, as dispatch does.
bool& switch_for_code(model::DisplayOptions& o, std::int32_t c) {
  switch (c) {
    case code::planets:
      return o.show_planets;
    case code::milky_way:
      return o.show_milky_way;
    case code::other_bodies:
      return o.show_other_bodies;
    case code::body_names:
      return o.show_body_names;
    case code::constellation_names:
      return o.show_constellation_names;
    case code::sky_lines:
      return o.show_sky_lines;
    case code::stars_by_day:
      return o.show_stars_by_day;
    default:
      return o.show_planets_by_day;
  }
}

// Calls nest as the windows do: a window opened right after an item belongs to that item, and
// after close_window items go to the window around it. Each item takes title_line as its help, so
// start_up fills that first.
void build_main_menu(Program& p) {
  platform::Menu& m = p.main_menu;
  const std::string& help = p.title_line;
  const model::DisplayOptions& o = p.model.options;
  m.open_window(6, 4, 1, Orientation::vertical, kDoubleFrame, kRootColours, "");
  m.set_style(false, true, false);
  m.add_item("VELMORAATI", 1, 1, code::sky_map, help);
  m.add_item("MURSELOKANTIV", 2, 1, code::calendar, help);
  m.add_item("TABELID", 3, 1, code::tables, help);
  m.add_item("SELGITUSED", 4, 1, code::explanations, help);
  m.add_item("UUED LÄHTEANDMED"_cp437, 5, 1, code::new_data, help);

  m.open_window(34, 6, 1, Orientation::vertical, kDoubleFrame, kOptionsColours, "");
  m.set_width(44);
  m.set_style(false, false, false);
  // These two stay blank at full width until update_status_lines fills them in before the first
  // redraw.
  m.add_item(std::string(kStatusLineWidth, ' '), 1, 1, code::date_time, help);
  m.add_item(std::string(kStatusLineWidth, ' '), 2, 1, code::place, help);

  m.open_window(44, 9, 1, Orientation::vertical, kDoubleFrame, kCyanColours, "KOHA VALIK:");
  m.set_style(false, true, false);
  m.add_item("Koordinaatide järgi"_cp437, 1, 1, code::coordinates, help);
  m.add_item("Etteantud linnade hulgast", 2, 1, code::city_list, help);
  m.close_window();

  m.add_item(star_limit_line(o.star_limit), 4, 1, code::star_limit, help);
  m.open_window(46, 11, 1, Orientation::vertical, kDoubleFrame, kCyanColours, "TÄHED VELMORAATIL:"_cp437);
  m.set_width(28);
  m.set_style(false, true, false);
  int row = 1;
  for (const StarLimitItem& item : kStarLimitItems) m.add_item(std::string(item.text), row++, 2, item.code, help);
  m.close_window();

  // switch_for_code wants a changeable object and o is const; the copy is only read.
  model::DisplayOptions options = o;
  for (const SwitchItem& item : kSwitchItems)
    m.add_item(switch_line(item.code, switch_for_code(options, item.code)), item.row, 1, item.code, help);
  m.add_item("                 KõIK OK"_cp437, 13, 18, code::all_ok, help);
  m.close_window();

  m.add_item("VÄLJA"_cp437, 6, 1, code::quit, help);
  m.reset();
}

std::string date_status_line(const astro::Sky& sky) { return status_line("AEG:", sky.date_line); }

std::string place_status_line(const astro::Sky& sky) { return status_line("KOHT:", sky.place_line); }

void update_status_lines(Program& p) {
  p.main_menu.set_text(code::date_time, date_status_line(p.model.sky));
  p.main_menu.set_text(code::place, place_status_line(p.model.sky));
}

void toggle_switch(Program& p, std::int32_t c) {
  bool& shown = switch_for_code(p.model.options, c);
  shown = !shown;
  p.main_menu.set_text(c, switch_line(c, shown));
}

void set_star_limit(Program& p, std::int32_t c) {
  p.model.options.star_limit = c - code::stars_none;
  p.main_menu.set_text(code::star_limit, star_limit_line(p.model.options.star_limit));
  // These codes lead the main loop to step 3, which redraws nothing, so the window has to be taken
  // away here.
  p.main_menu.erase_innermost();
}

}  // namespace velmo::shell
