/*
 * Puts a year's chart into words: a title line, the legend's lines, then the Sun's times and a
 * line for each body shown, all for a single day. To get that day it computes the table of the
 * whole year and picks one row, so the times belong to that row and not to the model's current
 * date. The model is only read.
 */
#include "views/calendar/calendar_description.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "views/calendar/calendar_legend.h"
#include "views/calendar/year_table.h"
#include "views/skymap/map_description.h"

namespace velmo::views {
namespace {

constexpr std::array<const char*, 12> kMonths = {"jaanuar",   "veebruar", "märts",    "aprill",
                                                 "mai",       "juuni",    "juuli",    "august",
                                                 "september", "oktoober", "november", "detsember"};
constexpr std::array<const char*, 6> kBodies = {"Siirius", "Merkuur", "Veenus", "Marss", "Jupiter", "Saturn"};

std::string clock_text(const YearTableRow& row, double chart_time_deg, const CsvClock& clock) {
  const model::Moment m = chart_moment(row.year, row.month, row.day, chart_time_deg, clock);
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d", m.hour, m.minute);
  return text;
}

}  // namespace

std::vector<std::string> describe_calendar(const model::Model& model, int year, int month, int day) {
  ObserverTexts place = observer_texts(model.observer, model.sky);
  place.date.clear();
  place.ephemeris = model::ephemeris_name(model.ephemeris->kind());
  std::vector<std::string> lines{"MURSELOKANTIV " + std::to_string(year) + ", " + observer_line(place)};
  const std::vector<std::string> legend = describe_calendar_legend(model);
  lines.insert(lines.end(), legend.begin(), legend.end());

  // A 29 February asked of a year not divisible by 4 is pulled back: for 1993 (1993 % 4 = 1) it
  // finds the row of 28 February.
  const std::vector<YearTableRow> rows = compute_year_table(*model.ephemeris, model.observer, year);
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const YearTableRow& r) {
    return r.month == month && r.day == std::min(day, month == 2 && year % 4 != 0 ? 28 : day);
  });
  if (row == rows.end()) return lines;
  const CsvClock clock = chart_clock(model.observer);
  const std::string date = std::to_string(row->day) + ". " + kMonths[static_cast<std::size_t>(row->month - 1)];
  // As the chart shows them: no time where the Sun does not cross that altitude (the
  // chart's pinned values, both of a pair at 180, a morning at 360, an evening at 0).
  const SunDay& sun = row->sun;
  // The edge test is exact, so it relies on the pinned values being stored unrounded: a sunrise of
  // 360.0 gives "puudub" even when the pair is not at 180.
  const auto sun_time = [&](const char* what, double t, double edge, bool crossed) {
    return std::string(what) + " " + (crossed && t != edge ? clock_text(*row, t, clock) : "puudub");
  };
  // Both must be 180 to mean no crossing; a single time of 180 is an ordinary one at the chart's
  // middle.
  const bool horizon = !(sun.sunrise == 180.0 && sun.sunset == 180.0);
  const bool dark = !(sun.dark_end == 180.0 && sun.dark_start == 180.0);
  std::string sun_line = date + ": " + sun_time("päikesetõus", sun.sunrise, 360.0, horizon);
  sun_line += ", " + sun_time("päikeseloojang", sun.sunset, 0.0, horizon);
  sun_line += ", " + sun_time("öö algus", sun.dark_start, 0.0, dark);
  sun_line += ", " + sun_time("öö lõpp", sun.dark_end, 360.0, dark);
  if (!row->at_pole) sun_line += ", öö keskpaik " + clock_text(*row, sun.solar_midnight, clock);
  lines.push_back(sun_line);
  for (int b = 0; b < kCalendarBodyCount; ++b) {
    if (b == 0 ? model.options.star_limit == 0 : !model.options.show_planets) continue;
    const BodyDay& body = row->bodies[static_cast<std::size_t>(b)];
    // The distance is taken round the circle, so that times on either side of the wrap count as
    // equal: 359.9999999 and 0 are 0.0000001 apart, under the limit, and the body is reported as
    // neither rising nor setting.
    const double d = std::fabs(body.rise - body.set);
    const bool rises_and_sets = body.ordinary && std::min(d, 360.0 - d) >= 1e-6;
    lines.push_back(std::string(kBodies[static_cast<std::size_t>(b)]) + ": " +
                    (rises_and_sets ? "tõus " + clock_text(*row, body.rise, clock) + ", loojang " +
                                          clock_text(*row, body.set, clock)
                                    : "ei tõuse ega looju"));
  }
  return lines;
}

}  // namespace velmo::views
