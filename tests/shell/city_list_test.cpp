/*
 * Drives the city list through scripted keys and clicks, and checks both what is drawn and what
 * reaches the observer. One test stores each city directly and compares it with a full table of
 * expected values; the others start a program on a headless device, open the list with "u k e",
 * and inspect cells, attributes and menu state once the script has run out. Together they cover
 * opening, moving between regions, choosing and cancelling, where cancelling must leave the
 * observer as it was.
 */
#include "shell/city_list.h"

#include <gtest/gtest.h>

#include <tuple>

#include "platform/cp437.h"
#include "shell/program_fixture.h"

namespace velmo::shell {
namespace {

using testing::attrs;
using testing::cells;
using testing::ProgramFixture;

// Minutes carry the same sign as the degrees: MADRIID is -1 and -45, meaning 1°45' on the negative
// side. A place with positive minutes under negative degrees would land on the wrong side of the
// whole degree.
TEST(CityList, EveryPlaceStoresItsNameCoordinatesAndZone) {
  struct Expected {
    std::int32_t code;
    const char* name;
    int lat_deg, lat_min, lon_deg, lon_min, zone;
  };
  // Truncation toward zero to whole minutes: 58.38 is 58°22', 44.83 is 44°49'.
  const Expected expected[] = {
      {101, "TARTU", 58, 22, 26, 45, 2},         {102, "TALLINN", 59, 25, 24, 45, 2},
      {103, "BERLIIN", 52, 30, 13, 30, 1},       {104, "PARIIS", 48, 45, 2, 30, 1},
      {105, "LONDON", 51, 30, 0, 0, 1},          {106, "ROOMA", 41, 45, 12, 30, 1},
      {107, "MADRIID", 40, 30, -1, -45, 1},      {108, "STOCKHOLM", 59, 30, 18, 0, 1},
      {109, "OSLO", 60, 0, 10, 45, 1},           {110, "REYKJAVIK", 64, 15, -22, 0, 0},
      {111, "ISTANBUL", 41, 0, 29, 0, 2},        {112, "KIIEV", 50, 30, 30, 30, 2},
      {113, "MINSK", 54, 0, 28, 0, 2},           {114, "MOSKVA", 55, 45, 37, 30, 3},
      {115, "PETERBURG", 60, 0, 30, 30, 3},      {118, "PEKING", 40, 0, 116, 30, 8},
      {119, "S\x99UL", 37, 30, 127, 30, 9},      {120, "TOKYO", 35, 45, 140, 0, 9},
      {121, "HONGKONG", 22, 30, 114, 0, 8},      {122, "BANGKOK", 14, 0, 101, 0, 7},
      {123, "SINGAPUR", 1, 30, 104, 0, 8},       {124, "MANILA", 15, 0, 121, 0, 8},
      {125, "BAGDAD", 33, 0, 44, 30, 3},         {126, "JERUUSALEMM", 32, 0, 35, 0, 2},
      {127, "TBILISI", 41, 45, 44, 49, 4},       {129, "NOVOSIBIRSK", 55, 0, 83, 0, 7},
      {132, "VLADIVOSTOK", 43, 0, 132, 0, 10},   {133, "ALZIIR", 37, 0, 3, 0, 1},
      {134, "KAIRO", 30, 0, 31, 0, 2},           {135, "HARTUM", 15, 30, 32, 30, 2},
      {136, "ADDIS ABEBA", 9, 0, 39, 0, 3},      {138, "ACCRA", 6, 0, 0, 0, 0},
      {139, "KAPLINN", -34, 0, 17, 0, 2},        {140, "ANTANANARIVO", -19, 0, 47, 30, 3},
      {141, "NEW YORK", 41, 0, -74, 0, -5},      {142, "LOS ANGELES", 34, 0, -118, 0, -8},
      {143, "TORONTO", 44, 0, -79, 0, -5},       {144, "VANCOUVER", 49, 0, -123, 0, -8},
      {145, "MEXICO CITY", 20, 30, -99, 0, -6},  {146, "HAVANNA", 23, 0, -82, -30, -5},
      {147, "BOGOTA", 4, 30, -74, 0, -5},        {148, "LIMA", -12, 0, -77, 0, -5},
      {149, "SANTIAGO", -36, -30, -71, 0, -4},   {150, "BUENOS AIRES", -35, 0, -58, -30, -3},
      {151, "BRASILIA", -16, 0, -48, 0, -3},     {152, "RIO DE JANEIRO", -23, 0, -43, 0, -3},
      {153, "MELBOURNE", -38, 0, 145, 0, 10},    {154, "SYDNEY", -34, 0, 151, 0, 10},
      {155, "WELLINGTON", -41, -30, 175, 0, 12}, {156, "HONOLULU", 21, 0, -157, 0, -10},
      {157, "P\x93HJAPOOLUS", 90, 0, 0, 0, 0},   {158, "L\x93UNAPOOLUS", -90, 0, 0, 0, 0},
  };
  // A city added to the list without a row here fails at once, and so does a row left behind after
  // a city is removed.
  ASSERT_EQ(std::size(expected), cities().size());
  ProgramFixture f({1997, 7, 1, 12, 0});  // summer: start-up zone 3, the list gives standard time
  for (const Expected& e : expected) {
    const City* city = find_city(e.code);
    ASSERT_NE(city, nullptr) << e.code;
    store_city(f.program, *city);
    const astro::Observer& o = f.program.model.observer;
    EXPECT_EQ(o.place_name, e.name) << e.code;
    EXPECT_EQ(o.lat_deg, e.lat_deg) << e.name;
    EXPECT_EQ(o.lat_min, e.lat_min) << e.name;
    EXPECT_EQ(o.lon_deg, e.lon_deg) << e.name;
    EXPECT_EQ(o.lon_min, e.lon_min) << e.name;
    EXPECT_EQ(o.zone, e.zone) << e.name;
  }
  // Code 152 is RIO DE JANEIRO, the longest name in the table. It pins the 14 characters that the
  // AMEERIKA window's width of 16 is built on: the name and a blank on either side.
  EXPECT_EQ(std::string(find_city(152)->name).size(), 14u);
}

using testing::rep;

TEST(CityList, BarAndEuroopaWindowOverTheMainMenu) {
  ProgramFixture f;
  // "u" opens the options, "k" the place window and "e" the list. Status 3 means the script ran
  // out with the windows still open, so the screen can be read as the last key left it.
  EXPECT_EQ(f.run_main_loop("u k e"), 3);
  const auto& s = f.screen();
  EXPECT_EQ(cells(s, 1, 1, 80), platform::cp437_to_utf8(f.program.title_line));
  EXPECT_EQ(cells(s, 3, 5, 74), "╦" + rep("═", 68) + "╦");
  EXPECT_EQ(cells(s, 4, 5, 75), "║    EUROOPA     AASIA     AAFRIKA     AMEERIKA      MUU MAAILM      ║█");
  EXPECT_EQ(cells(s, 5, 5, 75), "╚" + rep("═", 68) + "╝█");
  // On the bar the highlight covers just the seven letters in columns 10 to 16; the blanks beside
  // them keep 3F. In the region window below it fills the whole inner width of 11.
  EXPECT_EQ(attrs(s, 4, 9, 17), "3F 0B 0B 0B 0B 0B 0B 0B 3F");  // EUROOPA current
  EXPECT_EQ(attrs(s, 3, 5, 6), "33 33");
  // EUROOPA: columns 8-20, rows 6-23, row 3 empty, shadow in column 21 and row 24.
  const char* rows[] = {"TARTU",     "TALLINN", "",          "BERLIIN",  "PARIIS", "LONDON", "ROOMA",  "MADRIID",
                        "STOCKHOLM", "OSLO",    "REYKJAVIK", "ISTANBUL", "KIIEV",  "MINSK",  "MOSKVA", "PETERBURG"};
  EXPECT_EQ(cells(s, 6, 8, 20), "╦" + rep("═", 11) + "╦");
  for (int r = 0; r < 16; ++r) {
    std::string text = std::string(" ") + rows[r];
    // Padding by bytes equals padding by columns here because these names are plain ASCII. "TARTU"
    // becomes a blank, five letters and five blanks, and the empty entry gives the blank separator
    // row.
    text.resize(11, ' ');
    EXPECT_EQ(cells(s, 7 + r, 8, 21), "║" + text + "║█") << rows[r];
  }
  EXPECT_EQ(cells(s, 23, 8, 21), "╚" + rep("═", 11) + "╝█");
  EXPECT_EQ(cells(s, 24, 8, 22), "░" + rep("▀", 13) + "░");
  EXPECT_EQ(attrs(s, 7, 8, 21), "33 0B 0B 0B 0B 0B 0B 0B 0B 0B 0B 0B 33 00");  // TARTU current
  EXPECT_EQ(attrs(s, 8, 9, 19), "3F 3F 3F 3F 3F 3F 3F 3F 3F 3F 3F");
}

TEST(CityList, LeftAndRightMoveBetweenRegionWindows) {
  ProgramFixture f;
  // Left from EUROOPA, the first region, wraps round to MUU MAAILM, and the second Left reaches
  // AMEERIKA. Down then moves from NEW YORK to LOS ANGELES, code 142.
  EXPECT_EQ(f.run_main_loop("u k e Left Left Down"), 3);  // MUU MAAILM, then AMEERIKA
  const auto& s = f.screen();
  EXPECT_EQ(attrs(s, 4, 44, 51), "0B 0B 0B 0B 0B 0B 0B 0B");
  EXPECT_EQ(cells(s, 6, 41, 58), "╦" + rep("═", 16) + "╦");
  EXPECT_EQ(cells(s, 7, 41, 59), "║ NEW YORK       ║█");
  EXPECT_EQ(cells(s, 18, 41, 59), "║ RIO DE JANEIRO ║█");  // the longest name sets the width
  EXPECT_EQ(cells(s, 19, 41, 59), "╚" + rep("═", 16) + "╝█");
  EXPECT_EQ(attrs(s, 8, 42, 43), "0B 0B");  // LOS ANGELES current
  EXPECT_EQ(f.program.city_menu.current_code(), 142);
  // The bar and one region window: the windows of the regions passed on the way are closed again.
  EXPECT_EQ(f.program.city_menu.open_count(), 2);
}

TEST(CityList, TheListOpensAtTartuEveryTime) {
  ProgramFixture f;
  // The first Esc closes the AASIA window and the second the bar, which leads back to the options
  // with the place line current. Enter and "e" then open the list afresh, and the earlier Right
  // and Down must have left no mark.
  EXPECT_EQ(f.run_main_loop("u k e Right Down Esc Esc Enter e"), 3);
  const auto& s = f.screen();
  EXPECT_EQ(cells(s, 7, 9, 14), " TARTU");
  EXPECT_EQ(attrs(s, 7, 10, 10), "0B");  // current
  EXPECT_EQ(attrs(s, 8, 10, 10), "3F");
  EXPECT_EQ(attrs(s, 4, 10, 10), "0B");  // under EUROOPA
}

TEST(CityList, ChoosingAPlaceStoresItAndShowsThePlaceLineCurrent) {
  ProgramFixture f;
  // AMEERIKA is three regions to the right; SANTIAGO is its ninth item.
  EXPECT_EQ(f.run_main_loop("u k e Right Right Right End Up Up Up Enter"), 3);
  const astro::Observer& o = f.program.model.observer;
  EXPECT_EQ(o.place_name, "SANTIAGO");
  EXPECT_EQ(o.lat_deg, -36);
  EXPECT_EQ(o.lat_min, -30);
  EXPECT_EQ(o.lon_deg, -71);
  EXPECT_EQ(o.zone, -4);
  EXPECT_EQ(cells(f.screen(), 8, 36, 75), platform::cp437_to_utf8(f.program.main_menu.text_of(9)));
  // The signs of the stored -36, -30 and -71 do not appear in the text; the suffixes after the
  // minutes express them instead.
  EXPECT_EQ(platform::cp437_to_utf8(f.program.main_menu.text_of(9)), "KOHT:       36°30'll  71°00'lp  (GMT-04)");
  EXPECT_EQ(attrs(f.screen(), 8, 36, 36), "05");  // the place line is current
}

TEST(CityList, EscAtTheBarChangesNothingAndTheMainScreenComesBack) {
  ProgramFixture f;
  // A copy, not a reference, since the program's observer is read again after the run.
  const astro::Observer before = f.program.model.observer;
  EXPECT_EQ(f.run_main_loop("u k e Right Esc Esc"), 3);
  const astro::Observer& o = f.program.model.observer;
  EXPECT_EQ(
      std::make_tuple(o.place_name, o.lat_deg, o.lat_min, o.lon_deg, o.lon_min, o.zone),
      std::make_tuple(before.place_name, before.lat_deg, before.lat_min, before.lon_deg, before.lon_min, before.zone));
  // As the options window with the place line current, the list never opened.
  ProgramFixture fresh;
  EXPECT_EQ(fresh.run_main_loop("u Down"), 3);
  EXPECT_EQ(f.screen().to_utf8(), fresh.screen().to_utf8());
  EXPECT_EQ(f.screen().attributes_hex(), fresh.screen().attributes_hex());
  EXPECT_EQ(f.program.city_menu.open_count(), 0);
}

TEST(CityList, RightClickInARegionWindowClosesItAndAtTheBarCancels) {
  ProgramFixture f;
  EXPECT_EQ(f.run_main_loop("u k e RightClick"), 3);
  EXPECT_EQ(f.program.city_menu.open_count(), 1);
  EXPECT_EQ(cells(f.screen(), 7, 6, 14), "║ TABELID");  // the root is back where EUROOPA hung
  EXPECT_EQ(cells(f.screen(), 4, 10, 16), "EUROOPA");
  ProgramFixture g;
  EXPECT_EQ(g.run_main_loop("u k e RightClick RightClick"), 3);
  EXPECT_EQ(g.program.city_menu.open_count(), 0);
  // The start place has 58°23', while TARTU from the list would store 58°22'. Minutes of 23
  // therefore show that cancelling stored nothing, even though the list had opened on TARTU.
  EXPECT_EQ(g.program.model.observer.lat_min, 23);
  EXPECT_EQ(g.program.main_menu.current_code(), 9);
}

TEST(CityList, LeftClickOnAPlaceChoosesIt) {
  ProgramFixture f;
  // The click is given as column, row. The first name stands in screen row 7, so row 21 is the
  // fifteenth, counting the blank separator.
  EXPECT_EQ(f.run_main_loop("u k e LeftClick@12,21"), 3);  // row 15 of EUROOPA: MOSKVA
  EXPECT_EQ(f.program.model.observer.place_name, "MOSKVA");
  EXPECT_EQ(f.program.model.observer.zone, 3);
}

}  // namespace
}  // namespace velmo::shell
