/*
 * Builds the city table as one string, a row per city, with the columns aligned by characters
 * rather than bytes.
 */
#include "app/cities_command.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "astro/angles.h"
#include "platform/cp437.h"
#include "shell/city_list.h"

namespace velmo::app {
namespace {

constexpr std::array<const char*, 5> kRegions = {"EUROOPA", "AASIA", "AAFRIKA", "AMEERIKA", "MUU MAAILM"};

// "+58:22", "-071:00": the degrees and minutes the city list stores.
std::string angle(double decimal, int degree_digits) {
  const astro::Dms a = astro::decimal_to_dms(decimal);
  char text[48];
  // The sign comes from the decimal value, because 0 degrees cannot carry one: half a degree south
  // still has to print a minus.
  std::snprintf(text, sizeof text, "%c%0*d:%02d", decimal < 0 ? '-' : '+', degree_digits, std::abs(a.d), std::abs(a.m));
  return text;
}

// Pads a UTF-8 text to a width in characters.
std::string padded(const std::string& utf8, std::size_t width) {
  std::size_t chars = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte letter
  // counts once.
  for (unsigned char c : utf8) chars += (c & 0xC0) != 0x80;
  // A text that fills its column still gets one space, which keeps it apart from the next field.
  return utf8 + std::string(chars < width ? width - chars : 1, ' ');
}

}  // namespace

std::string city_list_text() {
  std::string out = padded("NAME", 16) + padded("REGION", 12) + "LATITUDE  LONGITUDE  ZONE\n";
  for (const shell::City& c : shell::cities()) {
    char zone[8];
    std::snprintf(zone, sizeof zone, "%+d", c.zone);
    out += padded(platform::cp437_to_utf8(c.name), 16) + padded(kRegions[static_cast<std::size_t>(c.region)], 12) +
           padded(angle(c.lat_deg, 2), 10) + padded(angle(c.lon_deg, 3), 11) + zone + "\n";
  }
  return out;
}

}  // namespace velmo::app
