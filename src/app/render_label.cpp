/*
 * Collects what an output says of itself into one RenderLabel, then words it in three ways:
 * comment lines for the CSV, a single line for the text and chunks for the PNG. render_label reads
 * the observer, sky and ephemeris from the program's model but the zone name and chart year from
 * the job, so the model must already be set up for that same job. The three writers use the label
 * alone.
 */
#include "app/render_label.h"

#include <cstdio>
#include <cstdlib>

#include "astro/status_texts.h"
#include "platform/cp437.h"
#include "views/skymap/map_description.h"

#ifndef VELMO_VERSION
#define VELMO_VERSION "0"
#endif

namespace velmo::app {
namespace {

constexpr const char* kHorizonMethod =
    "rising and setting of the Sun's centre and of each body at the horizon, without refraction; "
    "astronomical night with the Sun 18 degrees below the horizon";
constexpr const char* kSkyMethod =
    "the Sun and the planets from fixed orbital elements, the stars from the built-in catalogue, "
    "the Moon's phase from its mean month";
constexpr const char* kModernHorizonMethod =
    "libnova's ephemeris; rising and setting of the Sun's upper limb with refraction (-0°50'), of the "
    "planets and stars at -0°34' and of the Moon's upper limb with its parallax; twilights with the Sun's "
    "centre at -6, -12 and -18 degrees (civil, nautical, astronomical night)";
constexpr const char* kModernSkyMethod =
    "libnova's ephemeris: the Sun and the planets from VSOP87, the Moon's phase from ELP 2000-82B, "
    "apparent places of date with precession, nutation and aberration, the catalogue's stars precessed "
    "from 1975 to the date";

// The sign is taken from the whole value and the digits from its magnitude: -210 gives m = 210, so
// 3 hours and 30 minutes, "-03:30".
std::string offset_text(int minutes) {
  const int m = std::abs(minutes);
  char text[48];
  std::snprintf(text, sizeof text, "%c%02d:%02d", minutes < 0 ? '-' : '+', m / 60, m % 60);
  return text;
}

// The sign comes separately because whole degrees cannot carry it near zero: 30 minutes south of
// the equator has 0 degrees and must still read "-0:30".
std::string angle_text(int deg, int min, bool negative) {
  char text[48];
  std::snprintf(text, sizeof text, "%c%d:%02d", negative ? '-' : '+', std::abs(deg), std::abs(min));
  return text;
}

}  // namespace

RenderLabel render_label(const shell::Program& p, const RenderJob& job) {
  const astro::Observer& o = p.model.observer;
  const astro::Sky& sky = p.model.sky;
  RenderLabel l;
  l.place = platform::cp437_to_utf8(o.place_name);
  l.latitude = angle_text(o.lat_deg, o.lat_min, o.lat_decimal < 0);
  l.longitude = angle_text(o.lon_deg, o.lon_min, o.lon_decimal < 0);
  // The observer's zone is in whole hours and offset_text takes minutes. This must come before the
  // moment below, which ends with this text.
  l.zone = offset_text(o.zone * 60);
  l.zone_name = job.start.zone_name;
  l.software = std::string("velmoraati ") + VELMO_VERSION;
  char moment[32];
  std::snprintf(moment, sizeof moment, "%04d-%02d-%02dT%02d:%02d", o.year, o.month, o.day, o.hour, o.minute);
  l.moment = moment + l.zone;
  const bool modern = p.model.ephemeris->kind() == model::EphemerisKind::modern;
  l.ephemeris = std::string(model::ephemeris_name(p.model.ephemeris->kind()));
  const char* horizon = modern ? kModernHorizonMethod : kHorizonMethod;
  switch (job.view) {
    case RenderView::skymap:
      l.title = "VELMORAATI";
      l.method = modern ? kModernSkyMethod : kSkyMethod;
      break;
    case RenderView::calendar:
      l.title = "MURSELOKANTIV " + std::to_string(job.start.chart_year);
      // A chart covers a year, so the year replaces the moment built above. The calendar's
      // date_text is copied from this field further down and relies on it.
      l.moment = std::to_string(job.start.chart_year);
      l.method = horizon;
      break;
    case RenderView::tables:
      l.title = "TABELID";
      l.method = horizon;
      break;
  }
  const views::ObserverTexts shown = views::observer_texts(o, sky);
  l.date_text = job.view == RenderView::calendar ? l.moment : shown.date;
  l.coordinates_text = shown.coordinates;
  l.zone_text = shown.zone;
  // Gives, for example, "GMT+02 (Europe/Tallinn)"; a zone typed as a number has no name and stays
  // bare.
  if (!l.zone_name.empty()) l.zone_text += " (" + l.zone_name + ")";
  return l;
}

std::string csv_comment(const RenderLabel& l) {
  std::string zone = l.zone;
  // With a named zone the chart's single offset need not fit every time in the rows, so the line
  // explains both. Without a name the offset stands alone.
  if (!l.zone_name.empty())
    zone += " for the chart; the times in the clock time of " + l.zone_name + " at each instant, summer time included";
  // The lines come out in the order of this array. A field with an empty value still gets its
  // line, as the place does for typed coordinates.
  const std::pair<const char*, std::string> fields[] = {
      {"title", l.title},
      {"place", l.place},
      {"latitude", l.latitude},
      {"longitude", l.longitude},
      {"zone", zone},
      {"ephemeris", l.ephemeris},
      {"method", l.method},
      {"rows", "one a night of the chart, dated its evening; the times are local date-times with their offset"},
      {"software", l.software},
  };
  std::string out;
  for (const auto& [key, value] : fields) out += std::string("# ") + key + ": " + value + "\n";
  return out;
}

std::string text_first_line(const RenderLabel& l) {
  return views::observer_line({l.place, l.date_text, l.coordinates_text, l.zone_text, l.ephemeris});
}

std::vector<platform::PngText> png_texts(const RenderLabel& l) {
  return {
      {"Title", l.title},
      {"Description", text_first_line(l)},
      {"Software", l.software},
      {"Comment", "ephemeris " + l.ephemeris + ": " + l.method},
  };
}

}  // namespace velmo::app
