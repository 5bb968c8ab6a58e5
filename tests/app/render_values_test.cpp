// The render command's pieces in one process: values checked by the dialogs' rules, city
// names, and the sky map in words against what the drawing drew.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/option_values.h"
#include "app/render_scene.h"
#include "astro/catalogue.h"
#include "platform/cp437.h"
#include "shell/city_lookup.h"
#include "support/process.h"
#include "views/skymap/map_description.h"
#include "views/skymap/sky_objects.h"

namespace velmo::app {
namespace {

// A refusal as the command line prints it, for the value typed to an option.
template <class T>
std::string refusal_of(const char* option, const char* typed, const OptionValue<T>& v) {
  // An accepted value gives an empty string, and v.error() is reached for a refused one alone. The
  // angles test builds this text before it knows the outcome, so the function has to work for
  // both.
  return v ? std::string() : refused(option, typed, v.error());
}

// Digits beyond the usual count are read as a number and then fail by range, not by form:
// 19930-01-01 is refused for its year and T123:00 for its clock time. A misplaced sign, a slash,
// or an offset on a bare date is refused as unreadable.
TEST(RenderValues, MomentsTakeTheFormsPeopleWriteAndTheDateDialogsRules) {
  using platform::ClockReading;
  // A row with an empty message expects acceptance and compares want. A row with a message expects
  // refusal, and its want is an empty filler that no check reads.
  struct Case {
    const char* text;
    // The flag after the five numbers is true when the text carried Z or an offset, and the
    // numbers are then in UTC. So 1993-12-31T22:00-05 becomes 22 + 5 = 27 hours, which is 03:00 on
    // 1 January 1994. Without an offset the numbers stay as typed and the flag is false.
    ClockReading want;
    const char* message;  // empty when accepted; else what the refusal says, English then Estonian
  } cases[] = {
      {"1993-03-21T22:00", {{1993, 3, 21, 22, 0}, false}, ""},
      {"1993-3-21T9:05", {{1993, 3, 21, 9, 5}, false}, ""},
      {"1993-03-21 22:00", {{1993, 3, 21, 22, 0}, false}, ""},
      {"1993-03-21t22:00:59", {{1993, 3, 21, 22, 0}, false}, ""},  // the seconds dropped
      {"1993-03-21", {{1993, 3, 21, 0, 0}, false}, ""},
      {"1993-03-21T20:00Z", {{1993, 3, 21, 20, 0}, true}, ""},
      {"1993-03-21T22:00+02:00", {{1993, 3, 21, 20, 0}, true}, ""},
      {"1993-03-21T01:30+0530", {{1993, 3, 20, 20, 0}, true}, ""},  // an instant may have any offset
      {"1993-12-31T22:00-05", {{1994, 1, 1, 3, 0}, true}, ""},
      {"1900-02-29T00:00", {{1900, 2, 29, 0, 0}, false}, ""},  // every fourth year leaps, 1900 too
      {"2099-12-31T23:59", {{2099, 12, 31, 23, 59}, false}, ""},
      {"1997-02-29T00:00", {}, "no such date: months run from 1 to 12, days to the month's end (Olematu kuupäev!)"},
      {"1993-00-10", {}, "(Olematu kuupäev!)"},
      {"1993-03-00T00:00", {}, "(Olematu kuupäev!)"},
      {"1899-12-31T23:59", {}, "years run from 1900 to 2099 (Sobimatu aasta!)"},
      {"19930-01-01T00:00", {}, "(Sobimatu aasta!)"},
      {"1993-03-21T23:60", {}, "the clock runs from 00:00 to 23:59 (Olematu kellaaeg!)"},
      {"1993-03-21T23:59:60", {}, "(Olematu kellaaeg!)"},
      {"1993-03-21T123:00", {}, "(Olematu kellaaeg!)"},
      {"1993-03-21T22:00+15:00", {}, "an offset runs from -14:00 to +14:00 (Olematu ajavöönd!)"},
      {"1993-03-21T22", {}, "expected a date and time such as 1993-03-21T22:00"},
      {"1993-03-21T22:00 EET", {}, "(Ei saa aru!)"},
      {"1993-03-21Z", {}, "(Ei saa aru!)"},
      {"1993/03/21", {}, "(Ei saa aru!)"},
      {"1993-03-+1T22:00", {}, "(Ei saa aru!)"},
      {"", {}, "(Ei saa aru!)"},
  };
  for (const Case& c : cases) {
    const OptionValue<ClockReading> r = check_moment(c.text);
    if (*c.message == '\0') {
      // ASSERT and not EXPECT, because the next line dereferences the result and a refused one
      // holds no value. A failure here ends the whole test, so the later rows do not run.
      ASSERT_TRUE(r) << c.text << ": " << refusal_of("--at", c.text, r);
      EXPECT_EQ(*r, c.want) << c.text;
    } else {
      EXPECT_FALSE(r) << c.text;
      // A substring search lets a row name just the part it cares about, often the Estonian words
      // in brackets, while other rows of the same kind pin the English sentence as well.
      EXPECT_NE(refusal_of("--at", c.text, r).find(c.message), std::string::npos) << refusal_of("--at", c.text, r);
    }
  }
  // The table looks for fragments; this compares one refusal in full, so the option, the typed
  // value, the colon and the order of the two languages are pinned too.
  EXPECT_EQ(refusal_of("--at", "1899-12-31", check_moment("1899-12-31")),
            "--at 1899-12-31: years run from 1900 to 2099 (Sobimatu aasta!)");
}

TEST(RenderValues, PlacesTakeDegreesAndMinutesDecimalsAndHemispheresWithTheCoordinatesDialogsRules) {
  struct Angle {
    const char* text;
    bool latitude;
    // Degrees and minutes each carry the sign, so -33:52 is {-33, -52}. With the sign on the
    // degrees alone -0:30 would be lost, since a zero cannot be negative. Decimals are rounded to
    // the minute and may carry: 89.9999 has 0.9999 * 60 = 59.994 minutes, which rounds to 60 and
    // gives {90, 0}, still within range.
    AngleEntry want;
    const char* message;
  } angles[] = {
      {"58:23", true, {58, 23}, ""},
      {"+5:3", true, {5, 3}, ""},
      {"-33:52", true, {-33, -52}, ""},
      {"-0:30", true, {0, -30}, ""},  // south of the equator by the minutes alone
      {"90", true, {90, 0}, ""},
      {"58\u00b023'", true, {58, 23}, ""},
      {"58\u00b0", true, {58, 0}, ""},
      {"58.38", true, {58, 23}, ""},  // 58 deg 22.8 min, rounded to the minute
      {"-33.87", true, {-33, -52}, ""},
      {"58.38N", true, {58, 23}, ""},
      {"33.87s", true, {-33, -52}, ""},
      {"33:52 S", true, {-33, -52}, ""},
      {"89.9999", true, {90, 0}, ""},
      {"90.01", true, {}, "latitude must lie between -90:00 and +90:00 (Olematu geograafiline laius!)"},
      {"91:00", true, {}, "latitude must lie between -90:00 and +90:00 (Olematu geograafiline laius!)"},
      {"90:01", true, {}, "(Olematu geograafiline laius!)"},
      {"89:60", true, {}, "(Olematu geograafiline laius!)"},
      {"58:23:10", true, {}, "expected a latitude such as 58:23, 58°23', 58.38, 58.38N or -33.87 (Ei saa aru!)"},
      {"N58:23", true, {}, "(Ei saa aru!)"},
      {"-58.38N", true, {}, "(Ei saa aru!)"},  // a sign and a hemisphere both
      {"+33S", true, {}, "(Ei saa aru!)"},
      {"58.38E", true, {}, "(Ei saa aru!)"},
      {"58.", true, {}, "(Ei saa aru!)"},
      {"180:00", false, {180, 0}, ""},
      {"-74:00", false, {-74, 0}, ""},
      {"26.75E", false, {26, 45}, ""},
      {"71W", false, {-71, 0}, ""},
      {"-151.2", false, {-151, -12}, ""},
      {"0180:00", false, {180, 0}, ""},
      {"180:30", false, {}, "longitude must lie between -180:00 and +180:00 (Olematu geograafiline pikkus!)"},
      {"1234.5", false, {}, "(Olematu geograafiline pikkus!)"},
      {"26,45", false, {}, "expected a longitude such as 26:45"},
      {"20\u00b0x", false, {}, "(Ei saa aru!)"},
  };
  for (const Angle& a : angles) {
    // The row's flag picks the checker, and the same number can pass one and fail the other: 91:00
    // is no latitude, while 180:00 is a good longitude. The hemisphere letters differ as well, so
    // 58.38E is refused as a latitude.
    const OptionValue<AngleEntry> r = a.latitude ? check_latitude(a.text) : check_longitude(a.text);
    const std::string refusal = refusal_of(a.latitude ? "--lat" : "--lon", a.text, r);
    if (*a.message == '\0') {
      ASSERT_TRUE(r) << a.text << ": " << refusal;
      EXPECT_EQ(*r, a.want) << a.text;
    } else {
      EXPECT_FALSE(r) << a.text;
      EXPECT_NE(refusal.find(a.message), std::string::npos) << refusal;
    }
  }
  EXPECT_EQ(*check_year("1996"), 1996);
  EXPECT_EQ(refusal_of("--year", "1899", check_year("1899")),
            "--year 1899: years run from 1900 to 2099 (Sobimatu aasta!)");
}

// The accepted names and the "no time zone of that name" refusals rest on the time-zone database
// of the machine that runs the test, which must hold Europe/Tallinn and UTC.
TEST(RenderValues, ZonesTakeWholeHoursAndNamesOfTheTimeZoneDatabase) {
  struct Case {
    const char* text;
    // An accepted choice fills one half: whole hours with an empty name, or a name with no hours.
    // So "+03:00" gives {3, ""}, and "UTC" gives no hours rather than 0. Names of the Etc/GMT+2
    // kind are refused because their sign runs the other way, +2 there being two hours west of
    // Greenwich.
    ZoneChoice want;
    const char* message;
  } cases[] = {
      {"3", {3, ""}, ""},
      {"-12", {-12, ""}, ""},
      {"+003", {3, ""}, ""},
      {"+03:00", {3, ""}, ""},
      {"-05:00", {-5, ""}, ""},
      {"Europe/Tallinn", {std::nullopt, "Europe/Tallinn"}, ""},
      {"UTC", {std::nullopt, "UTC"}, ""},
      {"+13", {}, "the zone must lie between -12 and +12 hours (Olematu ajavöönd!)"},
      {"+05:30", {}, "the program keeps whole hours of zone"},
      {"+3h", {}, "expected whole hours east of Greenwich (+2, -5, +03:00) or a time-zone name"},
      {" 3", {}, "(Ei saa aru!)"},
      {"Europe/Tallin", {}, "no time zone of that name in the system's time-zone database"},
      {"../../etc/passwd", {}, "(Ei saa aru!)"},
      {"Europe/../../../etc/passwd", {}, "no time zone of that name"},
      {"zone.tab", {}, "no time zone of that name"},  // a file of the database that is no zone
      {"Etc/GMT+2", {}, "lies N hours west of Greenwich"},
  };
  for (const Case& c : cases) {
    const OptionValue<ZoneChoice> r = check_zone(c.text);
    if (*c.message == '\0') {
      ASSERT_TRUE(r) << c.text << ": " << refusal_of("--zone", c.text, r);
      EXPECT_EQ(*r, c.want) << c.text;
    } else {
      EXPECT_FALSE(r) << c.text;
      EXPECT_NE(refusal_of("--zone", c.text, r).find(c.message), std::string::npos) << refusal_of("--zone", c.text, r);
    }
  }
}

TEST(RenderValues, CityNamesMatchInAnyCaseWithOrWithoutAccents) {
  struct Case {
    // Space, hyphen and underscore count as the same separator, and an accented letter matches its
    // plain form. The whole name must be typed: TART does not find Tartu.
    const char* typed;
    int code;  // 0: no city
  } cases[] = {
      {"TARTU", 101},          {"tartu", 101},       {"SOUL", 119},        {"Söul", 119},     {"POHJAPOOLUS", 157},
      {"põhjapoolus", 157},    {"PÕHJAPOOLUS", 157}, {"LOUNAPOOLUS", 158}, {"new york", 141}, {"New-York", 141},
      {"rio_de_janeiro", 152}, {"TART", 0},          {"Atlantis", 0},      {"", 0},
  };
  for (const Case& c : cases) {
    const shell::City* city = shell::find_city_by_name(c.typed);
    // The lookup returns null for an unknown name. Turning that into 0 lets one comparison serve
    // both found and missing cities, and keeps the null from being dereferenced.
    EXPECT_EQ(city ? city->code : 0, c.code) << c.typed;
  }
}

TEST(RenderValues, CompassWordsCoverTheFortyFiveDegreesAroundTheirDirection) {
  struct Case {
    double azimuth;
    const char* word;
  } cases[] = {
      {0, "põhi"},   {22.4, "põhi"}, {22.5, "kirre"}, {90, "ida"},    {135, "kagu"},   {180, "lõuna"},
      {225, "edel"}, {270, "lääs"},  {315, "loe"},    {337.4, "loe"}, {337.5, "põhi"}, {359.9, "põhi"},
  };
  for (const Case& c : cases) EXPECT_EQ(views::compass_word(c.azimuth), c.word) << c.azimuth;
}

// The panel's lit part: the left side waning, nothing from 14 to 16 days, the right side waxing.
TEST(MapInWords, TheMoonsPhaseIsThePartThePanelFills) {
  struct Case {
    // Days counted from the full moon, not the new: 0.0 is full, 14 to 16 is new and 29.5 is
    // nearly full again. The share drops from 6% at 13.9 to 0% at 14.0, because the panel goes
    // blank there.
    double age;
    const char* line;
  } cases[] = {
      {0.0, "Kuu faas: täiskuu, valgustatud 100%"}, {7.4, "Kuu faas: kahanev, valgustatud 50%"},
      {13.9, "Kuu faas: kahanev, valgustatud 6%"},  {14.0, "Kuu faas: noorkuu, valgustatud 0%"},
      {16.0, "Kuu faas: noorkuu, valgustatud 0%"},  {22.2, "Kuu faas: kasvav, valgustatud 50%"},
      {29.5, "Kuu faas: kasvav, valgustatud 99%"},
  };
  for (const Case& c : cases) EXPECT_EQ(views::describe_moon_phase(c.age), c.line) << c.age;
}

// Takes its arguments by value so that it can put the command words in front of them. The moment
// handed to the check is a constant, 20:00 UTC on 21 March 1993, so a job does not depend on the
// day the tests run.
RenderJob job_of(std::vector<std::string> args) {
  args.insert(args.begin(), {"render", "skymap", "--text"});
  const auto parsed = parse_command_line(args);
  // EXPECT here and below, because the ASSERT macros return without a value and so do not compile
  // in a function that returns a job. The text after << is evaluated on failure alone, when there
  // is an error to read.
  EXPECT_TRUE(parsed) << parsed.error();
  const auto checked = check_render_arguments(*parsed.value().line.render, {{1993, 3, 21, 20, 0}, true});
  EXPECT_TRUE(checked) << checked.error();
  return checked.value();
}

// The label the map writes for a drawn item; empty for one that writes none itself.
std::string map_label(const views::DrawnItem& item) {
  // Constellations are numbered from 1, so a number above zero marks a constellation's name and
  // anything else is looked up as an object.
  if (item.constellation > 0) return std::string(astro::constellation(item.constellation).name);
  return std::string(views::sky_object_label(item.object));
}

bool has_name(const views::DrawnItem& item) {
  // The two clouds are named in the lines although they have no label of their own, so they are
  // tested for by number.
  return item.constellation > 0 || !views::sky_object_label(item.object).empty() || item.object == views::kLargeCloud ||
         item.object == views::kSmallCloud;
}

// Tartu, 21 March 1993, 22.00, with the constellation names shown: every named object
// and constellation name the lines list is one whose label the picture wrote, and every
// object or constellation label the picture wrote is listed.
TEST(MapInWords, ListsExactlyTheNamedObjectsTheMapDraws) {
  const std::vector<std::string> args = {"--city",           "Tartu",  "--at",
                                         "1993-03-21T22:00", "--show", "constellation-names"};
  RenderScene scene(job_of(args));
  const SkyMapPicture picture = draw_sky_map_picture(scene);

  // A multiset keeps repeats, so a label written twice but listed once makes the comparison fail.
  std::multiset<std::string> written;
  for (const platform::FrameText& t : picture.frame.texts) written.insert(t.text);
  // The labels that objects and constellations can have. It serves as a filter: other texts in the
  // frame are not sky labels and must not count as written ones.
  std::set<std::string> every_label;
  for (int n = 1; n <= astro::kCatalogueSize; ++n) every_label.insert(std::string(astro::object_label(n)));
  for (int n = views::kMercury; n <= views::kSaturn; ++n) every_label.insert(std::string(views::sky_object_label(n)));
  for (int k = 1; k <= astro::kConstellationCount; ++k) every_label.insert(std::string(astro::constellation(k).name));
  // Objects without a label add an empty string, which would let an empty text in the frame pass
  // for a label.
  every_label.erase("");

  std::multiset<std::string> listed;
  // Counts the clouds too, so it can exceed the size of listed; the number of lines is checked
  // against this count.
  int named = 0;
  for (const views::DrawnItem& item : picture.drawn) {
    if (!has_name(item)) continue;
    ++named;
    if (!map_label(item).empty()) listed.insert(map_label(item));  // the clouds share one label
  }
  std::multiset<std::string> written_labels;
  for (const std::string& t : written)
    if (every_label.count(t)) written_labels.insert(t);
  EXPECT_EQ(listed, written_labels);
  // Two empty sets would also be equal, so this makes sure that the picture had a good number of
  // names to compare.
  EXPECT_GT(named, 20);

  const std::vector<std::string> lines = views::describe_sky_map(picture.sun_altitude, picture.moon_age, picture.drawn);
  // Two opening lines, for the Sun and the Moon, then one for each named item. It must hold before
  // lines[0] and lines[1] are read.
  ASSERT_EQ(lines.size(), 2u + static_cast<std::size_t>(named));
  EXPECT_EQ(lines[0], "Päikese kõrgus: -25°");
  EXPECT_EQ(lines[1], "Kuu faas: kahanev, valgustatud 11%");  // two days before the new moon
  // Brightest first: Jupiter before Sirius, Sirius before the fainter named stars.
  const auto at = [&](const std::string& prefix) {
    // rfind with position 0 tests the start of the line and nothing further on. The result is an
    // iterator, so comparing two of them compares places in the list; a missing name gives end(),
    // which must be ruled out before dereferencing.
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  EXPECT_LT(at("Jupiter:"), at("Sirius:"));
  EXPECT_LT(at("Sirius:"), at("Castor:"));
  // Five hours after the local sidereal time passed it Orion is in the west; Sirius,
  // an hour behind, in the south-west.
  ASSERT_NE(at("Sirius:"), lines.end());
  EXPECT_TRUE(at("Sirius:")->ends_with("°, edel")) << *at("Sirius:");
  ASSERT_NE(at("Orion:"), lines.end());
  EXPECT_TRUE(at("Orion:")->ends_with("°, lääs")) << *at("Orion:");

  // The process prints the same lines after one of the place and the moment.
  const testing::ProcessResult r =
      testing::run_program("render skymap --text --city Tartu --at 1993-03-21T22:00 --show constellation-names");
  ASSERT_EQ(r.status, 0) << r.out;
  // Just the city was typed, yet the heading shows its coordinates and zone. The output is
  // compared whole, so the order of the lines and the final newline matter as well.
  std::string expected = "TARTU, 58°22'pl 26°45'ip, 21. Märts 1993 kell 22.00, GMT+02, efemeriid classic\n";
  for (const std::string& l : lines) expected += l + "\n";
  EXPECT_EQ(r.out, expected);
}

// The lines are gated as the map: by the options and by daylight.
TEST(MapInWords, FollowTheMapsOptionsAndDaylight) {
  struct Case {
    std::vector<std::string> args;
    // Beginnings of lines that must be there and that must not. With --stars 1.5, Sirius (-1.5)
    // and Regulus (1.4) stay while Castor (1.6) and the Pole Star (2.0) go, larger magnitudes
    // being fainter. Hiding body-names takes the labels off the map but leaves Sirius in the
    // lines.
    std::vector<std::string> listed, absent;
  } cases[] = {
      {{"--at", "1993-03-21T22:00", "--stars", "none"}, {"Jupiter:", "Plejaadid:"}, {"Sirius:", "Vega:"}},
      {{"--at", "1993-03-21T22:00", "--hide", "planets,other-bodies"}, {"Sirius:"}, {"Jupiter:", "Plejaadid:"}},
      {{"--at", "1993-03-21T22:00", "--stars", "1.5"}, {"Sirius:", "Regulus:"}, {"Castor:", "Põhjanael:"}},
      {{"--at", "1993-03-21T12:00"}, {"Päikese kõrgus: 32°"}, {"Veenus:", "Vega:"}},
      {{"--at", "1993-03-21T12:00", "--show", "stars-by-day,planets-by-day"}, {"Veenus:", "Vega:"}, {}},
      {{"--at", "1993-03-21T22:00", "--hide", "body-names"}, {"Sirius:"}, {}},
  };
  for (const Case& c : cases) {
    // A new scene for each row, so the options of one row cannot carry over into the next.
    RenderScene scene(job_of(c.args));
    const SkyMapPicture picture = draw_sky_map_picture(scene);
    const std::vector<std::string> lines =
        views::describe_sky_map(picture.sun_altitude, picture.moon_age, picture.drawn);
    const auto has = [&](const std::string& prefix) {
      return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    // The failure text shows args[1], the moment, so a row has to begin with --at and its value.
    for (const std::string& s : c.listed) EXPECT_TRUE(has(s)) << c.args[1] << " " << s;
    for (const std::string& s : c.absent) EXPECT_FALSE(has(s)) << c.args[1] << " " << s;
  }
}

}  // namespace
}  // namespace velmo::app
