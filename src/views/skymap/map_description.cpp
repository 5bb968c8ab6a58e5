/*
 * Puts a drawn sky map into Estonian sentences and the observer's data into short texts. The map's
 * layers collect DrawnItem records while drawing, and describe_sky_map turns them into lines: the
 * Sun's altitude, the Moon's phase, named objects from bright to faint, then constellations.
 * Screen texts arrive in code page 437 and are converted to UTF-8 on the way, while the words
 * written here are UTF-8 already.
 */
#include "views/skymap/map_description.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/catalogue.h"
#include "astro/text_helpers.h"
#include "platform/cp437.h"

namespace velmo::views {
namespace {

struct Named {
  int object;
  const char* name;  // UTF-8
  double magnitude;  // visual; a planet's typical brightness
};

// Every object of the map that has a name, with its brightness for the order of the lines.
constexpr std::array<Named, 30> kNamed = {{
    {1, "Sirius", -1.46},
    {2, "Canopus", -0.74},
    {3, "alfa Centauri", -0.27},
    {4, "Vega", 0.03},
    {5, "Arcturus", -0.05},
    {6, "Capella", 0.08},
    {7, "Rigel", 0.13},
    {8, "Procyon", 0.34},
    {9, "Achernar", 0.46},
    {11, "Altair", 0.77},
    {12, "Betelgeuse", 0.50},
    {13, "Aldebaran", 0.85},
    {15, "Spica", 0.97},
    {16, "Antares", 1.09},
    {17, "Pollux", 1.14},
    {18, "Fomalhaut", 1.16},
    {19, "Deneb", 1.25},
    {21, "Regulus", 1.35},
    {25, "Castor", 1.58},
    {26, "Põhjanael", 1.98},
    {27, "Gemma", 2.23},
    {174, "Plejaadid", 1.6},
    {175, "Suur Magalhãesi pilv", 0.9},
    {176, "Väike Magalhãesi pilv", 2.7},
    {177, "Andromeeda udukogu", 3.4},
    {201, "Merkuur", 0.0},
    {202, "Veenus", -4.2},
    {203, "Marss", 0.7},
    {204, "Jupiter", -2.2},
    {205, "Saturn", 0.7},
}};

// Returns null for an object without a name, which is how describe_sky_map leaves it out. The
// pointer leads into the constant table, so it stays valid.
const Named* named(int object) {
  for (const Named& n : kNamed)
    if (n.object == object) return &n;
  return nullptr;
}

// "SUUR VANKER" as "Suur vanker": read aloud as words, not spelt letter by letter.
std::string sentence_case(std::string_view cp437_upper) {
  std::string out;
  for (std::size_t i = 0; i < cp437_upper.size(); ++i) {
    // The accented letters lie above 0x7F and would be negative in a signed char, so the
    // comparisons below need the unsigned value.
    auto c = static_cast<unsigned char>(cp437_upper[i]);
    // The first character keeps its capital. Lowering has to happen before the conversion, while
    // each letter is still a single byte.
    if (i > 0) {
      if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
      if (c == 0x8E) c = 0x84;  // Ä
      if (c == 0x99) c = 0x94;  // Ö
      if (c == 0x9A) c = 0x81;  // Ü
    }
    out += static_cast<char>(c);
  }
  return platform::cp437_to_utf8(out);
}

std::string where(const DrawnItem& item) {
  return ": kõrgus " + astro::int_to_text(astro::round_to_int(item.altitude)) + "°, " + compass_word(item.azimuth);
}

}  // namespace

// Splits the lines prepared for the screen into separate fields. The ephemeris field is not filled
// here, and observer_line omits it while it is empty.
ObserverTexts observer_texts(const astro::Observer& o, const astro::Sky& sky) {
  // Runs of spaces as one: the screens align their fields with them.
  const auto single_spaced = [](const std::string& s) {
    std::string out;
    for (char c : s)
      if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  };
  ObserverTexts t;
  t.place = platform::cp437_to_utf8(o.place_name);
  t.date = single_spaced(platform::cp437_to_utf8(sky.date_line));
  // The place line ends with the zone in brackets: "58°23'pl  26°45'ip  (GMT+02)".
  const std::string place_line = platform::cp437_to_utf8(sky.place_line);
  const std::size_t bracket = place_line.rfind('(');
  // Without a bracket rfind gives npos, so substr takes the whole line as coordinates and the zone
  // stays empty.
  t.coordinates = single_spaced(place_line.substr(0, bracket));
  t.zone = bracket == std::string::npos ? std::string() : place_line.substr(bracket + 1);
  if (!t.zone.empty() && t.zone.back() == ')') t.zone.pop_back();
  return t;
}

std::string observer_line(const ObserverTexts& t) {
  std::string line;
  // A comma is added only when something already stands in the line, so empty fields leave no
  // doubled or leading separators.
  for (const std::string* part : {&t.place, &t.coordinates, &t.date, &t.zone})
    if (!part->empty()) line += (line.empty() ? "" : ", ") + *part;
  if (!t.ephemeris.empty()) line += ", efemeriid " + t.ephemeris;
  return line;
}

std::string compass_word(double azimuth_deg) {
  static constexpr std::array<const char*, 8> kWords = {"põhi", "kirre", "ida", "kagu", "lõuna", "edel", "lääs", "loe"};
  const double a = astro::normalize_degrees(azimuth_deg);
  // Adding half a sector centres each word on its direction: 100 gives 122.5 / 45, index 2, "ida".
  // For 350 the quotient is 8.28, and the remainder by 8 brings index 8 back to "põhi".
  return kWords[static_cast<std::size_t>(std::floor((a + 22.5) / 45.0)) % 8];
}

// The age counts from full moon: at 0 the terminator x is 13 and the lit part is 1, at 7.4 x is 0
// and half is lit. At 22.2 x is 0 again, now with the other side lit.
std::string describe_moon_phase(double age) {
  constexpr double r = 13;  // the panel's radius
  // The panel's terminator, as draw_moon_phase_at_age puts it: from r to -r over each half.
  const double x = ((14.8 - std::fmod(age, 14.8)) / 14.8) * r * 2 - r;
  double lit = 0;  // the part of the disc that the panel fills
  // From 14 to 16 neither condition holds, so lit stays 0 and the phase is reported as new moon.
  if (age < 14) lit = (1 + x / r) / 2;
  if (age > 16) lit = (1 - x / r) / 2;
  const int percent = astro::round_to_int(lit * 100);
  if (percent == 0) return "Kuu faas: noorkuu, valgustatud 0%";
  if (percent == 100) return "Kuu faas: täiskuu, valgustatud 100%";
  // Ages from 14 to 16 have already returned with 0%, so this test only separates waning from
  // waxing.
  return std::string("Kuu faas: ") + (age < 14 ? "kahanev" : "kasvav") + ", valgustatud " +
         astro::int_to_text(percent) + "%";
}

std::vector<std::string> describe_sky_map(double sun_altitude_deg, double moon_age_days,
                                          const std::vector<DrawnItem>& drawn) {
  std::vector<std::string> lines;
  lines.push_back("Päikese kõrgus: " + astro::int_to_text(astro::round_to_int(sun_altitude_deg)) + "°");
  lines.push_back(describe_moon_phase(moon_age_days));

  // The pairs point into the name table and the caller's vector, both of which outlive this list;
  // nothing is copied for sorting.
  std::vector<std::pair<const Named*, const DrawnItem*>> objects;
  for (const DrawnItem& item : drawn)
    if (const Named* n = item.constellation == 0 ? named(item.object) : nullptr) objects.emplace_back(n, &item);
  // Smaller magnitudes are brighter and come first. The sort is stable, so Mars and Saturn, both
  // 0.7, keep the order in which they were drawn.
  std::stable_sort(objects.begin(), objects.end(),
                   [](const auto& a, const auto& b) { return a.first->magnitude < b.first->magnitude; });
  for (const auto& [n, item] : objects) lines.push_back(n->name + where(*item));

  // Constellations have no brightness to sort by and follow in drawing order.
  for (const DrawnItem& item : drawn)
    if (item.constellation > 0)
      lines.push_back(sentence_case(astro::constellation(item.constellation).name) + where(item));
  return lines;
}

}  // namespace velmo::views
