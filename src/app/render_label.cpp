#include "app/render_label.h"

#include <cstdio>
#include <cstdlib>

#include "astro/status_texts.h"
#include "platform/cp437.h"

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

std::string offset_text(int minutes) {
  const int m = std::abs(minutes);
  char text[48];
  std::snprintf(text, sizeof text, "%c%02d:%02d", minutes < 0 ? '-' : '+', m / 60, m % 60);
  return text;
}

std::string angle_text(int deg, int min, bool negative) {
  char text[48];
  std::snprintf(text, sizeof text, "%c%d:%02d", negative ? '-' : '+', std::abs(deg), std::abs(min));
  return text;
}

// Runs of spaces as one: the screens align their fields with them.
std::string single_spaced(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

RenderLabel render_label(const shell::Program& p, const RenderJob& job) {
  const astro::Observer& o = p.model.observer;
  const astro::Sky& sky = p.model.sky;
  RenderLabel l;
  l.place = platform::cp437_to_utf8(o.place_name);
  l.latitude = angle_text(o.lat_deg, o.lat_min, o.lat_decimal < 0);
  l.longitude = angle_text(o.lon_deg, o.lon_min, o.lon_decimal < 0);
  l.zone = offset_text(o.zone * 60);
  l.zone_name = job.start.zone_name;
  l.software = std::string("velmoraati ") + VELMO_VERSION;
  char moment[32];
  std::snprintf(moment, sizeof moment, "%04d-%02d-%02dT%02d:%02d", o.year, o.month, o.day, o.hour, o.minute);
  l.moment = moment + l.zone;
  switch (job.view) {
    case RenderView::skymap:
      l.title = "VELMORAATI";
      l.method = kSkyMethod;
      break;
    case RenderView::calendar:
      l.title = "MURSELOKANTIV " + std::to_string(job.start.chart_year);
      l.moment = std::to_string(job.start.chart_year);
      l.method = kHorizonMethod;
      break;
    case RenderView::tables:
      l.title = "TABELID";
      l.method = kHorizonMethod;
      break;
  }
  l.date_text = single_spaced(platform::cp437_to_utf8(sky.date_line));
  if (job.view == RenderView::calendar) l.date_text = l.moment;
  // The place line ends with the zone in brackets: "58°23'pl  26°45'ip  (GMT+02)".
  const std::string place_line = platform::cp437_to_utf8(sky.place_line);
  const std::size_t bracket = place_line.rfind('(');
  l.coordinates_text = single_spaced(place_line.substr(0, bracket));
  l.zone_text = bracket == std::string::npos ? std::string() : place_line.substr(bracket + 1);
  if (!l.zone_text.empty() && l.zone_text.back() == ')') l.zone_text.pop_back();
  if (!l.zone_name.empty()) l.zone_text += " (" + l.zone_name + ")";
  return l;
}

std::string csv_comment(const RenderLabel& l) {
  std::string zone = l.zone;
  if (!l.zone_name.empty())
    zone += " for the chart; the times in the clock time of " + l.zone_name + " at each instant, summer time included";
  const std::pair<const char*, std::string> fields[] = {
      {"title", l.title},
      {"place", l.place},
      {"latitude", l.latitude},
      {"longitude", l.longitude},
      {"zone", zone},
      {"method", l.method},
      {"rows", "one a night of the chart, dated its evening; the times are local date-times with their offset"},
      {"software", l.software},
  };
  std::string out;
  for (const auto& [key, value] : fields) out += std::string("# ") + key + ": " + value + "\n";
  return out;
}

std::string text_first_line(const RenderLabel& l) {
  std::string line;
  for (const std::string* part : {&l.place, &l.coordinates_text, &l.date_text, &l.zone_text})
    if (!part->empty()) line += (line.empty() ? "" : ", ") + *part;
  return line;
}

std::vector<platform::PngText> png_texts(const RenderLabel& l) {
  return {
      {"Title", l.title},
      {"Description", text_first_line(l)},
      {"Software", l.software},
      {"Comment", l.method},
  };
}

}  // namespace velmo::app
