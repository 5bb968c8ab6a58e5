/*
 * Turns the argument list into a ParsedLine or a single error message. One CLI11 table, made by
 * build_command_line, serves both the parser and the option listing, so the two agree on names and
 * value forms. Parsing writes the typed strings into a Typed; the later steps ask CLI11 how often
 * an option was given and only then use its string. Interactive values are checked here, while
 * those of render are passed on as typed, apart from the view name and two differing --ephemeris
 * values.
 */
#include "app/cli.h"

#include <algorithm>
#include <array>

#include <CLI/CLI.hpp>

#include "app/option_values.h"
#include "app/render_job.h"
#include "platform/cp437.h"
#include "shell/city_lookup.h"

namespace velmo::app {
namespace {

constexpr const char* kDescription =
    "VELMORAATI ja MURSELOKANTIV: a planetarium and sky almanac with an Estonian interface.\n"
    "Without options it opens a window when a display is available, else runs in the terminal.\n";

constexpr const char* kExamples =
    "\nExamples:\n"
    "  velmoraati                                   the window, or the terminal\n"
    "  velmoraati --device terminal --now 1993-03-21T22:00\n"
    "  velmoraati --device headless --now 1993-03-21T22:00 --keys 'Enter png:map.png Esc Up Enter'\n"
    "                                               the sky map as a picture, then V\u00c4LJA\n"
    "  velmoraati --city Tallinn                    the sky now at Tallinn, in its zone\n"
    "  velmoraati cities                            the places --city takes\n"
    "  velmoraati render skymap --city Tartu --at 1993-03-21T22:00 -o map.png\n"
    "  velmoraati --ephemeris modern                the same screens with the numbers of the sky of today\n"
    "\nOutput files (snapshots, render -o and --csv): /dev/stdout, /dev/fd/N and /proc/self/fd/N are written\n"
    "as they stand (>> appends); a device or FIFO is written; a regular file is replaced whole, keeping its\n"
    "mode, or not at all; a file you may not write, or another user's link in a shared sticky folder, is\n"
    "refused; two outputs of one run are both written or neither.\n"
    "\nExit status: 0 done; 1 the device cannot start; 2 bad arguments, script or token, or bad render input;\n"
    "3 the script ran out before the program ended; 4 a snapshot or an output could not be written;\n"
    "141 standard output was a closed pipe (quietly); 129, 130, 143 ended by SIGHUP, SIGINT, SIGTERM.\n"
    "Script tokens, snapshots and exit statuses: man velmoraati. The render command: velmoraati render --help\n";

constexpr const char* kRenderSummary =
    "skymap|calendar|tables: a view drawn to a PNG or to text without the menus (render --help)";

constexpr const char* kRenderDescription =
    "velmoraati render VIEW [OPTIONS]: a view drawn without the menus, by the view's own code, so the\n"
    "pixels are those the view shows for the same moment, place and options.\n";

constexpr const char* kRenderViews =
    "\nViews:\n"
    "  skymap    the sky map (VELMORAATI) of a moment: a PNG (-o) or lines to read aloud (--text)\n"
    "  calendar  the year chart (MURSELOKANTIV): a PNG (-o) and the year's times as CSV (--csv)\n"
    "  tables    the two tables (TABELID) of a day, as UTF-8 text\n"
    "Values are checked as the dialogs check them; bad input ends with status 2 and writes nothing.\n"
    "Outputs follow the rule of velmoraati --help: written whole or not at all, both or neither;\n"
    "- and /dev/stdout are standard output, as it stands.\n";

constexpr const char* kRenderExamples =
    "\nLayers for --show and --hide: planets, milky-way, other-bodies, body-names, constellation-names,\n"
    "sky-lines, stars-by-day, planets-by-day (at start-up all are shown but constellation-names,\n"
    "stars-by-day and planets-by-day).\n"
    "\nExamples:\n"
    "  velmoraati render skymap --city Tartu --at 1993-03-21T22:00 -o map.png\n"
    "  velmoraati render skymap --lat -33:52 --lon 151:12 --zone 10 --show constellation-names -o sydney.png\n"
    "  velmoraati render skymap --city Tallinn --text            the sky now, in words\n"
    "  velmoraati render skymap --city 'New York' --at '1993-03-21 22:00' --text\n"
    "  velmoraati render calendar --year 1996 --city Tartu --paper --scale 2 -o 1996.png --csv 1996.csv\n"
    "  velmoraati render tables --city Tartu --at 1993-03-21T12:00\n"
    "  velmoraati render calendar --ephemeris modern --year 2027 --city Tartu --csv 2027.csv\n";

// These words are the check on VIEW and the choices listed for it. render_arguments compares
// against the same words and takes what is left as skymap, so a view added here needs a case there
// too.
constexpr std::array<const char*, 3> kViewNames = {"skymap", "calendar", "tables"};

// The strings CLI11 fills in. Options that exist both for the program and for render have a field
// for each, such as graphics and render_graphics, so that one cannot overwrite the other.
struct Typed {
  std::string device, now, graphics, keys, script, start_city, start_lat, start_lon, start_zone, ephemeris;
  std::string view, at, year, city, lat, lon, zone, stars, show, hide, output, csv, render_graphics, scale,
      render_ephemeris;
};

// Shared by the two --ephemeris options, so their help texts stay the same.
constexpr const char* kEphemerisHelp =
    "where the numbers come from: the classic model of the screens (the default), or a modern ephemeris "
    "(libnova: VSOP87, ELP 2000-82B, precession, nutation, rising and setting with refraction); the screens "
    "stay the same (e.g. --ephemeris modern)";

// --city, --lat, --lon and --zone, of render and of the interactive program alike.
void add_place_options(CLI::App& app, std::string& city, std::string& lat, std::string& lon, std::string& zone,
                       const std::string& city_default) {
  // city_default only lengthens the help text and sets no value. An option left out leaves its
  // string empty and its count at 0, and the count is what later steps go by.
  app.add_option("--city", city,
                 "a place of the city list (velmoraati cities), any case, accents optional (e.g. --city Tartu, "
                 "--city SOUL, --city 'new york')" +
                     city_default)
      ->type_name("NAME");
  app.add_option("--lat", lat,
                 "latitude, north positive: degrees and minutes, decimal degrees or a hemisphere letter "
                 "(e.g. --lat 58:23, --lat 58.38, --lat 33.87S); with --lon")
      ->type_name("DD:MM|DD.DD[N|S]");
  app.add_option("--lon", lon,
                 "longitude, east positive, in the same forms (e.g. --lon 26:45, --lon -74.0, --lon 71W); with --lat")
      ->type_name("DDD:MM|DDD.DD[E|W]");
  app.add_option("--zone", zone,
                 "time zone: whole hours east of Greenwich, or a name of the system's time-zone database, its "
                 "offset at the moment (e.g. --zone +3, --zone -5, --zone Europe/Tallinn); default the city's, "
                 "the one the coordinates dialog offers, or the start-up zone")
      ->type_name("[+|-]HH|NAME");
}

void add_render_options(CLI::App& render, Typed& t) {
  // VIEW has no dashes, so it is a positional argument and has neither short nor long names. The
  // empty validator description keeps CLI11 from adding its own list of words to the type name,
  // which appears in the help and is read again by command_line_options.
  render.add_option("view", t.view, "what to draw: skymap, calendar or tables")
      ->type_name("VIEW")
      ->required()
      ->check(CLI::IsMember(std::vector<std::string>(kViewNames.begin(), kViewNames.end())).description(""));
  render
      .add_option("--at", t.at,
                  "skymap, tables: the place's date and clock time, or an instant with Z or an offset; "
                  "default the sky now (e.g. --at 1993-03-21T22:00, --at '1993-03-21 22:00', --at 1993-03-21, "
                  "--at 1993-03-21T20:00Z)")
      ->type_name("YYYY-MM-DDTHH:MM[Z|+HH:MM]");
  render.add_option("--year", t.year, "calendar: the year drawn, 1900-2099, default this year (e.g. --year 1996)")
      ->type_name("YYYY");
  add_place_options(render, t.city, t.lat, t.lon, t.zone,
                    "; default the start-up place TARTU 58:23 26:45 in its standard zone +2");
  // The words in the type name are only shown, not enforced: the value goes into RenderArguments
  // as typed.
  render
      .add_option("--stars", t.stars,
                  "skymap, calendar: stars shown, to magnitude 3.5, to 1.5, or none (e.g. --stars 1.5)")
      ->type_name("3.5|1.5|none");
  render
      .add_option("--show", t.show,
                  "skymap, calendar: layers to show, comma-separated (e.g. --show constellation-names,stars-by-day)")
      ->type_name("LIST");
  render
      .add_option("--hide", t.hide,
                  "skymap, calendar: layers to hide, comma-separated (e.g. --hide milky-way,sky-lines)")
      ->type_name("LIST");
  render
      .add_option("--graphics", t.render_graphics,
                  "skymap, calendar: the adapter drawn for, default vga 640x480; ega 640x350, herc 720x348 "
                  "monochrome (e.g. --graphics ega)")
      ->type_name("vga|ega|herc");
  render
      .add_option("-o,--output", t.output,
                  "skymap, calendar: the PNG to write; tables: a text file instead of standard output; "
                  "'-' for standard output (e.g. -o map.png)")
      ->type_name("FILE");
  // Has its own field so that parse_command_line can compare it with an --ephemeris typed before
  // render.
  render.add_option("--ephemeris", t.render_ephemeris, kEphemerisHelp)->type_name("classic|modern");
  // No variable is bound to this flag or to --text; render_arguments reads them through their
  // counts.
  render.add_flag("--paper")->description("skymap, calendar: a print palette, white paper and dark ink (e.g. --paper)");
  render.add_option("--scale", t.scale, "skymap, calendar: enlarge the picture N times, 1-8 (e.g. --scale 2)")
      ->type_name("N");
  render
      .add_option("--csv", t.csv,
                  "calendar: the times of every day of the chart as CSV, '-' for standard output "
                  "(e.g. --csv 1996.csv)")
      ->type_name("FILE");
  render.add_flag("--text")->description(
      "skymap: what the map shows as lines for a screen reader, to standard output (e.g. --text)");
}

// Keeps "not typed" apart from "typed with an empty value": the first gives nullopt, the second an
// empty string. The name must be one registered on app, since CLI11 throws for a name it does not
// know.
std::optional<std::string> given(const CLI::App& app, const std::string& name, const std::string& value) {
  if (app.count(name) == 0) return std::nullopt;
  return value;
}

RenderArguments render_arguments(const CLI::App& r, const Typed& t) {
  RenderArguments a;
  // The last branch stands for skymap alone, because the check on VIEW has already refused words
  // outside kViewNames.
  a.view = t.view == "calendar" ? RenderView::calendar : t.view == "tables" ? RenderView::tables : RenderView::skymap;
  a.at = given(r, "--at", t.at);
  a.year = given(r, "--year", t.year);
  a.city = given(r, "--city", t.city);
  a.lat = given(r, "--lat", t.lat);
  a.lon = given(r, "--lon", t.lon);
  a.zone = given(r, "--zone", t.zone);
  a.stars = given(r, "--stars", t.stars);
  a.show = given(r, "--show", t.show);
  a.hide = given(r, "--hide", t.hide);
  // Counts -o as well, since both spellings are names of one option.
  a.output = given(r, "--output", t.output);
  a.csv = given(r, "--csv", t.csv);
  a.graphics = given(r, "--graphics", t.render_graphics);
  a.ephemeris = given(r, "--ephemeris", t.render_ephemeris);
  a.paper = r.count("--paper") > 0;
  a.text = r.count("--text") > 0;
  a.scale = given(r, "--scale", t.scale);
  return a;
}

// Options refused both before a subcommand and after render's view. --graphics is listed although
// render has its own, so "--graphics ega render skymap" is refused while "render skymap --graphics
// ega" never gets here. --ephemeris is missing on purpose of the rules below, which let it stand
// before render.
constexpr std::array<const char*, 6> kProgramOptions = {"--device", "--now",    "--graphics",
                                                        "--keys",   "--script", "--version"};

// The arguments left over, in the order given (CLI11's own message lists them backwards).
std::string unexpected(const std::vector<std::string>& left) {
  // The first argument that names a program option decides the message, so "render skymap --keys
  // Enter" is answered about --keys and its value is not mentioned. The test with "=" also catches
  // --keys=Enter, which arrives as one argument.
  for (const std::string& arg : left)
    for (const char* option : kProgramOptions)
      if (arg == option || arg.rfind(std::string(option) + "=", 0) == 0)
        return std::string(option) +
               " is not an option of render; it goes before 'render', for the interactive program";
  std::string listed;
  for (const std::string& arg : left) listed += " " + platform::shown_in_message(arg);
  return (left.size() > 1 ? "unexpected arguments:" : "unexpected argument:") + listed;
}

// Kept apart from kProgramOptions because render has options of these names too, so unexpected
// must not say that it lacks them. Before a subcommand they are refused like the others.
constexpr std::array<const char*, 4> kPlaceOptions = {"--city", "--lat", "--lon", "--zone"};

// The interactive program's --city, --lat, --lon and --zone, checked as render checks them,
// with --now: what the start is resolved from.
platform::Result<void> start_place(const CLI::App& app, const Typed& t, CommandLine& line) {
  // With neither a moment nor a place option, line.place stays unset. --now alone goes on and
  // fills it with just the typed clock text. line.now must therefore be set before this call.
  if (!line.now &&
      std::none_of(kPlaceOptions.begin(), kPlaceOptions.end(), [&](const char* o) { return app.count(o) > 0; }))
    return {};
  const bool city = app.count("--city") > 0, lat = app.count("--lat") > 0, lon = app.count("--lon") > 0;
  // This test stands before the pairing test, so "--city Tartu --lat 58:23" is told of the clash
  // and not of a missing --lon. Past both tests lat and lon are equal, and lat alone stands for
  // the pair below.
  if (city && (lat || lon)) return platform::fail("--city and --lat/--lon name the place twice: give one of them");
  if (lat != lon) return platform::fail("--lat and --lon go together");
  StartRequest s;
  // The text as typed travels in the request, beside the checked reading in line.now.
  if (line.now) s.clock_typed = t.now;
  if (city) {
    // An empty name gets a message of its own, since there is no name to quote back.
    s.city = shell::find_city_by_name(t.start_city);
    if (!s.city)
      return platform::fail(t.start_city.empty()
                                ? "--city needs a name from the city list (velmoraati cities lists them)"
                                : unknown_city(t.start_city));
  }
  if (lat) {
    // Both values are checked before either is stored, but only one refusal is reported, the
    // latitude's first.
    const OptionValue<AngleEntry> a = check_latitude(t.start_lat), b = check_longitude(t.start_lon);
    if (!a) return platform::fail(refused("--lat", t.start_lat, a.error()));
    if (!b) return platform::fail(refused("--lon", t.start_lon, b.error()));
    s.lat = *a;
    s.lon = *b;
  }
  // Without --zone the request's zone stays unset, which leaves the default to whoever resolves
  // the start.
  if (app.count("--zone") > 0) {
    const OptionValue<ZoneChoice> z = check_zone(t.start_zone);
    if (!z) return platform::fail(refused("--zone", t.start_zone, z.error()));
    s.zone = *z;
    s.zone_typed = t.start_zone;
  }
  // The only write to line, made after the last check, so a refused value leaves line.place
  // untouched.
  line.place = s;
  return {};
}

// The subcommands of the command line.
struct Subcommands {
  // Both pointers refer to objects owned by the CLI::App they were added to and are valid only as
  // long as it lives.
  CLI::App* cities = nullptr;
  CLI::App* render = nullptr;
};

// The whole command line, its values written into t and version: the parser's table and
// the shell completion's.
Subcommands build_command_line(CLI::App& app, Typed& t, bool& version) {
  // The options hold references to t and version, so both must stay alive and in place until
  // parsing is over.
  app.footer(kExamples);
  app.set_help_flag("-h,--help", "this help, then exit");
  // Only sets the flag and lets parsing go on, unlike --help, which ends it with an exception.
  // "--version --ephemeris foo" is therefore still an error.
  app.add_flag("--version", version, "the version, then exit (e.g. --version)");
  app.add_option("--device", t.device,
                 "where the program runs: a window (SDL), this terminal, or headless for scripts "
                 "(e.g. --device terminal)")
      ->type_name("window|terminal|headless")
      ->check(CLI::IsMember({"window", "terminal", "headless"}).description(""));
  app.add_option("--now", t.now,
                 "the start-up date and clock time of the place instead of the sky now, in the forms of "
                 "render --at (e.g. --now 1993-03-21T22:00)")
      ->type_name("YYYY-MM-DDTHH:MM");
  add_place_options(app, t.start_city, t.start_lat, t.start_lon, t.start_zone,
                    "; the program starts there (nothing is stored)");
  // parse_command_line relies on this check when it uses the parsed mode without testing it.
  app.add_option("--graphics", t.graphics,
                 "the graphics adapter the views find, default vga; none: the graphics views cannot open "
                 "(e.g. --graphics herc)")
      ->type_name("vga|ega|herc|none")
      ->check(CLI::IsMember({"vga", "ega", "herc", "none"}).description(""));
  // Has no word check here, because check_ephemeris judges the word and also whether the build has
  // that ephemeris.
  app.add_option("--ephemeris", t.ephemeris, kEphemerisHelp)->type_name("classic|modern");
  // --keys and --script exclude each other, checked below: CLI11's own check would print
  // "Excludes: ..." into the option's column of the help.
  app.add_option("--keys", t.keys,
                 "headless: the script tokens to run, see man velmoraati "
                 "(e.g. --keys 'Enter png:map.png Esc Up Enter')")
      ->type_name("TOKENS");
  app.add_option("--script", t.script,
                 "headless: a file of script tokens, '#' comments; instead of --keys (e.g. --script run.txt)")
      ->type_name("FILE");

  CLI::App* cities = app.add_subcommand("cities", "the city list with coordinates and zones, for --city");
  cities->set_help_flag("-h,--help", "this help, then exit");
  CLI::App* render = app.add_subcommand("render", kRenderSummary);
  // A new CLI11 subcommand starts with a copy of its parent's footer, so without this line
  // render's help would end with the program's examples.
  render->footer(std::string("\n") + kRenderDescription + kRenderViews + kRenderExamples);
  render->set_help_flag("-h,--help", "this help, then exit");
  add_render_options(*render, t);
  return {cities, render};
}

}  // namespace

platform::Result<model::EphemerisKind> check_ephemeris(const std::string& value) {
  const std::optional<model::EphemerisKind> kind = model::parse_ephemeris_name(value);
  // An unknown word is refused before the build is asked, since ephemeris_built needs a kind. In
  // the second message the value is a recognised name and is put in as it stands.
  if (!kind) return platform::fail("--ephemeris " + platform::shown_in_message(value) + ": give classic or modern");
  if (!model::ephemeris_built(*kind))
    return platform::fail("--ephemeris " + value + ": this build has no " + value + " ephemeris (no libnova)");
  return *kind;
}

const char* usage_text() {
  // Written by hand and not drawn from the CLI11 table, so a change to the options in
  // build_command_line has to be repeated here.
  return "usage: velmoraati [--device window|terminal|headless] [--now YYYY-MM-DDTHH:MM]\n"
         "                  [--city NAME | --lat DD:MM --lon DDD:MM] [--zone HOURS|NAME]\n"
         "                  [--graphics vga|ega|herc|none] [--ephemeris classic|modern]\n"
         "                  [--keys TOKENS | --script FILE]\n"
         "       velmoraati render skymap|calendar|tables [OPTIONS]\n"
         "       velmoraati cities\n"
         "       velmoraati --help | render --help | --version\n"
         "exit status: 0 done; 1 the device cannot start; 2 bad arguments, script or token;\n"
         "             3 the script ran out; 4 a snapshot, an output (or this text) could not be written;\n"
         "             141 a closed pipe\n";
}

std::vector<OptionInfo> command_line_options() {
  // Nothing is parsed in this function; t and version are only there for the options to bind to.
  Typed t;
  bool version = false;
  CLI::App app(kDescription, "velmoraati");
  const Subcommands sub = build_command_line(app, t, version);
  std::vector<OptionInfo> table;
  // The program's own options come first and carry an empty command name, then those of cities and
  // render. A further subcommand would have to be added to this list.
  for (const CLI::App* command : {&app, sub.cities, sub.render})
    for (const CLI::Option* option : command->get_options()) {
      OptionInfo info;
      info.command = command == &app ? "" : command->get_name();
      // CLI11 keeps the names without their dashes, so they are put back here.
      for (const std::string& s : option->get_snames()) info.names.push_back("-" + s);
      for (const std::string& l : option->get_lnames()) info.names.push_back("--" + l);
      // Where the option's type takes no argument, value stays empty, and the test below then
      // gives it no choices.
      if (option->get_type_size_max() > 0) info.value = option->get_type_name();
      info.description = option->get_description();
      if (info.names.empty() && command == sub.render) {
        // Only the positional VIEW has no names. Its type name says nothing of the words allowed,
        // so they come from kViewNames.
        info.choices.assign(kViewNames.begin(), kViewNames.end());
      } else if (!info.value.empty() && info.value.find('|') != std::string::npos &&
                 info.value.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.|") == std::string::npos) {
        // Reached only for type names of small letters, digits, dots and bars: 3.5|1.5|none is
        // split, DD:MM|DD.DD[N|S] is not. For "vga|ega" the first pass finds the bar at 3 and adds
        // vga; the second starts at 4, finds no bar, adds the rest, ega, and ends the loop.
        for (std::size_t at = 0, bar = 0; bar != std::string::npos; at = bar + 1) {
          bar = info.value.find('|', at);
          info.choices.push_back(info.value.substr(at, bar - at));
        }
      }
      table.push_back(info);
    }
  return table;
}

platform::Result<ParsedLine> parse_command_line(const std::vector<std::string>& args) {
  ParsedLine r;
  Typed t;
  CLI::App app(kDescription, "velmoraati");
  // The version flag is bound straight to r, so r has to be the object that is filled during
  // parsing and returned.
  const auto [cities, render] = build_command_line(app, t, r.line.version);

  // This overload of parse takes its arguments from the back of the vector, so they are handed
  // over in reverse. It expects no program name among them.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    // CallForHelp and ExtrasError are both kinds of ParseError, so their handlers must stand
    // before the general one.
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // Help counts as success, and no further checks are made. CLI11 gives the text of the
    // subcommand if one was typed, so "render --help" shows render's own.
    r.help = app.help();
    return r;
  } catch (const CLI::ExtrasError&) {
    // The argument true includes what the subcommands left over, not just the program itself.
    return platform::fail(unexpected(app.remaining(true)));
  } catch (const CLI::ParseError& e) {
    return platform::fail(e.what());
  }

  // A subcommand returns from inside this block, so the checks further down see interactive lines
  // only.
  if (render->parsed() || cities->parsed()) {
    const char* what = render->parsed() ? "render" : "cities";
    const std::string rest = render->parsed() ? "; render's own options follow 'render VIEW'" : "";
    // Program options typed before the subcommand are refused rather than silently dropped:
    // "--city Tartu render skymap" ends here, with a hint to put the option after the view.
    for (const std::vector<const char*>& options :
         {std::vector<const char*>(kProgramOptions.begin(), kProgramOptions.end()),
          std::vector<const char*>(kPlaceOptions.begin(), kPlaceOptions.end())})
      for (const char* top : options)
        if (app.count(top) > 0) {
          return platform::fail(std::string(top) + " is not an option of " + what + rest);
        }
    if (cities->parsed()) {
      // Tested apart because --ephemeris is in neither list above, being allowed before render.
      if (app.count("--ephemeris") > 0) {
        return platform::fail("--ephemeris is not an option of cities");
      }
      r.line.list_cities = true;
      return r;
    }
    r.line.render = render_arguments(*render, t);
    // Both the program and render have --ephemeris: before 'render' it counts for render too.
    if (app.count("--ephemeris") > 0) {
      // The same value on both sides of render is accepted, and only two different ones are
      // refused. The comparison is between the texts as typed.
      if (r.line.render->ephemeris && *r.line.render->ephemeris != t.ephemeris) {
        return platform::fail("--ephemeris is given twice, before and after 'render', with two values");
      }
      // Reached when render had no value of its own or an equal one, so nothing typed after render
      // is lost.
      r.line.render->ephemeris = t.ephemeris;
    }
    return r;
  }

  if (app.count("--ephemeris") > 0) {
    const platform::Result<model::EphemerisKind> e = check_ephemeris(t.ephemeris);
    if (!e) {
      return platform::fail(e.error());
    }
    r.line.ephemeris = *e;
  }

  // The last branch means headless alone, because the option's check lets only the three words
  // through.
  if (app.count("--device") > 0)
    r.line.device = t.device == "window"     ? DeviceKind::window
                    : t.device == "terminal" ? DeviceKind::terminal
                                             : DeviceKind::headless;
  if (app.count("--now") > 0) {
    const OptionValue<platform::ClockReading> now = check_moment(t.now);
    if (!now) {
      return platform::fail(refused("--now", t.now, now.error()));
    }
    // Has to be stored before start_place runs, which looks at line.now to decide whether there is
    // a start to describe.
    r.line.now = *now;
  }
  if (const platform::Result<void> place = start_place(app, t, r.line); !place) {
    return platform::fail(place.error());
  }
  // Used without a test because the option's check admits only four words. A word added there must
  // also be known to parse_graphics_mode.
  if (app.count("--graphics") > 0) r.line.graphics = *platform::parse_graphics_mode(t.graphics);
  if (app.count("--keys") > 0) r.line.keys = t.keys;
  if (app.count("--script") > 0) r.line.script = t.script;
  // Tested on the stored values, so giving both is refused even when one of them is empty.
  if (r.line.keys && r.line.script) {
    return platform::fail("give --keys or --script, not both");
  }
  // A device that is still automatic passes and is made headless just below, while "--device
  // terminal --keys Enter" is refused.
  if ((r.line.keys || r.line.script) && r.line.device != DeviceKind::headless &&
      r.line.device != DeviceKind::automatic) {
    return platform::fail("--keys and --script need --device headless");
  }
  // Comes after the test above, which could no longer see a conflicting device once it was
  // overwritten.
  if (r.line.keys || r.line.script) r.line.device = DeviceKind::headless;
  return r;
}

}  // namespace velmo::app
