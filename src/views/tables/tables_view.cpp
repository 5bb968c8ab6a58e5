/*
 * Draws the 80-column table screen of the Sun, five planets and eight bright stars, and lets the
 * user step it a day at a time. The loop in show_tables_view recomputes the model, draws it, waits
 * for one key and moves the observer's date, so each drawing reads a sky that matches the date.
 * Row builders pair a fixed label with positions and rise/set times from the model's ephemeris. A
 * separate reader turns the finished screen back into UTF-8 text, relying on the same box
 * coordinates as the drawing code.
 */
#include "views/tables/tables_view.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "astro/catalogue.h"
#include "astro/time_steps.h"
#include "dialogs/message_box.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "text/cp437.h"
#include "views/tables/rise_set.h"

namespace velmo::views {
namespace {

// Indexed by body number, in the same order as the sky's arrays. Each label is padded to the 8
// characters body_row expects; a shorter one would shift the columns after it.
constexpr std::array<const char*, astro::kBodyCount> kBodyLabels = {
    "PÄIKE   "_cp437, "MERKUUR ", "VEENUS  ", "MARSS   ", "JUPITER ", "SATURN  ",
};

// Catalogue star j takes entry j - 1, so the order must follow the catalogue. Each label is 25
// characters, name and constellation together.
constexpr std::array<const char*, 8> kStarLabels = {
    "SIRIUS         Suur peni ",       "CANOPUS        Kiil      ",       "alfa Centauri  Kentaur   ",
    "VEGA           Lüüra     "_cp437, "ARCTURUS       Karjus    ",       "CAPELLA        Veomees   ",
    "RIGEL          Orion     ",       "PROCYON        Väike peni"_cp437,
};

constexpr std::string_view kKeyRow =
    "     SPACE: päev edasi        BACKSPACE: päev tagasi        ESC: menüüsse    "_cp437;
// Title and header are 46 characters, exactly the box's columns 5 to 50, so they paint its full
// width.
constexpr std::string_view kBodyTitle = "              PÄIKE JA PLANEEDID              "_cp437;
constexpr std::string_view kBodyHeader = "            otsetõus  kääne    tõus  loojang  "_cp437;
constexpr std::string_view kStarTitle = "                 TAEVA HELEDAIMAD TÄHED                      "_cp437;
constexpr std::string_view kStarHeader = "   Täht           tähtkuju  otsetõus  kääne  tõus  loojang   "_cp437;

void write_at(platform::TextScreen& s, int column, int row, std::string_view text) {
  s.cursor_to(column, row);
  s.write(text);
}

void colours(platform::TextScreen& s, int text, int background) {
  s.set_text_colour(text);
  s.set_background(background);
}

// A box's shadow: the row under it, one column to the right, and the column right of it.
void draw_shadow(platform::TextScreen& s, int first_column, int last_column, int top_row, int bottom_row) {
  // Only the background matters, as the shadow is made of spaces. It stays black afterwards, so
  // callers set their colours again before writing the box.
  s.set_background(0);
  const auto width = static_cast<std::size_t>(last_column - first_column + 1);
  write_at(s, first_column + 1, bottom_row + 1, std::string(width, ' '));
  for (int row = top_row + 1; row <= bottom_row + 1; ++row) write_at(s, last_column + 1, row, " ");
}

void draw_status_row(platform::TextScreen& s, const astro::Observer& o, const astro::Sky& sky) {
  colours(s, 0, 7);
  write_at(s, 1, 1, std::string(80, ' '));
  const std::string& date = sky.date_line;
  // Drops the last 10 characters of the date line; a line of 10 or fewer gives an empty text.
  write_at(s, 7, 1, date.substr(0, date.size() > 10 ? date.size() - 10 : 0));
  // Right-aligns the place so that it ends in column 75: a 5-character name and a 30-character
  // place line start at column 38 and, with the 3 spaces between, take 38 columns.
  const int column = 73 - static_cast<int>(o.place_name.size()) - static_cast<int>(sky.place_line.size());
  write_at(s, column, 1, o.place_name + "   " + sky.place_line);
}

}  // namespace

void draw_tables_screen(platform::TextScreen& s, const model::Model& m) {
  const astro::Observer& o = m.observer;
  const astro::Sky& sky = m.sky;

  draw_status_row(s, o, sky);
  // Still in the status row's black on light grey, so this must come before the box colours are
  // set.
  write_at(s, 1, 25, kKeyRow);

  draw_shadow(s, 5, 50, 3, 11);
  colours(s, 15, 1);
  write_at(s, 5, 3, kBodyTitle);
  write_at(s, 5, 4, kBodyHeader);
  s.set_text_colour(7);
  for (int k = 0; k < astro::kBodyCount; ++k) write_at(s, 5, 5 + k, tables_body_row(m, k));
  s.set_text_colour(15);
  // An empty blue row closes the box under the six bodies in rows 5 to 10.
  write_at(s, 5, 11, std::string(46, ' '));

  draw_shadow(s, 17, 77, 13, 23);
  colours(s, 15, 1);
  write_at(s, 17, 13, kStarTitle);
  write_at(s, 17, 14, kStarHeader);
  s.set_text_colour(7);
  for (int j = 1; j <= 8; ++j) write_at(s, 17, 14 + j, tables_star_row(m, j));
  s.set_text_colour(15);
  write_at(s, 17, 23, std::string(61, ' '));
}

namespace {

// Comparing field by field is enough because no month passes 12 and no day 31: up to 2099 only 31
// December 2099 matches, at whatever clock time.
bool is_last_day(const astro::Observer& o) { return o.year >= 2099 && o.month >= 12 && o.day >= 31; }
bool is_first_day(const astro::Observer& o) { return o.year <= 1900 && o.month <= 1 && o.day <= 1; }

// Enter, Space, Backspace or Esc (a left click reads as Enter, a right click as Esc);
// extended keys are dropped whole.
constexpr std::uint8_t kStepKeys[] = {platform::key::enter, platform::key::esc, platform::key::backspace,
                                      platform::key::space};
constexpr platform::KeyWait kStepWait{.accepted = kStepKeys};

constexpr int kStepsPerDay = 24 * 60 / 20;  // a day is stepped as 72 steps of 20 minutes

}  // namespace

std::string tables_body_row(const model::Model& m, int k) {
  const auto i = static_cast<std::size_t>(k);
  return body_row(kBodyLabels[i], m.sky.ra_deg[i], m.sky.dec_deg[i],
                  m.ephemeris->body_rise_set(k, m.observer, m.sky, m.observer.zone));
}

std::string tables_star_row(const model::Model& m, int j) {
  const astro::SkyPoint catalogue = astro::catalogue_entry(j);
  // The row shows the position worked out for the observer, while the rise/set call below takes
  // the catalogue entry itself.
  const astro::SkyPoint star = m.ephemeris->fixed_point(catalogue, m.observer);
  return star_row(kStarLabels[static_cast<std::size_t>(j - 1)], star.ra, star.dec,
                  m.ephemeris->star_rise_set(catalogue, m.observer, m.sky, m.observer.zone));
}

std::string tables_screen_text(const platform::TextScreen& s) {
  std::string out;
  auto add = [&](int row, int first_column, int last_column) {
    // Cuts by 1-based, inclusive columns while a character is still one byte; after conversion to
    // UTF-8 the offsets would no longer match columns.
    std::string line = s.row_text(row).substr(static_cast<std::size_t>(first_column - 1),
                                              static_cast<std::size_t>(last_column - first_column + 1));
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out += platform::cp437_to_utf8(line) + "\n";
  };
  add(1, 1, 80);
  out += "\n";
  // Stops at row 10, leaving out the empty closing row 11 and the shadow; the star box likewise
  // stops at 22.
  for (int row = 3; row <= 10; ++row) add(row, 5, 50);
  out += "\n";
  for (int row = 13; row <= 22; ++row) add(row, 17, 77);
  return out;
}

void show_tables_view(platform::Console& console, model::Model& m) {
  astro::Observer& o = m.observer;
  platform::TextScreen& s = console.screen();
  const int entry_day = o.day, entry_month = o.month, entry_year = o.year;

  bool leave = false;
  while (!leave) {
    m.recompute(true);
    draw_tables_screen(s, m);
    s.hide_cursor();
    dialogs::flush_keys(console);

    switch (platform::next_key_or_click(console, kStepWait).key) {
      case platform::key::enter:
      case platform::key::space:
        // At the end of the range the key changes nothing and the same day is drawn again.
        if (!is_last_day(o))
          for (int i = 0; i < kStepsPerDay; ++i) astro::step_forward_20_minutes(o);
        break;
      case platform::key::esc:
        leave = true;
        break;
      case platform::key::backspace:
        if (!is_first_day(o))
          for (int i = 0; i < kStepsPerDay; ++i) astro::step_back_20_minutes(o);
        break;
    }
  }

  // kStepsPerDay steps are a whole day, so the clock time never changed.
  o.day = entry_day, o.month = entry_month, o.year = entry_year;
  // The sky still belongs to the last day viewed, so it is computed again for the restored date.
  m.recompute(true);
  s.normal_cursor();
  colours(s, 7, 0);
  s.clear();
}

}  // namespace velmo::views
