/*
 * Holds a fixed table of places and lets the user pick one as the observer's location. The table
 * feeds both the menu, with a bar of regions and a window of cities for each, and the lookup that
 * turns a chosen item code back into its city. The menu must be built before choose_city runs; a
 * pick then goes through find_city to store_city, which fills in the observer and recomputes the
 * model.
 */
#include "shell/city_list.h"

#include <array>

#include "astro/angles.h"
#include "shell/main_menu.h"
#include "text/cp437.h"

namespace velmo::shell {
namespace {

// The first number indexes kRegions and the second is the item's row in that region's window.
// Codes must stay unique and apart from the region codes 91 to 95, because find_city returns the
// first match.
constexpr std::array<City, 52> kCities = {{
    {0, 1, 101, "TARTU", 58.38, 26.75, 2},
    {0, 2, 102, "TALLINN", 59.43, 24.75, 2},
    {0, 4, 103, "BERLIIN", 52.5, 13.5, 1},
    {0, 5, 104, "PARIIS", 48.75, 2.5, 1},
    {0, 6, 105, "LONDON", 51.5, 0, 1},
    {0, 7, 106, "ROOMA", 41.75, 12.5, 1},
    {0, 8, 107, "MADRIID", 40.5, -1.75, 1},
    {0, 9, 108, "STOCKHOLM", 59.5, 18, 1},
    {0, 10, 109, "OSLO", 60, 10.75, 1},
    {0, 11, 110, "REYKJAVIK", 64.25, -22, 0},
    {0, 12, 111, "ISTANBUL", 41, 29, 2},
    {0, 13, 112, "KIIEV", 50.5, 30.5, 2},
    {0, 14, 113, "MINSK", 54, 28, 2},
    {0, 15, 114, "MOSKVA", 55.75, 37.5, 3},
    {0, 16, 115, "PETERBURG", 60, 30.5, 3},
    {1, 1, 118, "PEKING", 40, 116.5, 8},
    {1, 2, 119, "SÖUL"_cp437, 37.5, 127.5, 9},
    {1, 3, 120, "TOKYO", 35.75, 140, 9},
    {1, 4, 121, "HONGKONG", 22.5, 114, 8},
    {1, 5, 122, "BANGKOK", 14, 101, 7},
    {1, 6, 123, "SINGAPUR", 1.5, 104, 8},
    {1, 7, 124, "MANILA", 15, 121, 8},
    {1, 8, 125, "BAGDAD", 33, 44.5, 3},
    {1, 9, 126, "JERUUSALEMM", 32, 35, 2},
    {1, 10, 127, "TBILISI", 41.75, 44.83, 4},
    {1, 11, 129, "NOVOSIBIRSK", 55, 83, 7},
    {1, 12, 132, "VLADIVOSTOK", 43, 132, 10},
    {2, 1, 133, "ALZIIR", 37, 3, 1},
    {2, 2, 134, "KAIRO", 30, 31, 2},
    {2, 3, 135, "HARTUM", 15.5, 32.5, 2},
    {2, 4, 136, "ADDIS ABEBA", 9, 39, 3},
    {2, 5, 138, "ACCRA", 6, 0, 0},
    {2, 6, 139, "KAPLINN", -34, 17, 2},
    {2, 7, 140, "ANTANANARIVO", -19, 47.5, 3},
    {3, 1, 141, "NEW YORK", 41, -74, -5},
    {3, 2, 142, "LOS ANGELES", 34, -118, -8},
    {3, 3, 143, "TORONTO", 44, -79, -5},
    {3, 4, 144, "VANCOUVER", 49, -123, -8},
    {3, 5, 145, "MEXICO CITY", 20.5, -99, -6},
    {3, 6, 146, "HAVANNA", 23, -82.5, -5},
    {3, 7, 147, "BOGOTA", 4.5, -74, -5},
    {3, 8, 148, "LIMA", -12, -77, -5},
    {3, 9, 149, "SANTIAGO", -36.5, -71, -4},
    {3, 10, 150, "BUENOS AIRES", -35, -58.5, -3},
    {3, 11, 151, "BRASILIA", -16, -48, -3},
    {3, 12, 152, "RIO DE JANEIRO", -23, -43, -3},
    {4, 1, 153, "MELBOURNE", -38, 145, 10},
    {4, 2, 154, "SYDNEY", -34, 151, 10},
    {4, 3, 155, "WELLINGTON", -41.5, 175, 12},
    {4, 4, 156, "HONOLULU", 21, -157, -10},
    {4, 5, 157, "PõHJAPOOLUS"_cp437, 90, 0, 0},
    {4, 6, 158, "LõUNAPOOLUS"_cp437, -90, 0, 0},
}};

// One entry of the region bar: where its item stands in the bar, the item's code, and the column
// at which its window of cities opens.
struct Region {
  std::string_view name;
  int bar_column;
  std::int32_t code;
  int window_column;
};
// The order is fixed by City::region: a city with region 3 is listed under AMEERIKA.
constexpr std::array<Region, 5> kRegions = {{
    {"EUROOPA", 5, 91, 8},
    {"AASIA", 17, 92, 19},
    {"AAFRIKA", 27, 93, 29},
    {"AMEERIKA", 39, 94, 41},
    {"MUU MAAILM", 53, 95, 56},
}};

constexpr std::string_view kCityFrame = "╦╚╦╝═║"_cp437;
constexpr platform::MenuColours kCityColours{0x33, 0x3F, 0x3F, 0x0B, 0x3F, 0x70, 0x00, 0x00};

}  // namespace

std::span<const City> cities() { return kCities; }

// Scans the table in order; a code that belongs to no city, such as a region's 91, gives nullptr.
const City* find_city(std::int32_t c) {
  for (const City& city : kCities)
    if (city.code == c) return &city;
  return nullptr;
}

void build_city_menu(Program& p) {
  platform::Menu& m = p.city_menu;
  using platform::Orientation;
  m.open_window(5, 3, 1, Orientation::horizontal, kCityFrame, kCityColours, "");
  m.set_width(70);
  m.set_style(false, true, false);
  for (std::size_t r = 0; r < kRegions.size(); ++r) {
    const Region& region = kRegions[r];
    m.add_item(region.name, region.bar_column, 1, region.code, p.title_line);
    // Each region's window is opened right after its bar item and closed before the next item is
    // added, so the calls nest as the menu does.
    m.open_window(region.window_column, 6, 1, Orientation::vertical, kCityFrame, kCityColours, "");
    m.set_style(false, true, false);
    for (const City& city : kCities)
      if (city.region == static_cast<int>(r)) m.add_item(city.name, city.row, 1, city.code, p.title_line);
    m.close_window();
  }
  m.reset();
}

void store_city(Program& p, const City& city) {
  astro::Observer& o = p.model.observer;
  // CP437 has one byte per character, so the cut at 14 cannot split a letter. RIO DE JANEIRO fits
  // exactly.
  o.place_name = std::string(city.name.substr(0, 14));
  o.lat_decimal = city.lat_deg;
  o.lon_decimal = city.lon_deg;
  o.zone = city.zone;
  // Degrees and minutes are derived from the decimals just stored, so that both forms describe the
  // same place. The recompute waits until all the observer's fields are set.
  const astro::Dms lat = astro::decimal_to_dms(o.lat_decimal);
  const astro::Dms lon = astro::decimal_to_dms(o.lon_decimal);
  o.lat_deg = lat.d;
  o.lat_min = lat.m;
  o.lon_deg = lon.d;
  o.lon_min = lon.m;
  p.model.recompute(true);
}

void choose_city(Program& p) {
  p.main_menu.erase_innermost();
  platform::Menu& m = p.city_menu;
  // Each visit starts at the first city of the table, whatever was picked before.
  m.select(kCities.front().code);
  m.redraw();
  const platform::MenuChoice choice = m.choose();
  m.erase_all(false);
  if (choice.cancelled()) {
    // The observer is left untouched on this path. The screen is cleared here as after a choice,
    // and main_loop then draws it in full because city_list lies within first_screen..last_screen.
    p.screen().clear();
    return;
  }
  if (const City* city = find_city(choice.code)) store_city(p, *city);
  p.screen().clear();
}

}  // namespace velmo::shell
