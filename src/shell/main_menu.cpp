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

std::string switch_text(bool shown) { return std::string(shown ? kShown : kHidden); }

}  // namespace

bool& switch_for_code(model::DisplayOptions& o, std::int32_t c) {
  switch (c) {
    case 15: return o.show_planets;
    case 16: return o.show_milky_way;
    case 17: return o.show_other_bodies;
    case 18: return o.show_body_names;
    case 19: return o.show_constellation_names;
    case 20: return o.show_sky_lines;
    case 21: return o.show_stars_by_day;
    default: return o.show_planets_by_day;  // 22
  }
}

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
  m.add_item(std::string(40, ' '), 1, 1, code::date_time, help);
  m.add_item(std::string(40, ' '), 2, 1, code::place, help);

  m.open_window(44, 9, 1, Orientation::vertical, kDoubleFrame, kCyanColours, "KOHA VALIK:");
  m.set_style(false, true, false);
  m.add_item("Koordinaatide järgi"_cp437, 1, 1, code::coordinates, help);
  m.add_item("Etteantud linnade hulgast", 2, 1, code::city_list, help);
  m.close_window();

  m.add_item("TÄHED:                    "_cp437 + o.star_limit_text, 4, 1, code::star_limit, help);
  m.open_window(46, 11, 1, Orientation::vertical, kDoubleFrame, kCyanColours, "TÄHED VELMORAATIL:"_cp437);
  m.set_width(28);
  m.set_style(false, true, false);
  m.add_item(" näidata heleduseni 3.5"_cp437, 1, 2, code::stars_to_3_5, help);
  m.add_item(" näidata heleduseni 1.5"_cp437, 2, 2, code::stars_to_1_5, help);
  m.add_item(" mitte näidata"_cp437, 3, 2, code::stars_none, help);
  m.close_window();

  struct Option {
    int row;
    std::int32_t code;
    const char* label;
  };
  static constexpr Option kOptions[] = {
      {5, 15, "PLANEEDID:                 "},         {6, 16, "LINNUTEE:                  "},
      {7, 17, "MUUD TAEVAKEHAD:           "},         {8, 18, "TAEVAKEHADE NIMED:         "},
      {9, 19, "TÄHTKUJUDE NIMED:          "_cp437},    {10, 20, "MõTTELISED JOONED:         "_cp437},
      {11, 22, "PLANEEDID PÄEVAL:          "_cp437}, {12, 21, "TÄHED PÄEVAL:              "_cp437},
  };
  model::DisplayOptions options = o;
  for (const Option& opt : kOptions)
    m.add_item(opt.label + switch_text(switch_for_code(options, opt.code)), opt.row, 1, opt.code, help);
  m.add_item("                 KõIK OK"_cp437, 13, 18, code::all_ok, help);
  m.close_window();

  m.add_item("VÄLJA"_cp437, 6, 1, code::quit, help);
  m.reset();
}

std::string date_status_line(const astro::Sky& sky) {
  return "AEG:     " + astro::spaces(31 - static_cast<int>(sky.date_line.size())) + sky.date_line;
}

std::string place_status_line(const astro::Sky& sky) {
  return "KOHT:    " + astro::spaces(31 - static_cast<int>(sky.place_line.size())) + sky.place_line;
}

void update_status_lines(Program& p) {
  p.main_menu.set_text(code::date_time, date_status_line(p.model.sky));
  p.main_menu.set_text(code::place, place_status_line(p.model.sky));
}

void toggle_switch(Program& p, std::int32_t c) {
  std::string text = p.main_menu.text_of(c);
  text = text.substr(0, text.size() >= 13 ? text.size() - 13 : 0);
  bool& shown = switch_for_code(p.model.options, c);
  text += shown ? kHidden : kShown;
  shown = !shown;
  p.main_menu.set_text(c, text);
}

void set_star_limit(Program& p, std::int32_t c) {
  const std::string item = p.main_menu.text_of(c);
  model::DisplayOptions& o = p.model.options;
  o.star_limit_text = item.size() >= 14 ? item.substr(item.size() - 14) : item;
  o.star_limit = c - 40;
  const std::string current = p.main_menu.text_of(code::star_limit);
  p.main_menu.set_text(code::star_limit, current.substr(0, 26) + o.star_limit_text);
  p.main_menu.erase_innermost();
}

}  // namespace velmo::shell
