/*
 * Builds three nested menus over a shaded screen and runs one of them on scripted input. A builder
 * opens a window, adds its items and closes it; a window opened straight after an item becomes
 * that item's submenu, and closing it returns to the parent, so the order of the calls is the menu
 * tree. Tests identify items by the code given to add_item. MenuBench owns the console and the
 * menu, and its choose turns a script that ran out into a key no real choice has.
 */
#pragma once
// The system's menus built with the kit, over a shaded screen, for the menu tests.
#include <string>

#include "platform/menu.h"
#include "support/harness.h"

namespace velmo::testing {

// The bytes go top left, bottom left, top right, bottom right, then the horizontal and the
// vertical edge, in code page 437.
inline constexpr char kDoubleFrame[] = "\xC9\xC8\xBB\xBC\xCD\xBA";  // ╔╚╗╝═║
inline constexpr char kBarFrame[] = "\xCB\xC8\xCB\xBC\xCD\xBA";     // ╦╚╦╝═║
inline constexpr char kNoFrame[] = "\xFF\xFF\xFF\xFF\xFF\xFF";

inline constexpr platform::MenuColours kRootColours{0x55, 0x55, 0x5F, 0x0D, 0x5F, 0x70, 0x00, 0x00};
inline constexpr platform::MenuColours kOptionsColours{0x00, 0x08, 0x07, 0x05, 0x07, 0x70, 0x07, 0x00};
// Text attributes, with the background in the high digit and the foreground in the low one. The
// city tests read 0x33 on the frame, 0x3F on a plain item and 0x0B on the current one.
inline constexpr platform::MenuColours kCyanColours{0x33, 0x3F, 0x3F, 0x0B, 0x3F, 0x70, 0x00, 0x00};
inline constexpr platform::MenuColours kHelpColours{0x00, 0x00, 0x0F, 0x50, 0x0F, 0x08, 0x00, 0x00};

// Counts bytes, which equal screen cells in code page 437 but would not in UTF-8. Text longer than
// n is cut.
inline std::string padded(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

// 25 + 27 + 28 = 80 cells, so the title covers a whole screen row.
inline const std::string kTitleLine = std::string(25, ' ') + "VELMORAATI ja MURSELOKANTIV" + std::string(28, ' ');
inline const std::string kReturnBar = std::string(33, '\xB0') + " ESC: tagasi " + std::string(33, '\xB0');
// Both state texts are 13 cells long, so after a label padded to 27 an item is 40 cells wide in
// either state.
inline const std::string kShown = "      n\x84idata";
inline const std::string kHidden = "mitte n\x84idata";

// Rows 1-24 dark-grey shade, row 25 a light-grey bar: the screen behind the main menu.
inline void shade_screen(platform::TextScreen& s) {
  // put takes the column before the row, both counted from 1.
  for (int r = 1; r <= 24; ++r)
    for (int c = 1; c <= 80; ++c) s.put(c, r, {0xB0, 0x08});
  for (int c = 1; c <= 80; ++c) s.put(c, 25, {' ', 0x70});
}

// The main menu: root, options, place and star-limit windows, with status lines set.
inline void build_main_menu(platform::Menu& m) {
  using platform::Orientation;
  const std::string& t = kTitleLine;
  // Column, row, and then the screen row where the items' last argument is shown: row 1 here, row
  // 25 for the help menu.
  m.open_window(6, 4, 1, Orientation::vertical, kDoubleFrame, kRootColours, "");
  m.set_style(false, true, false);
  m.add_item("VELMORAATI", 1, 1, 1, t);
  m.add_item("MURSELOKANTIV", 2, 1, 2, t);
  m.add_item("TABELID", 3, 1, 3, t);
  m.add_item("SELGITUSED", 4, 1, 4, t);
  m.add_item(
      "UUED L\x8E"
      "HTEANDMED",
      5, 1, 5, t);
  m.open_window(34, 6, 1, Orientation::vertical, kDoubleFrame, kOptionsColours, "");
  // The width includes the frame: 40 cells of item text and 4 for the borders and the spaces
  // inside them.
  m.set_width(44);
  m.set_style(false, false, false);
  // Items 10 and 9 start as 40 blanks, and set_text fills them in by code at the end.
  m.add_item(std::string(40, ' '), 1, 1, 10, t);
  m.add_item(std::string(40, ' '), 2, 1, 9, t);
  m.open_window(44, 9, 1, Orientation::vertical, kDoubleFrame, kCyanColours, "KOHA VALIK:");
  m.set_style(false, true, false);
  m.add_item("Koordinaatide j\x84rgi", 1, 1, 12, t);
  m.add_item("Etteantud linnade hulgast", 2, 1, 7, t);
  // Back in the options window, so the next item lands there, in row 4; row 3 stays empty.
  m.close_window();
  m.add_item(padded("T\x8E"
                    "HED:",
                    26) +
                 "heleduseni 3.5",
             4, 1, 11, t);
  m.open_window(46, 11, 1, Orientation::vertical, kDoubleFrame, kCyanColours,
                "T\x8E"
                "HED VELMORAATIL:");
  m.set_width(28);
  m.set_style(false, true, false);
  m.add_item(" n\x84idata heleduseni 3.5", 1, 2, 44, t);
  m.add_item(" n\x84idata heleduseni 1.5", 2, 2, 42, t);
  m.add_item(" mitte n\x84idata", 3, 2, 40, t);
  m.close_window();
  m.add_item(padded("PLANEEDID:", 27) + kShown, 5, 1, 15, t);
  m.add_item(padded("LINNUTEE:", 27) + kShown, 6, 1, 16, t);
  m.add_item(padded("MUUD TAEVAKEHAD:", 27) + kShown, 7, 1, 17, t);
  m.add_item(padded("TAEVAKEHADE NIMED:", 27) + kShown, 8, 1, 18, t);
  m.add_item(padded("T\x8E"
                    "HTKUJUDE NIMED:",
                    27) +
                 kHidden,
             9, 1, 19, t);
  m.add_item(padded("M\x93TTELISED JOONED:", 27) + kShown, 10, 1, 20, t);
  // A hex escape swallows every hex digit after it, so \x8E and the E of EVAL need separate
  // literals. The degree signs before digits below are split for the same reason.
  m.add_item(padded("PLANEEDID P\x8E"
                    "EVAL:",
                    27) +
                 kHidden,
             11, 1, 22, t);
  m.add_item(padded("T\x8E"
                    "HED P\x8E"
                    "EVAL:",
                    27) +
                 kHidden,
             12, 1, 21, t);
  m.add_item(std::string(17, ' ') + "K\x93IK OK", 13, 18, 39, t);
  m.close_window();
  m.add_item(
      "V\x8E"
      "LJA",
      6, 1, 6, t);
  m.close_window();
  m.reset();
  // Both texts are exactly 40 cells, the length of the blanks they replace.
  m.set_text(10, "AEG:     " + std::string(6, ' ') + "R 14.06.1996  22:30 GMT+3");
  m.set_text(9, "KOHT:    " + std::string(8, ' ') +
                    "TARTU  58\xF8"
                    "23'N  26\xF8"
                    "45'E");
}

// The city bar with every region and a few places in each (EUROOPA in full).
inline void build_city_menu(platform::Menu& m) {
  using platform::Orientation;
  const std::string& t = kTitleLine;
  // Column 5 with width 70 puts the right edge in column 74.
  m.open_window(5, 3, 1, Orientation::horizontal, kBarFrame, kCyanColours, "");
  m.set_width(70);
  m.set_style(false, true, false);
  // In a horizontal window the first number is the place along the bar: 5 + 5 puts EUROOPA at
  // screen column 10.
  m.add_item("EUROOPA", 5, 1, 91, t);
  m.open_window(8, 6, 1, Orientation::vertical, kBarFrame, kCyanColours, "");
  m.set_style(false, true, false);
  const char* europe[] = {"TARTU", "TALLINN",   "BERLIIN",  "PARIIS", "LONDON", "ROOMA",  "MADRIID",  "STOCKHOLM",
                          "OSLO",  "REYKJAVIK", "ISTANBUL", "KIIEV",  "MINSK",  "MOSKVA", "PETERBURG"};
  // Skips row 3 while the codes run on: TALLINN is row 2 and code 102, BERLIIN row 4 and code 103,
  // PETERBURG row 16 and code 115. The tests rely on these codes, and the bound must match the
  // number of names.
  for (int i = 0; i < 15; ++i) m.add_item(europe[i], i < 2 ? i + 1 : i + 2, 1, 101 + i, t);
  m.close_window();
  m.add_item("AASIA", 17, 1, 92, t);
  m.open_window(19, 6, 1, Orientation::vertical, kBarFrame, kCyanColours, "");
  m.set_style(false, true, false);
  m.add_item("PEKING", 1, 1, 118, t);
  m.add_item("S\x99UL", 2, 1, 119, t);
  m.add_item("TOKYO", 3, 1, 120, t);
  m.close_window();
  m.add_item("AAFRIKA", 27, 1, 93, t);
  m.open_window(29, 6, 1, Orientation::vertical, kBarFrame, kCyanColours, "");
  m.set_style(false, true, false);
  m.add_item("ALZIIR", 1, 1, 133, t);
  m.add_item("KAIRO", 2, 1, 134, t);
  m.close_window();
  m.add_item("AMEERIKA", 39, 1, 94, t);
  m.open_window(41, 6, 1, Orientation::vertical, kBarFrame, kCyanColours, "");
  m.set_style(false, true, false);
  m.add_item("NEW YORK", 1, 1, 141, t);
  // Row 9 follows row 1 directly, so a single Down has to cross the gap.
  m.add_item("SANTIAGO", 9, 1, 149, t);
  m.close_window();
  m.add_item("MUU MAAILM", 53, 1, 95, t);
  m.open_window(56, 6, 1, Orientation::vertical, kBarFrame, kCyanColours, "");
  m.set_style(false, true, false);
  m.add_item("MELBOURNE", 1, 1, 153, t);
  m.add_item("L\x93UNAPOOLUS", 6, 1, 158, t);
  m.close_window();
  // The second close ends the bar itself, after the last region window.
  m.close_window();
  m.reset();
}

// The first help menu: a frameless window of two items with the return bar in row 25.
inline void build_first_help_menu(platform::Menu& m) {
  m.open_window(42, 18, 25, platform::Orientation::vertical, kNoFrame, kHelpColours, "");
  m.set_style(false, false, false);
  m.add_item(
      " \x9A"
      "LDIST KASUTAMISJUHENDIT ",
      1, 2, 51, kReturnBar);
  m.add_item(
      " TAEVAKEHADE LIIKUMISE S\x9A"
      "STEEMIST ",
      4, 2, 52, kReturnBar);
  m.close_window();
}

// A harness whose screen shows the shade, with one menu of the system on it.
struct MenuBench {
  explicit MenuBench(void (*build)(platform::Menu&)) : menu(h.console) {
    // The shade goes on first, so that a closing window has it to bring back.
    shade_screen(h.console.screen());
    build(menu);
  }
  platform::TextScreen& screen() { return h.console.screen(); }
  // Runs choose over the script; the result, or {0, -status} when the script ran out.
  platform::MenuChoice choose(const std::string& tokens) {
    h.script(tokens);
    platform::MenuChoice c;
    const int status = h.run([&] { c = menu.choose(); });
    // run gives -1 when choose returned by itself. Any other status becomes a negative key with
    // code 0, so status 3 turns into kRanOut.
    if (status != -1) c = {0, -status};
    return c;
  }
  // Must be declared before menu, which is constructed from its console and has to be destroyed
  // first.
  Harness h;
  platform::Menu menu;
};

inline constexpr int kRanOut = -3;  // MenuBench::choose's key when the script ran out mid-choice

}  // namespace velmo::testing
