// velmoraati render as a process: the same pictures and rows as the views reached through
// the menus, the year's numbers, and bad input that writes nothing.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/png_writer.h"
#include "support/process.h"
#include "views/calendar/chart_canvas.h"
#include "views/skymap/logical_screen.h"

namespace velmo::testing {
namespace {

platform::Frame png_pixels(const std::string& path) {
  auto read = platform::read_png(path);
  EXPECT_TRUE(read) << read.error();
  return read ? std::move(read).value() : platform::Frame{};
}

bool same_pixels(const platform::Frame& a, const platform::Frame& b) {
  return a.width == b.width && a.height == b.height && a.monochrome == b.monochrome && a.pixels == b.pixels;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Keys that leave the program from the main menu after a view: back to the menu, VÄLJA.
constexpr const char* kQuit = "End Enter";

struct SameState {
  const char* name;
  const char* menu_run;  // options and keys up to the view, before its png: token
  const char* render;    // the render arguments of the same state
};

// Menu paths: UUED LÄHTEANDMED is Down x4; in its window the place item opens the
// city list (region windows by Right) or the coordinates dialog; after the city list
// the place item is current, so Down reaches the star limit and then the switches.
const SameState kSkyMaps[] = {
    {"start-up place, default layers", "--now 1993-03-21T22:00 --keys 'Enter", "skymap --at 1993-03-21T22:00"},
    {"SANTIAGO from the city list, constellation names, EGA",
     "--graphics ega --now 1993-08-12T23:40 --keys 'Down Down Down Down Enter Down Enter Down Enter "
     "Right Right Right Down Down Down Down Down Down Down Down Enter Down Down Down Down Down Down Enter "
     "Esc Up Up Up Up Enter",
     "skymap --graphics ega --at 1993-08-12T23:40 --city santiago --show constellation-names"},
    {"typed coordinates with the offered zone, stars to 1.5, no planets or Milky Way, Hercules",
     "--graphics herc --now 1994-11-05T04:20 --keys 'Down Down Down Down Enter Down Enter Enter "
     "\"-33°52\" Enter \"+151°12\" Enter Enter Down Enter Down Enter Down Enter Down Enter "
     "Esc Up Up Up Up Enter",
     "skymap --graphics herc --at 1994-11-05T04:20 --lat -33:52 --lon 151:12 --stars 1.5 "
     "--hide planets,milky-way"},
};

const SameState kCalendars[] = {
    {"1996 at the start-up place", "--now 1996-01-15T12:00 --keys 'Down Enter \"1996\" Enter",
     "calendar --year 1996 --zone 2"},
    {"1994 at SANTIAGO without stars, EGA",
     "--graphics ega --now 1994-06-15T12:00 --keys 'Down Down Down Down Enter Down Enter Down Enter "
     "Right Right Right Down Down Down Down Down Down Down Down Enter Down Enter Down Down Enter "
     "Esc Up Up Up Enter \"1994\" Enter",
     "calendar --graphics ega --year 1994 --city SANTIAGO --stars none"},
    {"2099 at the North Pole, planets by day, Hercules",
     "--graphics herc --now 2050-01-15T12:00 --keys 'Down Down Down Down Enter Down Enter Down Enter "
     "Right Right Right Right Down Down Down Down Enter "
     "Down Down Down Down Down Down Down Down Enter Esc Up Up Up Enter \"2099\" Enter",
     "calendar --graphics herc --year 2099 --city POHJAPOOLUS --show planets-by-day"},
};

void expect_same_pictures(const SameState& s, const std::string& dir) {
  SCOPED_TRACE(s.name);
  const std::string menu_png = dir + "/menu.png", render_png = dir + "/render.png";
  const ProcessResult menu =
      run_program(std::string("--device headless ") + s.menu_run + " png:" + menu_png + " Esc " + kQuit + "'");
  ASSERT_EQ(menu.status, 0) << menu.out;
  const ProcessResult render = run_program(std::string("render ") + s.render + " -o " + render_png);
  ASSERT_EQ(render.status, 0) << render.out;
  EXPECT_TRUE(same_pixels(png_pixels(menu_png), png_pixels(render_png)));
}

TEST(Render, SkyMapIsThePictureTheViewShowsForTheSameState) {
  const std::string dir = scratch_dir("render-skymap");
  for (const SameState& s : kSkyMaps) expect_same_pictures(s, dir);
}

TEST(Render, CalendarIsThePictureTheViewShowsForTheSameState) {
  const std::string dir = scratch_dir("render-calendar");
  for (const SameState& s : kCalendars) expect_same_pictures(s, dir);
}

// --scale repeats every pixel; --paper changes the colours, and on paper the key hints,
// which mean nothing there, are left out and the chart's explanation speaks of the paper's
// colours: nothing else moves.
TEST(Render, PaperAndScaleKeepThePixelsButTheKeyHintsAndTheColoursWords) {
  const std::string dir = scratch_dir("render-paper");
  struct Case {
    std::string args;
    int changed_from_y;  // VGA pixels: what paper may change lies below this row
    int hint_colour;
  } cases[] = {
      {"skymap --at 1993-03-21T22:00", 430, 12},
      {"calendar --year 1996 --city Tartu", 405, 12},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run_program("render " + c.args + " -o " + dir + "/screen.png").status, 0);
    ASSERT_EQ(run_program("render " + c.args + " --paper -o " + dir + "/paper.png").status, 0);
    ASSERT_EQ(run_program("render " + c.args + " --paper --scale 03 -o " + dir + "/big.png").status, 0);
    const platform::Frame screen = png_pixels(dir + "/screen.png"), paper = png_pixels(dir + "/paper.png"),
                          big = png_pixels(dir + "/big.png");
    ASSERT_EQ(big.width, 3 * paper.width);
    ASSERT_EQ(big.height, 3 * paper.height);
    bool same = true;
    for (int y = 0; y < big.height && same; ++y)
      for (int x = 0; x < big.width && same; ++x) same = big.at(x, y) == paper.at(x / 3, y / 3);
    EXPECT_TRUE(same) << c.args;

    int above = 0, hints_on_screen = 0, hints_on_paper = 0;
    for (int y = 0; y < paper.height; ++y)
      for (int x = 0; x < paper.width; ++x) {
        if (y < c.changed_from_y) above += paper.at(x, y) != screen.at(x, y);
        if (y >= c.changed_from_y && x >= 400) {
          hints_on_screen += screen.at(x, y) == c.hint_colour;
          hints_on_paper += paper.at(x, y) == c.hint_colour;
        }
      }
    EXPECT_EQ(above, 0) << c.args;
    EXPECT_GT(hints_on_screen, 100) << c.args;
    EXPECT_EQ(hints_on_paper, 0) << c.args;
  }
  // The chart's explanation on paper differs from the screen's in the paragraph's words.
  const platform::Frame screen = png_pixels(dir + "/screen.png"), paper = png_pixels(dir + "/paper.png");
  int paragraph = 0;
  for (int y = 405; y < 465; ++y)
    for (int x = 0; x < 400; ++x) paragraph += paper.at(x, y) != screen.at(x, y);
  EXPECT_GT(paragraph, 50);
}

// The rows of TABELID for the state reached by choosing TARTU in the city list.
TEST(Render, TablesPrintTheViewsRowsCharacterForCharacter) {
  const std::string dir = scratch_dir("render-tables");
  const ProcessResult menu = run_program(
      "--device headless --now 1993-03-21T12:00 --keys 'Down Down Down Down Enter Down Enter Down Enter Enter Esc "
      "Up Up Enter text:" +
      dir + "/t.txt Esc " + kQuit + "'");
  ASSERT_EQ(menu.status, 0) << menu.out;
  const ProcessResult r = run_program("render tables --city TARTU --at 1993-03-21T12:00");
  ASSERT_EQ(r.status, 0) << r.out;

  const std::vector<std::string> screen = lines_of(read_file(dir + "/t.txt"));
  ASSERT_EQ(screen.size(), 25u);
  auto cells = [&](int row, int first, int width) {
    const std::string cp437 = platform::utf8_to_cp437(screen[static_cast<std::size_t>(row - 1)]);
    return platform::cp437_to_utf8(
        trimmed(cp437.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(width))));
  };
  std::vector<std::string> expected = {cells(1, 1, 80), ""};
  for (int row = 3; row <= 10; ++row) expected.push_back(cells(row, 5, 46));
  expected.push_back("");
  for (int row = 13; row <= 22; ++row) expected.push_back(cells(row, 17, 61));
  EXPECT_EQ(lines_of(r.out), expected);
  EXPECT_NE(r.out.find("  P\u00c4IKE      00h00m   + 0\u00b0     06.20  18.20\n"), std::string::npos) << r.out;
}

std::vector<std::string> csv_fields(const std::string& row) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= row.size(); ++i)
    if (i == row.size() || row[i] == ',') {
      fields.push_back(row.substr(start, i - start));
      start = i + 1;
    }
  return fields;
}

// The header comment's lines, and the rows after it split into fields.
struct YearCsv {
  std::vector<std::string> comment;
  std::vector<std::vector<std::string>> rows;  // the column names first
};

YearCsv parsed_csv(const std::string& text) {
  YearCsv csv;
  for (const std::string& line : lines_of(text))
    if (line.starts_with("#"))
      csv.comment.push_back(line);
    else
      csv.rows.push_back(csv_fields(line));
  return csv;
}

YearCsv year_csv(const std::string& args, const std::string& path) {
  const ProcessResult r = run_program("render calendar " + args + " --csv " + path);
  EXPECT_EQ(r.status, 0) << args << "\n" << r.out;
  return parsed_csv(read_file(path));
}

// "1996-06-11T04:03+03:00" as minutes since 1 January 1970 at Greenwich (Gregorian).
long long greenwich_minutes(const std::string& t) {
  const int y = std::stoi(t.substr(0, 4)), m = std::stoi(t.substr(5, 2)), d = std::stoi(t.substr(8, 2));
  const int hh = std::stoi(t.substr(11, 2)), mm = std::stoi(t.substr(14, 2));
  const int offset = (t[16] == '-' ? -1 : 1) * (std::stoi(t.substr(17, 2)) * 60 + std::stoi(t.substr(20, 2)));
  const int yy = m <= 2 ? y - 1 : y, era = yy / 400, yoe = yy - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1, doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const long long days = era * 146097LL + doe - 719468;
  return days * 1440 + hh * 60 + mm - offset;
}

// The modern ephemeris's CSV: the six columns only it gives after Saturn's, each empty
// where the event does not come within the row; the classic's has none of them.
TEST(Render, ModernCsvAddsTheMoonAndTheCivilAndNauticalTwilights) {
  const ProcessResult modern = run_program("render calendar --ephemeris modern --year 2027 --city Tartu --csv -");
  ASSERT_EQ(modern.status, 0) << modern.out;
  const YearCsv csv = parsed_csv(modern.out);
  ASSERT_EQ(csv.rows.size(), 366u);
  const std::vector<std::string> extras = {"moonrise",   "moonset",       "civil_dusk",
                                           "civil_dawn", "nautical_dusk", "nautical_dawn"};
  ASSERT_EQ(csv.rows[0].size(), 18u + extras.size());
  EXPECT_EQ(std::vector<std::string>(csv.rows[0].begin() + 18, csv.rows[0].end()), extras);
  EXPECT_NE(std::find(csv.comment.begin(), csv.comment.end(), "# ephemeris: modern"), csv.comment.end());
  // Midsummer in Tartu: the Sun sinks to -8 degrees, so civil dusk and dawn come, nautical not.
  const std::vector<std::string>& june = csv.rows[31 + 28 + 31 + 30 + 31 + 21];
  ASSERT_EQ(june[0], "2027-06-21");
  EXPECT_EQ(june[20].substr(0, 14), "2027-06-21T22:") << june[20];  // civil dusk, +02:00
  EXPECT_EQ(june[21].substr(0, 14), "2027-06-22T01:") << june[21];  // civil dawn
  EXPECT_EQ(june[22], "");
  EXPECT_EQ(june[23], "");
  // The Moon rises on most rows, and on some not at all (it rises 50 minutes later a day).
  int moonrises = 0;
  for (std::size_t i = 1; i < csv.rows.size(); ++i) moonrises += csv.rows[i][18].empty() ? 0 : 1;
  EXPECT_GT(moonrises, 330);
  EXPECT_LT(moonrises, 365);

  const ProcessResult classic = run_program("render calendar --year 2027 --city Tartu --csv -");
  ASSERT_EQ(classic.status, 0) << classic.out;
  const YearCsv plain = parsed_csv(classic.out);
  EXPECT_EQ(plain.rows[0].size(), 18u);
  EXPECT_NE(std::find(plain.comment.begin(), plain.comment.end(), "# ephemeris: classic"), plain.comment.end());
}

// The CSV's sunrise of a June day lies on the white sunrise curve the chart draws.
TEST(Render, CalendarCsvHasANightPerRowAndItsSunriseLiesOnTheChartsCurve) {
  const std::string dir = scratch_dir("render-csv");
  const ProcessResult r =
      run_program("render calendar --year 1996 --city Tartu --csv " + dir + "/y.csv -o " + dir + "/y.png");
  ASSERT_EQ(r.status, 0) << r.out;
  const YearCsv csv = parsed_csv(read_file(dir + "/y.csv"));
  ASSERT_EQ(csv.rows.size(), 366u);  // the column names and the 365 rows of the pass
  EXPECT_EQ(csv.rows[0][0], "date");
  EXPECT_EQ(csv.rows[0][1], "sunrise");
  EXPECT_EQ(csv.rows[1][0], "1996-01-01");
  EXPECT_EQ(csv.rows[365][0], "1996-12-30");  // a leap year's pass ends a day short
  const std::vector<std::string> comment = {
      "# title: MURSELOKANTIV 1996", "# place: TARTU", "# latitude: +58:22", "# longitude: +26:45", "# zone: +02:00",
  };
  ASSERT_GE(csv.comment.size(), comment.size());
  EXPECT_EQ(std::vector<std::string>(csv.comment.begin(), csv.comment.begin() + 5), comment);
  EXPECT_NE(read_file(dir + "/y.csv").find("\n# method: rising and setting of the Sun's centre"), std::string::npos);

  const int row = 31 + 29 + 31 + 30 + 31 + 10;  // 10 June 1996, also its row of the CSV
  const std::vector<std::string>& june = csv.rows[static_cast<std::size_t>(row)];
  ASSERT_EQ(june[0], "1996-06-10");
  ASSERT_EQ(june[1].substr(0, 11), "1996-06-11T") << "the sunrise after the night of 10 June";
  EXPECT_EQ(june[1].substr(16), "+02:00");
  EXPECT_EQ(june[2].substr(0, 11), "1996-06-10T") << "the sunset of its evening";
  const int hours = std::stoi(june[1].substr(11, 2)), minutes = std::stoi(june[1].substr(14, 2));
  const double chart_time = (hours * 60 + minutes - 12 * 60 + 24 * 60) % (24 * 60) / 4.0;
  views::LogicalScreen ls;  // VGA: one logical unit a pixel
  const int x = ls.screen_x(views::chart_x(chart_time)), y = ls.screen_y(views::day_y(row));
  const platform::Frame chart = png_pixels(dir + "/y.png");
  bool white = false;
  for (int dx = -1; dx <= 1; ++dx) white = white || chart.at(x + dx, y) == 15;
  EXPECT_TRUE(white) << june[1] << " at " << x << "," << y;

  // Standard output takes the same CSV.
  const ProcessResult out = run_program("render calendar --year 1996 --city Tartu --csv -");
  EXPECT_EQ(out.out, read_file(dir + "/y.csv"));
}

// The chart's hour labels are clock times of the place's zone, which may differ from the
// zone meridian the chart is drawn on (TARTU in summer time, --zone): the CSV's times are
// the same instants, written in that zone's clock time.
TEST(Render, CalendarCsvTimesAreClockTimesOfThePlacesZone) {
  const std::string dir = scratch_dir("render-csv-zone");
  const YearCsv winter = year_csv("--year 1996 --city Tartu", dir + "/2.csv");
  const YearCsv summer = year_csv("--year 1996 --city Tartu --zone 3", dir + "/3.csv");
  ASSERT_EQ(winter.rows.size(), 366u);
  ASSERT_EQ(summer.rows.size(), winter.rows.size());
  EXPECT_NE(std::find(summer.comment.begin(), summer.comment.end(), "# zone: +03:00"), summer.comment.end());
  int compared = 0;
  std::string first_difference;
  for (std::size_t r = 1; r < winter.rows.size(); ++r) {
    ASSERT_EQ(summer.rows[r].size(), 18u);
    EXPECT_EQ(summer.rows[r][0], winter.rows[r][0]);
    for (std::size_t f = 1; f < 18; ++f) {
      const std::string &a = winter.rows[r][f], &b = summer.rows[r][f];
      const bool same = a.empty() ? b.empty()
                                  : b.size() == a.size() && greenwich_minutes(a) == greenwich_minutes(b) &&
                                        a.ends_with("+02:00") && b.ends_with("+03:00");
      compared += !a.empty();
      if (!same && first_difference.empty())
        first_difference = winter.rows[r][0] + " column " + std::to_string(f) + ": " + a + " / " + b;
    }
  }
  EXPECT_EQ(first_difference, "");
  EXPECT_GT(compared, 365 * 10);
}

// With a zone name the chart keeps the zone's standard offset, and each time is written in
// the zone's clock time at its instant: summer time in July, the instants unchanged. Every
// event is dated the day it happens, so a night's length is sunrise minus sunset.
TEST(Render, CalendarCsvWithAZoneNameWritesEachTimeWithItsOwnOffset) {
  const std::string dir = scratch_dir("render-csv-zone-name");
  const YearCsv named = year_csv("--year 2027 --zone Europe/Tallinn", dir + "/named.csv");
  const YearCsv fixed = year_csv("--year 2027 --zone +2", dir + "/fixed.csv");
  ASSERT_EQ(named.rows.size(), 366u);
  ASSERT_EQ(fixed.rows.size(), 366u);
  const auto offsets_in = [&](int month) {
    std::set<std::string> offsets;
    for (const auto& row : named.rows)
      if (row[0].size() == 10 && std::stoi(row[0].substr(5, 2)) == month)
        for (std::size_t f = 1; f < row.size(); ++f)
          if (!row[f].empty()) offsets.insert(row[f].substr(16));
    return offsets;
  };
  EXPECT_EQ(offsets_in(1), std::set<std::string>{"+02:00"});
  EXPECT_EQ(offsets_in(7), std::set<std::string>{"+03:00"});
  for (std::size_t r = 1; r < named.rows.size(); ++r)
    for (std::size_t f = 1; f < 18; ++f) {
      const std::string &a = named.rows[r][f], &b = fixed.rows[r][f];
      ASSERT_EQ(a.empty(), b.empty()) << named.rows[r][0] << " " << f;
      if (!a.empty()) {
        ASSERT_EQ(greenwich_minutes(a), greenwich_minutes(b)) << a << " / " << b;
      }
    }
  for (std::size_t r = 1; r < named.rows.size(); ++r) {
    const auto& row = named.rows[r];
    if (row[1].empty() || row[2].empty()) continue;
    const long long night = greenwich_minutes(row[1]) - greenwich_minutes(row[2]);
    EXPECT_GT(night, 3 * 60) << row[0];
    EXPECT_LT(night, 18 * 60) << row[0];
    EXPECT_EQ(row[2].substr(0, 10), row[0]) << "the sunset is on the evening's date";
  }
  // 28 March 2027, the night summer time begins: its sunset at +02:00, the next sunrise at +03:00.
  const auto march_27 =
      std::find_if(named.rows.begin(), named.rows.end(), [](const auto& row) { return row[0] == "2027-03-27"; });
  ASSERT_NE(march_27, named.rows.end());
  EXPECT_TRUE((*march_27)[2].ends_with("+02:00")) << (*march_27)[2];
  EXPECT_TRUE((*march_27)[1].starts_with("2027-03-28T")) << (*march_27)[1];
  EXPECT_TRUE((*march_27)[1].ends_with("+03:00")) << (*march_27)[1];
  const std::string comment = read_file(dir + "/named.csv");
  EXPECT_NE(comment.find("# zone: +02:00 for the chart; the times in the clock time of Europe/Tallinn"),
            std::string::npos);
}

// Python's csv module, and pandas where it is installed, read the file with its comment.
TEST(Render, CalendarCsvReadsInPython) {
  if (std::system("python3 -c '' 2>/dev/null") != 0) GTEST_SKIP() << "no python3";
  const std::string dir = scratch_dir("render-csv-python");
  ASSERT_EQ(run_program("render calendar --year 2027 --zone Europe/Tallinn --csv " + dir + "/y.csv").status, 0);
  const std::string script = dir + "/read.py";
  {
    std::ofstream py(script);
    py << "import csv, datetime, sys\n"
          "with open(sys.argv[1], newline='') as f:\n"
          "    rows = list(csv.DictReader(line for line in f if not line.startswith('#')))\n"
          "assert len(rows) == 365, len(rows)\n"
          "night = datetime.datetime.fromisoformat(rows[0]['sunrise']) - "
          "datetime.datetime.fromisoformat(rows[0]['sunset'])\n"
          "assert datetime.timedelta(hours=15) < night < datetime.timedelta(hours=19), night\n"
          "july = datetime.datetime.fromisoformat(rows[190]['sunset'])\n"
          "assert july.utcoffset() == datetime.timedelta(hours=3), july\n"
          "try:\n"
          "    import pandas\n"
          "except ImportError:\n"
          "    print('csv read; no pandas'); sys.exit(0)\n"
          "frame = pandas.read_csv(sys.argv[1], comment='#')\n"
          "assert frame.shape == (365, 18), frame.shape\n"
          "print('csv and pandas read')\n";
  }
  const int status = std::system(("python3 " + script + " " + dir + "/y.csv >" + dir + "/out.txt 2>&1").c_str());
  EXPECT_EQ(status, 0) << read_file(dir + "/out.txt");
}

// Far north a planet can stay above the horizon all day (Mars at +26 degrees in January 1993
// at 78 degrees north): it has no rising or setting, not one at the same minute.
TEST(Render, CalendarCsvLeavesEmptyTheTimesOfABodyThatNeverSets) {
  const std::string dir = scratch_dir("render-csv-circumpolar");
  const auto rows = year_csv("--year 1993 --lat 78:13 --lon 15:38", dir + "/y.csv").rows;
  ASSERT_EQ(rows.size(), 366u);
  ASSERT_EQ(rows[1][0], "1993-01-01");
  EXPECT_EQ(rows[1][12], "") << "mars_rise";
  EXPECT_EQ(rows[1][13], "") << "mars_set";
  EXPECT_NE(rows[1][14], "") << "jupiter_rise";  // Jupiter still rises and sets
  int same_minute = 0;
  for (std::size_t r = 1; r < rows.size(); ++r)
    for (std::size_t f = 6; f + 1 < rows[r].size(); f += 2)
      if (!rows[r][f].empty() && rows[r][f] == rows[r][f + 1]) ++same_minute;
  EXPECT_EQ(same_minute, 0);
}

// The tables' star times are clock times of the zone their header shows, as the year chart's
// are: where the zone is not the meridian's (PARIIS in zone +1 at 2.5 degrees east) and in
// summer time (TARTU at +3) they agree with the chart's within the tables' rounding to ten
// minutes.
TEST(Render, TablesStarTimesAgreeWithTheYearChart) {
  struct Place {
    const char* tables;  // render tables arguments but --at
    const char* chart;   // render calendar arguments
    int year;
  } places[] = {
      {"--city Pariis", "--city Pariis", 2014},
      {"", "--zone 3", 2014},  // the start-up place in summer takes zone +3 of the start-up rule
  };
  const std::string dir = scratch_dir("render-tables-chart");
  for (const Place& p : places) {
    const YearCsv chart = year_csv(std::string(p.chart) + " --year " + std::to_string(p.year), dir + "/y.csv");
    ASSERT_EQ(chart.rows.size(), 366u);
    for (int month : {4, 5, 6, 7, 8, 9, 10}) {
      char date[16];
      std::snprintf(date, sizeof date, "%04d-%02d-01", p.year, month);
      const ProcessResult t = run_program(std::string("render tables ") + p.tables + " --at " + date + "T12:00");
      ASSERT_EQ(t.status, 0) << t.out;
      const std::size_t sirius = t.out.find("SIRIUS");
      ASSERT_NE(sirius, std::string::npos) << t.out;
      const std::string row = t.out.substr(sirius, t.out.find('\n', sirius) - sirius);
      const auto in_chart =
          std::find_if(chart.rows.begin(), chart.rows.end(), [&](const auto& r) { return r[0] == date; });
      ASSERT_NE(in_chart, chart.rows.end()) << date;
      // "02.10  11.30" at the row's end; the chart's "2014-10-02T02:14+01:00" and its set.
      for (int event = 0; event < 2; ++event) {
        const std::string table_time = row.substr(row.size() - 12 + static_cast<std::size_t>(event) * 7, 5);
        const std::string& chart_time = (*in_chart)[6 + static_cast<std::size_t>(event)];
        ASSERT_EQ(chart_time.size(), 22u) << date << " " << row;
        const int tables_min = std::stoi(table_time.substr(0, 2)) * 60 + std::stoi(table_time.substr(3, 2));
        const int chart_min = std::stoi(chart_time.substr(11, 2)) * 60 + std::stoi(chart_time.substr(14, 2));
        // The tables round the minute to tens, and 55 to 59 down to 50.
        const int ahead = ((chart_min - tables_min) % 1440 + 1440 + 720) % 1440 - 720;
        const int most = tables_min % 60 == 50 ? 10 : 5;
        EXPECT_TRUE(ahead >= -5 && ahead <= most)
            << p.chart << " " << date << (event ? " set: " : " rise: ") << table_time << " / " << chart_time;
      }
    }
  }
}

// A picture names itself: the view, the place and the moment, the program that drew it.
TEST(Render, PicturesCarryTheirTitlePlaceMomentAndSoftware) {
  const std::string dir = scratch_dir("render-png-texts");
  struct Case {
    std::string args;
    std::string title, description;
  } cases[] = {
      {"skymap --city Tartu --at 1993-03-21T22:00 -o " + dir + "/map.png", "VELMORAATI",
       "TARTU, 58°22'pl 26°45'ip, 21. Märts 1993 kell 22.00, GMT+02, efemeriid classic"},
      {"skymap --lat -33.87 --lon 151.2 --at '1993-01-15 22:00' --zone Australia/Sydney --paper -o " + dir +
           "/sydney.png",
       "VELMORAATI", "33°52'll 151°12'ip, 15. Jaanuar 1993 kell 22.00, GMT+11 (Australia/Sydney), efemeriid classic"},
      {"calendar --year 1996 --city 'rio de janeiro' --scale 2 -o " + dir + "/rio.png", "MURSELOKANTIV 1996",
       "RIO DE JANEIRO, 23°00'll 43°00'lp, 1996, GMT-03, efemeriid classic"},
  };
  for (const Case& c : cases) {
    const ProcessResult r = run_program("render " + c.args);
    ASSERT_EQ(r.status, 0) << c.args << "\n" << r.out;
    const std::string path = c.args.substr(c.args.rfind(' ') + 1);
    const auto read = platform::read_png_texts(path);
    ASSERT_TRUE(read) << read.error();
    const std::vector<platform::PngText>& texts = *read;
    ASSERT_EQ(texts.size(), 4u) << c.args;
    EXPECT_EQ(texts[0].keyword + ": " + texts[0].text, "Title: " + c.title);
    EXPECT_EQ(texts[1].keyword + ": " + texts[1].text, "Description: " + c.description);
    EXPECT_EQ(texts[2].keyword, "Software");
    EXPECT_TRUE(texts[2].text.starts_with("velmoraati ")) << texts[2].text;
    EXPECT_EQ(texts[3].keyword, "Comment");
  }
}

// A picture is a PNG: a name of another format is refused rather than written as PNG bytes
// a viewer would misread, and PNG bytes never go onto a terminal.
TEST(Render, PicturesAreNamedPngAndNeverWrittenOntoATerminal) {
  const std::string dir = scratch_dir("render-picture-names");
  for (const char* name : {"map.jpg", "map.JPEG", "chart.pdf", "sky.gif", "sky.webp"}) {
    const ProcessResult r = run_program(std::string("render skymap -o ") + name, "-C " + dir);
    EXPECT_EQ(r.status, 2) << name << "\n" << r.out;
    EXPECT_NE(r.out.find(std::string(name) + ": render writes PNG pictures only; name the file .png"),
              std::string::npos)
        << r.out;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  for (const char* name : {"map.PNG", "map", "map.v2.png"})
    EXPECT_EQ(run_program("render skymap --at 1993-03-21T22:00 -o " + dir + "/" + name).status, 0) << name;
  EXPECT_EQ(run_program("render tables --at 1993-03-21T22:00 -o " + dir + "/tables.pdf").status, 0);  // text

  if (std::system("script -qec true /dev/null >/dev/null 2>&1") != 0) GTEST_SKIP() << "no script(1) for a terminal";
  const std::string out = dir + "/terminal.txt";
  const std::string on_terminal = "script -qec \"'" + std::string(VELMO_BINARY) +
                                  "' render skymap --at 1993-03-21T22:00 -o -; echo status \\$?\" /dev/null >" + out;
  ASSERT_EQ(std::system(on_terminal.c_str()), 0);
  const std::string shown = read_file(out);
  EXPECT_NE(shown.find("-o - would write the PNG's bytes onto the terminal"), std::string::npos) << shown;
  EXPECT_NE(shown.find("status 2"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("PNG\r\n"), std::string::npos);
  // Its text goes there as ever.
  const std::string tables = "script -qec \"'" + std::string(VELMO_BINARY) +
                             "' render tables --at 1993-03-21T22:00 -o -; echo status \\$?\" /dev/null >" + out;
  ASSERT_EQ(std::system(tables.c_str()), 0);
  EXPECT_NE(read_file(out).find("status 0"), std::string::npos) << read_file(out);
}

TEST(Render, BadInputEndsWithStatusTwoAndTheMessageAndWritesNothing) {
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {
      {"skymap --at 1997-02-29T12:00", "Olematu kuupäev!"},
      {"skymap --at 1997-04-31T12:00", "Olematu kuupäev!"},
      {"tables --at 2100-01-01T00:00", "Sobimatu aasta!"},
      {"skymap --at 1993-03-21T24:00", "Olematu kellaaeg!"},
      {"skymap --at 1993/03/21T22:00", "Ei saa aru!"},
      {"skymap --at 1993-03-21T22", "Ei saa aru!"},
      {"skymap --at 2099-12-31T23:00Z",
       "--at 2099-12-31T23:00Z: that is 2100-01-01 01:00 at the place, and years run from 1900 to 2099 "
       "(Sobimatu aasta!)"},
      {"calendar --year 2100", "--year 2100: years run from 1900 to 2099 (Sobimatu aasta!)"},
      {"calendar --year 19x6", "Ei saa aru!"},
      {"skymap --lat 90:01 --lon 0:00", "Olematu geograafiline laius!"},
      {"skymap --lat 10:60 --lon 0:00", "Olematu geograafiline laius!"},
      {"skymap --lat 10:00 --lon 180:30", "Olematu geograafiline pikkus!"},
      {"skymap --lat 10:00 --lon 1234:00", "Olematu geograafiline pikkus!"},
      {"skymap --lat 91:00 --lon 0",
       "--lat 91:00: latitude must lie between -90:00 and +90:00 (Olematu geograafiline laius!)"},
      {"skymap --lat 10 --lon 20°x", "Ei saa aru!"},
      {"skymap --zone +13", "Olematu ajavöönd!"},
      {"skymap --zone ' 3'", "Ei saa aru!"},
      {"skymap --zone +05:30", "--zone +05:30: the program keeps whole hours of zone"},
      {"skymap --zone Asia/Kolkata",
       "--zone Asia/Kolkata: the zone is +05:30 there, and the program keeps whole hours"},
      {"calendar --year 1996 --zone America/St_Johns", "the zone is -03:30 there"},  // its standard offset
      {"skymap --zone Europe/Tallin", "no time zone of that name in the system's time-zone database"},
      {"skymap --city Helsinki",
       "--city Helsinki: no such place in the city list ('velmoraati cities' lists them all)"},
      {"skymap --city Tallin", "no such place in the city list; the nearest names: TALLINN"},
      {"skymap --city Moscow", "MOSKVA ('velmoraati cities' lists them all)"},
      {"skymap --city Atlantis", "no such place"},
      {"skymap --city ''", "--city needs a name"},
      {"skymap --city \"$(printf '\\033[2J')\"",
       "--city \\x1b[2J: no such place"},  // no escape sequence reaches the terminal
      {"skymap --city Tartu --lat 58:00 --lon 26:00", "--city"},
      {"skymap --lat 58:00", "--lat and --lon go together"},
      {"skymap --hide stars", "unknown layer 'stars'"},
      {"skymap --show planets --hide planets", "both"},
      {"skymap --stars 2.5", "--stars 2.5"},
      {"skymap --scale 9", "--scale"},
      {"skymap --scale 00", "--scale 00"},
      {"skymap --scale 010", "--scale 010"},  // not read as octal 8
      {"skymap --scale 0x2", "--scale 0x2"},
      {"skymap --scale ' 2'", "--scale  2"},
      {"skymap --graphics none", "none"},
      {"skymap --frobnicate", "--frobnicate"},
      {"globe", "globe"},
      {"skymap --year 1996", "--year is not an option of render skymap"},
      {"calendar --at 1993-03-21T22:00", "--at is not an option of render calendar"},
      {"tables --text", "--text"},
      {"tables --hide planets", "--hide is not an option of render tables"},
      {"skymap --ephemeris ancient", "--ephemeris ancient: give classic or modern"},
  };
  const std::string dir = scratch_dir("render-bad");
  for (const Case& c : cases) {
    const ProcessResult r = run_program(std::string("render ") + c.args + " -o " + dir + "/out.png");
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST(Render, AnOutputThatCannotBeWrittenEndsWithStatusTwoAndLeavesNoFile) {
  const std::string dir = scratch_dir("render-unwritable");
  const std::string cases[] = {
      "skymap -o " + dir + "/missing/map.png",
      "skymap -o /dev/null/map.png",  // a file where a folder should be
      "skymap -o " + dir,             // a folder where the file should be
      "tables -o " + dir + "/missing/tables.txt",
      // The CSV would be fine, the picture cannot be written: neither is.
      "calendar --year 1996 --csv " + dir + "/year.csv -o " + dir + "/missing/year.png",
  };
  for (const std::string& args : cases) {
    const ProcessResult r = run_program("render " + args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
    EXPECT_NE(r.out.find("cannot write"), std::string::npos) << args << "\n" << r.out;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir));

  // A place that takes no more bytes is a failed write, not bad input.
  for (const char* args : {"tables -o /dev/full", "skymap -o /dev/full", "tables >/dev/full"}) {
    const ProcessResult full = run_program(std::string("render ") + args);
    EXPECT_EQ(full.status, 4) << args << "\n" << full.out;
  }
}

TEST(Render, AFailedRunLeavesAnEarlierFileAsItWas) {
  const std::string dir = scratch_dir("render-keep");
  ASSERT_EQ(run_program("render calendar --year 1996 --csv " + dir + "/year.csv").status, 0);
  const std::string before = read_file(dir + "/year.csv");
  const ProcessResult r =
      run_program("render calendar --year 1997 --csv " + dir + "/year.csv -o " + dir + "/missing/year.png");
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_EQ(read_file(dir + "/year.csv"), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

// "-" names standard output, as for --csv: no file called "-" appears.
TEST(Render, ADashAsOutputIsStandardOutput) {
  const std::string dir = scratch_dir("render-dash");
  const std::string in_dir = "-C " + dir;
  ASSERT_EQ(run_program("render skymap --at 1993-03-21T22:00 -o map.png", in_dir).status, 0);
  const ProcessResult png = run_program("render skymap --at 1993-03-21T22:00 -o - >" + dir + "/piped.png", in_dir);
  ASSERT_EQ(png.status, 0) << png.out;
  EXPECT_TRUE(same_pixels(png_pixels(dir + "/map.png"), png_pixels(dir + "/piped.png")));
  const ProcessResult tables = run_program("render tables --at 1993-03-21T12:00 -o -", in_dir);
  EXPECT_EQ(tables.status, 0) << tables.out;
  EXPECT_EQ(tables.out, run_program("render tables --at 1993-03-21T12:00").out);
  EXPECT_FALSE(std::filesystem::exists(dir + "/-"));

  for (const char* both : {"skymap --text -o -", "calendar --csv - -o -"}) {
    const ProcessResult r = run_program(std::string("render ") + both, in_dir);
    EXPECT_EQ(r.status, 2) << both << "\n" << r.out;
    EXPECT_NE(r.out.find("standard output"), std::string::npos) << both << "\n" << r.out;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);
}

// A link to a file not written yet is followed, as a shell's redirection follows it: the
// file is created where the link points, and the link stays.
TEST(Render, AnOutputThroughALinkToANewFileCreatesThatFile) {
  namespace fs = std::filesystem;
  const std::string dir = scratch_dir("render-new-link");
  fs::create_directory(dir + "/maps");
  fs::create_symlink("maps/tonight.png", dir + "/latest.png");
  const ProcessResult r = run_program("render skymap --at 1993-03-21T22:00 -o " + dir + "/latest.png");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fs::is_symlink(dir + "/latest.png"));
  EXPECT_EQ(png_pixels(dir + "/maps/tonight.png").width, 640);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir + "/maps"), fs::directory_iterator()), 1);

  // A link into a missing folder is still a folder that is missing.
  fs::create_symlink("nowhere/tonight.png", dir + "/broken.png");
  const ProcessResult missing = run_program("render skymap --at 1993-03-21T22:00 -o " + dir + "/broken.png");
  EXPECT_EQ(missing.status, 2) << missing.out;
}

TEST(Render, HelpDescribesEveryOptionWithAnExample) {
  const ProcessResult top = run_program("--help");
  ASSERT_EQ(top.status, 0);
  const ProcessResult render = run_program("render --help");
  ASSERT_EQ(render.status, 0);
  for (const char* option : {"--device", "--now", "--graphics", "--ephemeris", "--keys", "--script", "--version"})
    EXPECT_NE(top.out.find(std::string("(e.g. ") + option), std::string::npos) << option;
  for (const char* option : {"--at", "--year", "--city", "--lat", "--lon", "--zone", "--stars", "--show", "--hide",
                             "--graphics", "-o", "--paper", "--scale", "--csv", "--text", "--ephemeris"})
    EXPECT_NE(render.out.find(std::string("(e.g. ") + option), std::string::npos) << option;
}

// The modern ephemeris: the interactive program's screens and render's are the same
// pictures and rows, with numbers of their own (the day is longer by the refraction).
TEST(Render, TheModernEphemerisShowsTheSameScreensWithItsOwnNumbers) {
  const std::string dir = scratch_dir("render-modern");
  const ProcessResult menu = run_program(
      "--ephemeris modern --device headless --now 1993-03-21T12:00 --keys 'Down Down Down Down Enter Down Enter "
      "Down Enter Enter Esc Up Up Enter text:" +
      dir + "/t.txt Esc Up Up Enter png:" + dir + "/map.png Esc " + kQuit + "'");
  ASSERT_EQ(menu.status, 0) << menu.out;
  const ProcessResult modern = run_program("render tables --city TARTU --at 1993-03-21T12:00 --ephemeris modern");
  ASSERT_EQ(modern.status, 0) << modern.out;
  const ProcessResult classic = run_program("render tables --city TARTU --at 1993-03-21T12:00");
  ASSERT_EQ(classic.status, 0) << classic.out;

  const std::vector<std::string> screen = lines_of(read_file(dir + "/t.txt"));
  ASSERT_EQ(screen.size(), 25u);
  const std::vector<std::string> rows = lines_of(modern.out);
  ASSERT_EQ(rows.size(), lines_of(classic.out).size());
  ASSERT_GT(rows.size(), 3u);
  EXPECT_NE(screen[4].find(platform::cp437_to_utf8(platform::utf8_to_cp437(rows[4]))), std::string::npos)
      << screen[4] << "\n"
      << rows[4];
  EXPECT_NE(modern.out, classic.out);
  // The Sun at the equinox in Tartu: up before 6.20 and down after 18.20 of the model.
  EXPECT_NE(modern.out.find("  P\u00c4IKE      00h00m   + 0\u00b0     06.10  18.30\n"), std::string::npos)
      << modern.out;

  const ProcessResult map =
      run_program("render skymap --city TARTU --at 1993-03-21T12:00 --ephemeris modern -o " + dir + "/render.png");
  ASSERT_EQ(map.status, 0) << map.out;
  EXPECT_TRUE(same_pixels(png_pixels(dir + "/map.png"), png_pixels(dir + "/render.png")));
}

// --ephemeris is the program's and render's: before 'render' it counts for render too.
TEST(Render, EphemerisBeforeRenderCountsForRender) {
  const ProcessResult before = run_program("--ephemeris modern render tables --city TARTU --at 1993-03-21T12:00");
  const ProcessResult after = run_program("render tables --city TARTU --at 1993-03-21T12:00 --ephemeris modern");
  ASSERT_EQ(before.status, 0) << before.out;
  EXPECT_EQ(before.out, after.out);
  const ProcessResult twice =
      run_program("--ephemeris modern render tables --city TARTU --at 1993-03-21T12:00 --ephemeris classic");
  EXPECT_EQ(twice.status, 2);
  EXPECT_NE(twice.out.find("twice"), std::string::npos) << twice.out;
}

TEST(Render, NowTakesBothSpellingsOfAnOptionValue) {
  for (const char* now : {"--now=1993-03-21T22:00", "--now 1993-03-21T22:00"}) {
    const ProcessResult r = run_program(std::string("--device headless ") + now + " --keys '" + kQuit + "'");
    EXPECT_EQ(r.status, 0) << now << "\n" << r.out;
  }
}

}  // namespace
}  // namespace velmo::testing
