// The TABELID screen driven by script tokens on a headless device.
#include "views/tables/tables_view.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devices/headless/headless_device.h"
#include "devices/headless/script.h"
#include "platform/cp437.h"
#include "shell/program_fixture.h"
#include "support/bursts.h"
#include "support/process.h"

namespace velmo::views {
namespace {

// Runs the tables view on scripted input and checks what stood on the screen. A test builds a
// fixture, may alter its observer, and then calls run with a token string. The device copies the
// screen at an idle poll before passing the poll on, so screen 0 is the first drawing and screen i
// shows the effect of the first i inputs. The closing input leaves no screen of its own, as the
// view has returned by then. Recorded rows are CP437 bytes while snapshot files hold UTF-8, which
// is why expected text for the files goes through this conversion.
std::string utf8(std::string_view cp437) { return platform::cp437_to_utf8(cp437); }

// Records the screen at every idle poll, before the token of that poll is applied.
class RecordingDevice : public testing::BurstDevice {
 public:
  // The copies are taken before the base call because that call hands over the next input and may
  // end the run by throwing. Both vectors grow by one here, so the same index in each means the
  // same poll.
  void idle(platform::Console& console) override {
    generations.push_back(console.screen().generation());
    screens.push_back(console.screen());
    BurstDevice::idle(console);
  }
  // The screen's change counter at the poll. It tells a redraw from an untouched screen even when
  // the text came out the same.
  std::vector<std::uint64_t> generations;
  std::vector<platform::TextScreen> screens;
};

// As a plain char this byte can be negative, so the fixture casts it to an unsigned byte before
// storing it in a cell.
constexpr char kShade = '\xB0';

// Tartu on 21 March 1993 at 12:00, zone +2, over a screen of dark grey shade.
struct TablesFixture {
  TablesFixture() : console(device), program(console) {
    astro::Observer& o = program.model.observer;
    o.year = 1993, o.month = 3, o.day = 21, o.hour = 12, o.minute = 0, o.zone = 2;
    o.lat_deg = 58, o.lat_min = 23, o.lon_deg = 26, o.lon_min = 45;
    o.place_name = "TARTU";
    platform::TextScreen& s = console.screen();
    s.set_text_colour(8);
    s.set_background(0);
    // With shade in the whole screen beforehand, a cell the view did not write can be told from
    // one it wrote as a blank.
    for (int row = 1; row <= 25; ++row)
      for (int col = 1; col <= 80; ++col) s.put(col, row, {static_cast<std::uint8_t>(kShade), 0x08});
    // The sky is derived from the observer, so this follows the last of the assignments above.
    program.model.recompute(true);
  }
  void set_date(int year, int month, int day) {
    // Hour, minute and zone keep their values, so the new date is again at 12:00 unless a test has
    // changed the time.
    program.model.observer.year = year, program.model.observer.month = month, program.model.observer.day = day;
    program.model.recompute(true);
  }
  // Runs the view over the script; -1 when it returned, 3 when the script ran out first.
  int run(const std::string& tokens) {
    const auto parsed = platform::parse_script(tokens);
    EXPECT_TRUE(parsed) << parsed.error();
    device.add_tokens(*parsed);
    try {
      // Blocks until a token closes the view or the device runs out of script; the latter arrives
      // as the ProgramExit caught below.
      show_tables_view(console, program.model);
    } catch (const platform::ProgramExit& e) {
      return e.status;
    }
    return -1;
  }
  // CP437 text of row r as the screen showed it at idle poll i.
  std::string row_at(std::size_t i, int row) const { return screens.at(i).row_text(row); }

  // Members are built in this order: the console takes the device and the program takes the
  // console, so neither may move above what it depends on.
  RecordingDevice device;
  platform::Console console;
  shell::Program program;
  // Bound while the vector is still empty; being a reference, it sees the screens recorded later.
  const std::vector<platform::TextScreen>& screens = device.screens;
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the line feed, and a line feed at the very end adds no empty line, so 25
  // terminated rows give a size of 25.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// An 80-column row of shade with text written from a column.
std::string over_shade(int column, std::string_view text) {
  std::string row(80, kShade);
  // Columns count from 1: a 47-byte text at column 5 replaces indexes 4 to 50 and leaves shade
  // from column 52 on. The text must end by column 80, or the row grows longer than the screen.
  row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return row;
}

// Bytes of columns 5 to 50, 46 to a row: right ascension at offset 13, declination at 22, rising
// at 31 and setting at 38.
const char* const kTartuBodyRows[] = {
    "  P\x8EIKE      00h00m   + 0\xF8     06.20  18.20   ", "  MERKUUR    22h50m   - 7\xF8     05.50  16.20   ",
    "  VEENUS     00h50m   +14\xF8     05.30  20.50   ",    "  MARSS      07h00m   +25\xF8     09.50  04.40   ",
    "  JUPITER    12h40m   - 3\xF8     19.20  06.40   ",    "  SATURN     21h50m   -14\xF8     05.50  14.30   ",
};

// Bytes of columns 17 to 77, 61 to a row. At latitude 58°23' a star north of about +31.6 degrees
// (90 - 58.4) does not set, as Vega at +39, and one south of -31.6 does not rise, as Canopus at
// -53.
const char* const kTartuStarRows[] = {
    "  SIRIUS         Suur peni   06h44m   -17\xF8    14.50  23.00   ",
    "  CANOPUS        Kiil        06h23m   -53\xF8      Ei t\x93use     ",
    "  alfa Centauri  Kentaur     14h38m   -61\xF8      Ei t\x93use     ",
    "  VEGA           L\x81\x81ra       18h36m   +39\xF8      Ei looju     ",
    "  ARCTURUS       Karjus      14h15m   +19\xF8    18.10  10.50   ",
    "  CAPELLA        Veomees     05h15m   +46\xF8      Ei looju     ",
    "  RIGEL          Orion       05h13m   - 8\xF8    12.20  22.40   ",
    "  PROCYON        V\x84ike peni  07h38m   + 5\xF8    13.20  02.30   ",
};

TEST(TablesView, TartuOnTheEquinoxInTheTextSnapshot) {
  TablesFixture f;
  const std::string dir = testing::scratch_dir("tables-text");
  // The first token writes the snapshot while the view is still open; Esc then lets run return so
  // that the file can be read.
  ASSERT_EQ(f.run("text:" + dir + "/tables.txt Esc"), -1);
  const std::vector<std::string> rows = lines_of(testing::read_file(dir + "/tables.txt"));
  ASSERT_EQ(rows.size(), 25u);
  auto row = [&](int r) { return rows[static_cast<std::size_t>(r - 1)]; };

  std::string status(80, ' ');
  status.replace(6, 17, "21. M\x84rts 1993   ");
  // The literals are split after \xF8 because a hex escape takes in the hex digits that follow it,
  // here the 2 of 23 and the 4 of 45. The 36 bytes from index 39 end in column 75.
  status.replace(39, 36,
                 "TARTU   58\xF8"
                 "23'pl  26\xF8"
                 "45'ip  (GMT+02)");
  EXPECT_EQ(row(1), utf8(status));
  EXPECT_EQ(row(2), utf8(std::string(80, kShade)));  // the screen is not cleared first
  EXPECT_EQ(row(3), utf8(over_shade(5, "              P\x8EIKE JA PLANEEDID              ")));
  // From this row on, a blank follows the 46 columns of the box: column 51 is its shadow. The
  // title row has none, as the shadow starts one row lower.
  EXPECT_EQ(row(4),
            utf8(over_shade(5, std::string("            otset\x93us  k\x84\x84ne    t\x93us  loojang  ") + " ")));
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(row(5 + k), utf8(over_shade(5, std::string(kTartuBodyRows[k]) + " "))) << "body " << k;
  EXPECT_EQ(row(11), utf8(over_shade(5, std::string(46, ' ') + " ")));
  // The lower shadow is as wide as the box but shifted one column right, so it starts in column 6.
  EXPECT_EQ(row(12), utf8(over_shade(6, std::string(46, ' '))));
  EXPECT_EQ(row(13), utf8(over_shade(17, "                 TAEVA HELEDAIMAD T\x8EHED                      ")));
  EXPECT_EQ(row(14),
            utf8(over_shade(17, "   T\x84ht           t\x84htkuju  otset\x93us  k\x84\x84ne  t\x93us  loojang    ")));
  for (int j = 1; j <= 8; ++j)
    EXPECT_EQ(row(14 + j), utf8(over_shade(17, std::string(kTartuStarRows[j - 1]) + " "))) << "star " << j;
  // The last row of the star box, 61 blanks and one more for the shadow in column 78.
  EXPECT_EQ(row(23), utf8(over_shade(17, std::string(62, ' '))));
  EXPECT_EQ(row(24), utf8(over_shade(18, std::string(61, ' '))));
  // The bar is 77 bytes long, so columns 78 to 80 keep their shade.
  EXPECT_EQ(row(25), utf8(over_shade(1,
                                     "     SPACE: p\x84"
                                     "ev edasi        BACKSPACE: p\x84"
                                     "ev tagasi        ESC: men\x81\x81sse    ")));
}

TEST(TablesView, StatusRowEndsThePlaceInColumn75) {
  TablesFixture f;
  astro::Observer& o = f.program.model.observer;
  o.place_name = "RIO DE JANEIRO";
  // South and west are negative, and the minutes carry the sign as well as the degrees.
  o.lat_deg = -22, o.lat_min = -54, o.lon_deg = -43, o.lon_min = -14, o.zone = -3;
  ASSERT_EQ(f.run("Esc"), -1);
  const std::string row = f.row_at(0, 1);
  // Read after the run, since the place was changed without a recompute in the test.
  const std::string place = "RIO DE JANEIRO   " + f.program.model.sky.place_line;
  // Keeps the unsigned subtraction below from wrapping round.
  ASSERT_LT(place.size(), 60u);
  // The text is aligned on its right end, so a longer name starts further left: Tartu's 36 bytes
  // start at index 39.
  EXPECT_EQ(row.substr(75 - place.size(), place.size()), place);
  EXPECT_EQ(row.substr(75), "     ");
  EXPECT_EQ(row.substr(0, 23), "      21. M\x84rts 1993   ");
}

// Hours in a body row: rising at 31, setting at 38 (from 0).
int hour_at(const std::string& row, std::size_t at) { return std::stoi(row.substr(at, 2)); }

TEST(TablesView, SummerZoneMovesTheBodiesAndTheStarsAnHour) {
  TablesFixture winter, summer;
  // Set after the fixture's recompute, so the test depends on the view working out the sky afresh
  // before it draws.
  summer.program.model.observer.zone = 3;
  ASSERT_EQ(winter.run("Esc"), -1);
  ASSERT_EQ(summer.run("Esc"), -1);
  // Body rows from column 5 (times at 31 and 38), star rows from column 17 (at 46 and 53).
  struct Box {
    int first_row, last_row, column, width;
    std::size_t times;
  };
  int moved = 0;
  // Cutting a row down to its box makes the offsets the same as in the expected tables, with the
  // setting seven places after the rising in both boxes.
  for (const Box& box : {Box{5, 10, 5, 46, 31}, Box{15, 22, 17, 61, 46}})
    for (int row = box.first_row; row <= box.last_row; ++row) {
      const auto at = static_cast<std::size_t>(box.column - 1), width = static_cast<std::size_t>(box.width);
      const std::string w = winter.row_at(0, row).substr(at, width), s = summer.row_at(0, row).substr(at, width);
      EXPECT_EQ(s.substr(0, box.times), w.substr(0, box.times)) << row;  // label, right ascension, declination
      // The message starts two columns right of the rising time, so these four bytes mark a star
      // without times; the zone must not change its row.
      if (w.substr(box.times, 4) == "  Ei") {
        EXPECT_EQ(s, w) << row;
        continue;
      }
      for (std::size_t t : {box.times, box.times + 7}) {
        // The remainder carries the hour over midnight: Sirius sets at 23.00 in zone +2 and so at
        // 00.00 in zone +3.
        EXPECT_EQ(hour_at(s, t), (hour_at(w, t) + 1) % 24) << row << ": " << w << " / " << s;
        EXPECT_EQ(s.substr(t + 2, 3), w.substr(t + 2, 3)) << row;
      }
      ++moved;
    }
  // Guards against a pass in which rows were skipped as having no times.
  EXPECT_EQ(moved, 6 + 4);  // Canopus, alfa Centauri, Vega and Capella neither rise nor set
  EXPECT_NE(summer.row_at(0, 1).find("(GMT+03)"), std::string::npos);
}

TEST(TablesView, AttributeSnapshotShowsBoxesShadowsAndBars) {
  TablesFixture f;
  const std::string dir = testing::scratch_dir("tables-attr");
  ASSERT_EQ(f.run("attr:" + dir + "/tables.attr Esc"), -1);
  const std::vector<std::string> rows = lines_of(testing::read_file(dir + "/tables.attr"));
  ASSERT_EQ(rows.size(), 25u);
  auto attr = [&](int col, int row) {
    // A cell is two hex digits with no separator, so column 5 starts at index 8. The high digit is
    // the background, the low one the text colour.
    return std::stoi(rows[static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(2 * (col - 1)), 2),
                     nullptr, 16);
  };
  // Expected attribute per cell; -1: a shadow, whose background is black; 0x08 untouched shade.
  auto expected = [](int col, int row) {
    if (row == 1) return 0x70;
    if (row == 25) return col <= 77 ? 0x70 : 0x08;
    // Title, heading and bottom rows are white on blue (0x1F), the data rows between them light
    // grey on blue (0x17).
    if (col >= 5 && col <= 50 && row >= 3 && row <= 11) return row >= 5 && row <= 10 ? 0x17 : 0x1F;
    // The shadow begins one row below the top of the box and one column in from its left edge, so
    // the cells at column 51, row 3 and column 5, row 12 stay shade.
    if ((row == 12 && col >= 6 && col <= 51) || (col == 51 && row >= 4 && row <= 12)) return -1;
    if (col >= 17 && col <= 77 && row >= 13 && row <= 23) return row >= 15 && row <= 22 ? 0x17 : 0x1F;
    if ((row == 24 && col >= 18 && col <= 78) || (col == 78 && row >= 14 && row <= 24)) return -1;
    return 0x08;
  };
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) {
      const int want = expected(col, row);
      if (want < 0)
        EXPECT_EQ(attr(col, row) & 0xF0, 0) << col << "," << row;
      else
        EXPECT_EQ(attr(col, row), want) << col << "," << row;
    }
}

TEST(TablesView, SpaceEnterAndLeftClickStepForwardBackspaceBack) {
  TablesFixture f;
  ASSERT_EQ(f.run("Space Enter LeftClick Backspace Backspace Backspace Backspace RightClick"), -1);
  const char* const dates[] = {"21. M\x84rts", "22. M\x84rts", "23. M\x84rts", "24. M\x84rts",
                               "23. M\x84rts", "22. M\x84rts", "21. M\x84rts", "20. M\x84rts"};
  // Eight inputs give eight screens: the right click closes the view, so the last screen is the
  // one seven steps made.
  ASSERT_EQ(f.screens.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(f.row_at(i, 1).substr(6, 9), dates[i]) << i;
}

TEST(TablesView, DayStepsCrossMonthsAndLeapDays) {
  TablesFixture f;
  f.set_date(1996, 2, 28);
  ASSERT_EQ(f.run("Space Space Backspace Backspace Backspace Esc"), -1);
  // 1996 is a leap year, so the 29th must turn up in both directions.
  const char* const dates[] = {"28. Veebruar 1996", "29. Veebruar 1996", "1. M\x84rts 1996",
                               "29. Veebruar 1996", "28. Veebruar 1996", "27. Veebruar 1996"};
  // The date is not padded to a fixed width, so the comparison runs over the length of the
  // expected text.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(f.row_at(i, 1).substr(6, std::string(dates[i]).size()), dates[i]) << i;
}

TEST(TablesView, AtTheEndsOfTheYearRangeARefusedStepOnlyRedraws) {
  struct Case {
    int year, month, day;
    const char* key;
    const char* stays;
  } cases[] = {
      {1900, 1, 1, "Backspace", "1. Jaanuar 1900   "},
      {2099, 12, 31, "Space", "31. Detsember 2099   "},
      {2099, 12, 31, "Enter", "31. Detsember 2099   "},
  };
  for (const Case& c : cases) {
    TablesFixture f;
    f.set_date(c.year, c.month, c.day);
    ASSERT_EQ(f.run(std::string(c.key) + " Esc"), -1);
    ASSERT_EQ(f.screens.size(), 2u);
    // The date cannot show whether the refused key did anything, but a higher counter proves that
    // the screen was drawn again.
    EXPECT_GT(f.device.generations[1], f.device.generations[0]) << c.key << ": no redraw";
    const std::string stays(c.stays);
    // The expected text includes the blanks after the year, so leftovers of a longer date would
    // fail here.
    EXPECT_EQ(f.row_at(1, 1).substr(6, stays.size()), stays) << c.key;
    // The Sun's row must stay too, which a date line put back over a recomputed sky would not
    // give.
    EXPECT_EQ(f.row_at(1, 5), f.row_at(0, 5));
  }
  // The other direction is open at both ends.
  TablesFixture first, last;
  first.set_date(1900, 1, 1);
  last.set_date(2099, 12, 31);
  ASSERT_EQ(first.run("Space Esc"), -1);
  ASSERT_EQ(last.run("Backspace Esc"), -1);
  EXPECT_EQ(first.row_at(1, 1).substr(6, 18), "2. Jaanuar 1900   ");
  EXPECT_EQ(last.row_at(1, 1).substr(6, 21), "30. Detsember 2099   ");
}

TEST(TablesView, EscRestoresTheEntryDateAndRecomputes) {
  TablesFixture f;
  // A time other than the fixture's noon shows that the entry time is kept and not replaced by a
  // default.
  f.program.model.observer.hour = 21;
  f.program.model.observer.minute = 35;
  f.program.model.recompute(true);
  // A copy, because the view recomputes the model's own sky as it steps.
  const astro::Sky before = f.program.model.sky;
  ASSERT_EQ(f.run("Space Space Space Backspace Space Esc"), -1);
  // Three forward, one back and one forward make three days: 21 + 3 = 24.
  EXPECT_EQ(f.row_at(5, 1).substr(6, 9), "24. M\x84rts");  // three days on when Esc came
  const astro::Observer& o = f.program.model.observer;
  EXPECT_EQ(o.year, 1993);
  EXPECT_EQ(o.month, 3);
  EXPECT_EQ(o.day, 21);
  EXPECT_EQ(o.hour, 21);
  EXPECT_EQ(o.minute, 35);
  EXPECT_EQ(f.program.model.sky.date_line, before.date_line);
  EXPECT_EQ(f.program.model.sky.day_count, before.day_count);
  // Exact comparison of the figures works because the same date and time go through the same
  // calculation.
  EXPECT_EQ(f.program.model.sky.ra_deg, before.ra_deg);
  // The screen is left cleared in light grey on black with the normal cursor.
  const platform::TextScreen& s = f.console.screen();
  // The fixture had filled the screen with shade, so blank rows prove a clear on leaving.
  for (int row = 1; row <= 25; ++row) ASSERT_EQ(s.row_text(row), std::string(80, ' ')) << row;
  EXPECT_EQ(s.cell(40, 12).attr, 0x07);
  EXPECT_TRUE(s.cursor_shown());
  EXPECT_FALSE(f.screens.front().cursor_shown());  // hidden while the view runs
}

TEST(TablesView, OtherKeysAndClicksAreIgnoredWithoutARedraw) {
  TablesFixture f;
  // The quoted blank is one token that types a space, the sixth of ten.
  ASSERT_EQ(f.run("x F1 Tab Up Ctrl+A \" \" BothClick Del 5 Esc"), -1);
  // Idle 0 is the first drawing; the " " token (a space) steps and redraws once.
  ASSERT_EQ(f.device.generations.size(), 10u);
  // Screens 1 to 5 follow the five ignored keys; the sixth token shows its effect at screen 6.
  for (std::size_t i = 1; i <= 5; ++i) EXPECT_EQ(f.device.generations[i], f.device.generations[0]) << i;
  EXPECT_GT(f.device.generations[6], f.device.generations[5]);
  for (std::size_t i = 7; i < 10; ++i) EXPECT_EQ(f.device.generations[i], f.device.generations[6]) << i;
  EXPECT_EQ(f.row_at(9, 1).substr(6, 9), "22. M\x84rts");
}

// Input found in one poll: a key read with a click replaces it; an extended key is
// dropped with its scan code, even a scan code that reads as a step key.
TEST(TablesView, AKeyWithAClickWinsAndExtendedKeysAreDroppedWhole) {
  using testing::click, testing::keys, testing::together;
  struct Case {
    const char* what;
    testing::Burst burst;
    const char* date;
  } cases[] = {
      {"left click and Backspace", together(click(platform::kMouseLeft), keys({8})), "20. M\x84rts"},
      {"right click and Space", together(click(platform::kMouseRight), keys({32})), "22. M\x84rts"},
      {"left click and x", together(click(platform::kMouseLeft), keys({'x'})), "21. M\x84rts"},
      {"right click and an extended key", together(click(platform::kMouseRight), keys({0, 72})), "21. M\x84rts"},
      {"extended key, scan code 32", keys({0, 32}), "21. M\x84rts"},
      {"extended key, scan code 27", keys({0, 27}), "21. M\x84rts"},
      {"both buttons", click(platform::kMouseBoth), "21. M\x84rts"},
  };
  for (const Case& c : cases) {
    TablesFixture f;
    // The burst goes in at the first poll and the scripted Esc at the next, which makes two
    // screens.
    f.device.bursts.push_back(c.burst);
    ASSERT_EQ(f.run("Esc"), -1) << c.what;
    // A burst wrongly taken as Esc or as a lone right click would close the view with the script
    // unread.
    EXPECT_TRUE(f.device.script_done()) << c.what << ": left before the Esc";
    ASSERT_EQ(f.screens.size(), 2u) << c.what;
    EXPECT_EQ(f.row_at(1, 1).substr(6, 9), c.date) << c.what;
  }
}

TEST(TablesView, KeysTypedBeforeTheViewAreDropped) {
  TablesFixture f;
  // Put straight into the input queue. If they were kept, the space would step to the 22nd and the
  // 27 would close the view before the scripted Esc.
  f.console.input().push_char(' ');
  f.console.input().push_char(27);
  ASSERT_EQ(f.run("Esc"), -1);
  ASSERT_EQ(f.screens.size(), 1u);
  EXPECT_EQ(f.row_at(0, 1).substr(6, 9), "21. M\x84rts");
}

TEST(TablesView, AtTheNorthPoleOnlyTheSignOfTheDeclinationCounts) {
  TablesFixture f;
  f.program.model.observer.lat_deg = 90;
  f.program.model.observer.lat_min = 0;
  ASSERT_EQ(f.run("Esc"), -1);
  const std::string sets = "  Ei looju     ", rises = "  Ei t\x93use     ";
  for (int k = 0; k < 6; ++k) {
    // At the pole the height of a body equals its declination, so it stays on one side of the
    // horizon all day. The sky read here is again that of the entry date.
    const bool north = f.program.model.sky.dec_deg[static_cast<std::size_t>(k)] >= 0.0;
    // Offset 35 is column 36, where the times start: 4 columns before the box plus 31 within it.
    EXPECT_EQ(f.row_at(0, 5 + k).substr(35, 15), north ? sets : rises) << "body " << k;
  }
  // The signs of the declinations in kTartuStarRows, in the same order.
  const bool star_north[] = {false, false, false, true, true, true, false, true};
  for (int j = 1; j <= 8; ++j)
    EXPECT_EQ(f.row_at(0, 14 + j).substr(62, 15), star_north[j - 1] ? sets : rises) << "star " << j;
}

TEST(TablesView, EscReturnsToTheMenuWhoseTimeLineShowsTheEntryMoment) {
  testing::ProgramFixture f;
  const std::string dir = testing::scratch_dir("tables-menu");
  // The snapshot is taken after two steps, on the 23rd. The view then goes back a day and forward
  // again before Esc, and the status 3 means the script ran out with the program still running.
  EXPECT_EQ(f.run_main_loop("t Space Space text:" + dir + "/view.txt Backspace Space Esc u"), 3);
  // The snapshot proves the view ran and had stepped the date.
  const std::vector<std::string> view = lines_of(testing::read_file(dir + "/view.txt"));
  ASSERT_EQ(view.size(), 25u);
  // Ten bytes for nine characters, because the ä takes two in UTF-8.
  EXPECT_EQ(view[0].substr(6, 10), utf8("23. M\x84rts"));
  EXPECT_NE(view[2].find(utf8("P\x8EIKE JA PLANEEDID")), std::string::npos);
  bool found = false;
  for (int row = 1; row <= 25; ++row) {
    const std::string text = f.screen().row_text(row);
    const std::size_t at = text.find("AEG:");
    // The row of the time line is not fixed here; the flag makes sure that at least one was found
    // and compared.
    if (at == std::string::npos) continue;
    found = true;
    EXPECT_EQ(text.substr(at, 40), "AEG:         21. M\x84rts 1993   kell 12.00");
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(f.program.model.observer.day, 21);
}

}  // namespace
}  // namespace velmo::views
