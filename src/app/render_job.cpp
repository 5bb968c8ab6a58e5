/*
 * Turns the parsed arguments of a render command into a RenderJob, or into the message that
 * refuses them. The checks run in a fixed order: options that do not belong to the view, then each
 * value by itself, then the outputs against one another, and at the end resolve_start, which
 * settles place, zone and moment from the StartRequest filled on the way. The first check that
 * fails throws a Failure, and check_render_arguments turns it into a failed Result. No output is
 * opened here; the disk is asked only whether an output path is a folder.
 */
#include "app/render_job.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "platform/cp437.h"
#include "shell/city_lookup.h"

namespace velmo::app {
namespace {

// Carries a finished message out of the nested helpers. It stays within this file:
// check_render_arguments catches it, so a helper called by another route would need a catch of its
// own.
struct Failure {
  std::string message;
};

// Without a default case, a compiler that warns of unhandled enumerators points here when a view
// is added. The empty string is reached only by a value outside the enumeration.
const char* view_name(RenderView v) {
  switch (v) {
    case RenderView::skymap:
      return "skymap";
    case RenderView::calendar:
      return "calendar";
    case RenderView::tables:
      return "tables";
  }
  return "";
}

// Unwraps a checked option value or throws its refusal. The typed text is passed along so that the
// message can quote what the user wrote, not the parsed value.
template <class T>
T checked(const char* option, const std::string& typed, const OptionValue<T>& c) {
  if (!c) throw Failure{refused(option, typed, c.error())};
  return *c;
}

// Refuses an option given to a view outside the list. For --csv with skymap the message ends
// "(only of calendar)"; two views are joined as "skymap and calendar".
void only_for(const RenderArguments& a, bool given, const char* option, std::initializer_list<RenderView> views) {
  if (!given) return;
  for (RenderView v : views)
    if (v == a.view) return;
  std::string names;
  for (RenderView v : views) names += std::string(names.empty() ? "" : " and ") + view_name(v);
  throw Failure{std::string(option) + " is not an option of render " + view_name(a.view) + " (only of " + names + ")"};
}

std::vector<std::string> split_list(const std::string& list) {
  std::vector<std::string> items;
  std::size_t start = 0;
  // The index runs one past the last character so that the end of the text closes an item as a
  // comma does. Empty items are kept: "a,,b" gives "a", "" and "b", and an empty list gives one
  // empty item, which add_switches then refuses as an unknown layer.
  for (std::size_t i = 0; i <= list.size(); ++i)
    if (i == list.size() || list[i] == ',') {
      items.push_back(list.substr(start, i - start));
      start = i + 1;
    }
  return items;
}

void add_switches(RenderJob& job, const char* option, const std::string& list, bool shown) {
  for (const std::string& name : split_list(list)) {
    const LayerName* found = nullptr;
    for (const LayerName& l : layer_names())
      if (name == l.name) found = &l;
    if (!found) {
      std::string known;
      for (const LayerName& l : layer_names()) known += std::string(known.empty() ? "" : ", ") + l.name;
      throw Failure{std::string(option) + ": unknown layer '" + platform::shown_in_message(name) +
                    "' (layers: " + known + ")"};
    }
    // Compares with the switches already in the job, those of the other option included, so a
    // contradiction is found whichever option is added first. A name repeated within one option
    // passes and is stored twice with the same value.
    for (const auto& [code, was_shown] : job.switches)
      if (code == found->code && was_shown != shown)
        throw Failure{std::string("layer ") + found->name + " is both in --show and in --hide"};
    job.switches.emplace_back(found->code, shown);
  }
}

// Whether a picture may be written under this name: no extension of another picture or
// document format, which a viewer would misread.
bool picture_name(const std::string& path) {
  static constexpr std::array<std::string_view, 30> kOtherFormats = {
      "jpg", "jpeg", "jpe",  "jfif", "gif", "bmp", "dib", "tif", "tiff", "webp", "avif", "heic", "heif", "jxl", "jp2",
      "pdf", "svg",  "svgz", "eps",  "ps",  "ico", "pcx", "tga", "ppm",  "pgm",  "pbm",  "pnm",  "xpm",  "exr", "qoi"};
  const std::filesystem::path name = std::filesystem::path(path).filename();
  std::string extension = name.extension().string();
  // Covers a name without an extension, "-" for standard output among them, and a name ending in a
  // bare dot, whose extension is just ".".
  if (extension.size() < 2) return true;
  extension.erase(0, 1);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes of a UTF-8 name can be where char is signed.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::find(kOtherFormats.begin(), kOtherFormats.end(), extension) == kOtherFormats.end();
}

RenderJob check(const RenderArguments& a, const platform::ClockReading& now) {
  using V = RenderView;
  only_for(a, a.at.has_value(), "--at", {V::skymap, V::tables});
  only_for(a, a.year.has_value(), "--year", {V::calendar});
  only_for(a, a.text, "--text", {V::skymap});
  only_for(a, a.csv.has_value(), "--csv", {V::calendar});
  only_for(a, a.graphics.has_value(), "--graphics", {V::skymap, V::calendar});
  only_for(a, a.paper, "--paper", {V::skymap, V::calendar});
  only_for(a, a.scale.has_value(), "--scale", {V::skymap, V::calendar});
  only_for(a, a.stars.has_value(), "--stars", {V::skymap, V::calendar});
  only_for(a, a.show.has_value(), "--show", {V::skymap, V::calendar});
  only_for(a, a.hide.has_value(), "--hide", {V::skymap, V::calendar});

  RenderJob job;
  job.view = a.view;
  StartRequest start;
  platform::ClockReading clock = now;
  if (a.at) {
    clock = checked("--at", *a.at, check_moment(*a.at));
    // The text is kept beside the parsed clock because resolve_start may still refuse the moment,
    // once it is moved to the place's zone, and then quotes it.
    start.clock_typed = *a.at;
  }
  if (a.year) start.chart_year = checked("--year", *a.year, check_year(*a.year));
  start.chart = a.view == V::calendar;
  // A file made without a moment of its own, or a year chart, does not depend on the day it is made.
  start.standard_start_zone = start.chart || !a.at;

  if (a.city && (a.lat || a.lon)) throw Failure{"--city and --lat/--lon name the place twice: give one of them"};
  // Past this line latitude and longitude are both given or both absent, so the two separate
  // assignments below cannot leave half a place.
  if (a.lat.has_value() != a.lon.has_value()) throw Failure{"--lat and --lon go together"};
  if (a.city) {
    if (a.city->empty()) throw Failure{"--city needs a name from the city list (velmoraati cities lists them)"};
    start.city = shell::find_city_by_name(*a.city);
    if (!start.city) throw Failure{unknown_city(*a.city)};
  }
  if (a.lat) start.lat = checked("--lat", *a.lat, check_latitude(*a.lat));
  if (a.lon) start.lon = checked("--lon", *a.lon, check_longitude(*a.lon));
  if (a.zone) {
    start.zone = checked("--zone", *a.zone, check_zone(*a.zone));
    start.zone_typed = *a.zone;
  }
  if (a.stars) {
    // The text is compared exactly, so "3.50" is refused. Without the option star_limit stays
    // empty, and set_up leaves the start-up limit alone.
    if (*a.stars == "3.5")
      job.star_limit = 4;
    else if (*a.stars == "1.5")
      job.star_limit = 2;
    else if (*a.stars == "none")
      job.star_limit = 0;
    else
      throw Failure{"--stars " + platform::shown_in_message(*a.stars) + ": give 3.5, 1.5 or none"};
  }
  if (a.show) add_switches(job, "--show", *a.show, true);
  if (a.hide) add_switches(job, "--hide", *a.hide, false);

  if (a.graphics) {
    const std::optional<platform::GraphicsMode> mode = platform::parse_graphics_mode(*a.graphics);
    // A mode that parses as none is refused too, as a picture needs a graphics mode to be drawn
    // in.
    if (!mode || *mode == platform::GraphicsMode::none)
      throw Failure{"--graphics " + platform::shown_in_message(*a.graphics) + ": give vga, ega or herc"};
    job.graphics = *mode;
  }
  if (a.ephemeris) {
    const platform::Result<model::EphemerisKind> e = check_ephemeris(*a.ephemeris);
    if (!e) throw Failure{e.error()};
    job.ephemeris = *e;
  }
  job.paper = a.paper;
  job.text = a.text;
  if (a.scale) {
    const std::string& n = *a.scale;
    // Leading zeros are skipped: "08" has its first other digit at index 1, leaving one character,
    // and gives 8. "00" has no such digit and "10" leaves two characters, so both are refused. The
    // test for digits alone comes first, which lets the later ones index the text.
    const std::size_t digits = n.find_first_not_of('0');
    const bool whole = !n.empty() && n.find_first_not_of("0123456789") == std::string::npos;
    if (!whole || digits == std::string::npos || n.size() - digits > 1 || n[digits] > '8')
      throw Failure{"--scale " + platform::shown_in_message(n) + ": give a whole number from 1 to 8"};
    job.scale = n[digits] - '0';
  }
  job.output = a.output;
  job.csv = a.csv;
  if (a.output && a.output->empty()) throw Failure{"-o needs a file name"};
  if (a.csv && a.csv->empty()) throw Failure{"--csv needs a file name, or - for standard output"};
  for (const std::optional<std::string>& path : {a.output, a.csv}) {
    // With the error code the query does not throw, and a path that does not exist yet counts as
    // no folder and passes.
    std::error_code ec;
    if (path && *path != "-" && std::filesystem::is_directory(*path, ec))
      throw Failure{"cannot write " + *path + ": it is a folder"};
  }
  if (a.output && a.csv && *a.output == "-" && *a.csv == "-")
    throw Failure{"-o - and --csv - both write to standard output: give one of them a file"};
  if (a.output && a.csv && *a.output == *a.csv) throw Failure{"-o and --csv name the same file: " + *a.output};
  if (a.output && *a.output == "-" && a.text)
    throw Failure{"-o - and --text both write to standard output: give -o a file"};
  // The tables view is left out because its output is text, for which picture extensions mean
  // nothing.
  if (a.output && a.view != V::tables && !picture_name(*a.output))
    throw Failure{"-o " + platform::shown_in_message(*a.output) +
                  ": render writes PNG pictures only; name the file .png (or give '-' for standard output)"};
  if (a.view == V::skymap && !a.output && !a.text) throw Failure{"render skymap needs -o FILE.png or --text"};
  if (a.view == V::calendar && !a.output && !a.csv) throw Failure{"render calendar needs -o FILE.png or --csv FILE"};

  // The clock is the --at reading if one was typed, otherwise the caller's now.
  const platform::Result<ResolvedStart> resolved = resolve_start(start, clock);
  if (!resolved) throw Failure{resolved.error()};
  job.start = *resolved;
  return job;
}

}  // namespace

// Built on the first call and kept until the program ends, so add_switches can hold pointers into
// it. The codes must be ones that shell::switch_for_code knows, since set_up hands them on
// unchanged.
const std::vector<LayerName>& layer_names() {
  static const std::vector<LayerName> names = {
      {"planets", 15},   {"milky-way", 16},    {"other-bodies", 17},   {"body-names", 18}, {"constellation-names", 19},
      {"sky-lines", 20}, {"stars-by-day", 21}, {"planets-by-day", 22},
  };
  return names;
}

bool writes_picture_to_standard_output(const RenderJob& job) {
  return job.view != RenderView::tables && job.output && *job.output == "-";
}

// City names are stored in code page 437 and are converted before they join the UTF-8 message.
// With no near name the message goes straight to the hint about the city list.
std::string unknown_city(const std::string& typed) {
  std::string names;
  for (const shell::City* c : shell::closest_cities(typed))
    names += (names.empty() ? "" : ", ") + platform::cp437_to_utf8(c->name);
  return "--city " + platform::shown_in_message(typed) + ": no such place in the city list" +
         (names.empty() ? "" : "; the nearest names: " + names) + " ('velmoraati cities' lists them all)";
}

platform::Result<RenderJob> check_render_arguments(const RenderArguments& arguments,
                                                   const platform::ClockReading& now) {
  try {
    return check(arguments, now);
  } catch (const Failure& f) {
    return platform::fail(f.message);
  }
}

}  // namespace velmo::app
