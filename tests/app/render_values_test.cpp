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

std::string message_of(std::string_view cp437) { return platform::cp437_to_utf8(cp437); }

TEST(RenderValues, MomentsTakeLeadingZerosOrNotAndTheDateDialogsRules) {
  struct Case {
    const char* text;
    model::Moment want;
    const char* message;  // empty when accepted
  } cases[] = {
      {"1993-03-21T22:00", {1993, 3, 21, 22, 0}, ""},   {"1993-3-21T9:05", {1993, 3, 21, 9, 5}, ""},
      {"1900-02-29T00:00", {1900, 2, 29, 0, 0}, ""},  // every fourth year leaps, 1900 too
      {"2099-12-31T23:59", {2099, 12, 31, 23, 59}, ""}, {"1997-02-29T00:00", {}, "Olematu kuupäev!"},
      {"1993-00-10T00:00", {}, "Olematu kuupäev!"},     {"1993-03-00T00:00", {}, "Olematu kuupäev!"},
      {"1899-12-31T23:59", {}, "Sobimatu aasta!"},      {"19930-01-01T00:00", {}, "Sobimatu aasta!"},
      {"1993-03-21T23:60", {}, "Olematu kellaaeg!"},    {"1993-03-21T123:00", {}, "Olematu kellaaeg!"},
      {"1993-03-21 22:00", {}, "Ei saa aru!"},          {"1993-03-21T22", {}, "Ei saa aru!"},
      {"1993-03-+1T22:00", {}, "Ei saa aru!"},          {"", {}, "Ei saa aru!"},
  };
  for (const Case& c : cases) {
    const Checked<model::Moment> r = check_moment(c.text);
    if (*c.message == '\0') {
      ASSERT_TRUE(r.value) << c.text << ": " << message_of(r.message);
      EXPECT_EQ(r.value->year, c.want.year) << c.text;
      EXPECT_EQ(r.value->month, c.want.month) << c.text;
      EXPECT_EQ(r.value->day, c.want.day) << c.text;
      EXPECT_EQ(r.value->hour, c.want.hour) << c.text;
      EXPECT_EQ(r.value->minute, c.want.minute) << c.text;
    } else {
      EXPECT_FALSE(r.value) << c.text;
      EXPECT_EQ(message_of(r.message), c.message) << c.text;
    }
  }
}

TEST(RenderValues, PlacesAndZonesTakeTheCoordinatesDialogsRules) {
  struct Angle {
    const char* text;
    bool latitude;
    AngleEntry want;
    const char* message;
  } angles[] = {
      {"58:23", true, {58, 23}, ""},
      {"+5:3", true, {5, 3}, ""},
      {"-33:52", true, {-33, -52}, ""},
      {"-0:30", true, {0, -30}, ""},  // south of the equator by the minutes alone
      {"90", true, {90, 0}, ""},
      {"90:01", true, {}, "Olematu geograafiline laius!"},
      {"89:60", true, {}, "Olematu geograafiline laius!"},
      {"58:23:10", true, {}, "Ei saa aru!"},
      {"N58:23", true, {}, "Ei saa aru!"},
      {"180:00", false, {180, 0}, ""},
      {"-74:00", false, {-74, 0}, ""},
      {"180:30", false, {}, "Olematu geograafiline pikkus!"},
      {"0180:00", false, {180, 0}, ""},
      {"26,45", false, {}, "Ei saa aru!"},
  };
  for (const Angle& a : angles) {
    const Checked<AngleEntry> r = a.latitude ? check_latitude(a.text) : check_longitude(a.text);
    if (*a.message == '\0') {
      ASSERT_TRUE(r.value) << a.text << ": " << message_of(r.message);
      EXPECT_EQ(*r.value, a.want) << a.text;
    } else {
      EXPECT_FALSE(r.value) << a.text;
      EXPECT_EQ(message_of(r.message), a.message) << a.text;
    }
  }
  EXPECT_EQ(*check_zone("3").value, 3);
  EXPECT_EQ(*check_zone("-12").value, -12);
  EXPECT_EQ(*check_zone("+003").value, 3);
  EXPECT_EQ(message_of(check_zone("+13").message), "Olematu ajavöönd!");
  EXPECT_EQ(message_of(check_zone("+3h").message), "Ei saa aru!");
  EXPECT_EQ(*check_year("1996").value, 1996);
  EXPECT_EQ(message_of(check_year("2100").message), "Sobimatu aasta!");
}

TEST(RenderValues, CityNamesMatchInAnyCaseWithOrWithoutAccents) {
  struct Case {
    const char* typed;
    int code;  // 0: no city
  } cases[] = {
      {"TARTU", 101},          {"tartu", 101},       {"SOUL", 119},        {"Söul", 119},     {"POHJAPOOLUS", 157},
      {"põhjapoolus", 157},    {"PÕHJAPOOLUS", 157}, {"LOUNAPOOLUS", 158}, {"new york", 141}, {"New-York", 141},
      {"rio_de_janeiro", 152}, {"TART", 0},          {"Atlantis", 0},      {"", 0},
  };
  for (const Case& c : cases) {
    const shell::City* city = shell::find_city_by_name(c.typed);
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

RenderJob job_of(std::vector<std::string> args) {
  args.insert(args.begin(), {"render", "skymap", "--text"});
  const ParseResult parsed = parse_command_line(args);
  EXPECT_TRUE(parsed.error.empty()) << parsed.error;
  const JobCheck checked = check_render_arguments(*parsed.line.render);
  EXPECT_TRUE(checked.job) << checked.error;
  return *checked.job;
}

// The label the map writes for a drawn item; empty for one that writes none itself.
std::string map_label(const views::DrawnItem& item) {
  if (item.constellation > 0) return std::string(astro::constellation(item.constellation).name);
  return std::string(views::sky_object_label(item.object));
}

bool has_name(const views::DrawnItem& item) {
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

  std::multiset<std::string> written;
  for (const platform::FrameText& t : picture.frame.texts) written.insert(t.text);
  std::set<std::string> every_label;
  for (int n = 1; n <= astro::kCatalogueSize; ++n) every_label.insert(std::string(astro::object_label(n)));
  for (int n = views::kMercury; n <= views::kSaturn; ++n) every_label.insert(std::string(views::sky_object_label(n)));
  for (int k = 1; k <= astro::kConstellationCount; ++k) every_label.insert(std::string(astro::constellation(k).name));
  every_label.erase("");

  std::multiset<std::string> listed;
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
  EXPECT_GT(named, 20);

  const std::vector<std::string> lines = views::describe_sky_map(picture.sun_altitude, picture.drawn);
  ASSERT_EQ(lines.size(), 1u + static_cast<std::size_t>(named));
  EXPECT_EQ(lines[0], "Päikese kõrgus: -25°");
  // Brightest first: Jupiter before Sirius, Sirius before the fainter named stars.
  const auto at = [&](const std::string& prefix) {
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

  // The process prints the same lines.
  const testing::ProcessResult r =
      testing::run_program("render skymap --text --city Tartu --at 1993-03-21T22:00 --show constellation-names");
  ASSERT_EQ(r.status, 0) << r.out;
  std::string expected;
  for (const std::string& l : lines) expected += l + "\n";
  EXPECT_EQ(r.out, expected);
}

// The lines are gated as the map: by the options and by daylight.
TEST(MapInWords, FollowTheMapsOptionsAndDaylight) {
  struct Case {
    std::vector<std::string> args;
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
    RenderScene scene(job_of(c.args));
    const SkyMapPicture picture = draw_sky_map_picture(scene);
    const std::vector<std::string> lines = views::describe_sky_map(picture.sun_altitude, picture.drawn);
    const auto has = [&](const std::string& prefix) {
      return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    for (const std::string& s : c.listed) EXPECT_TRUE(has(s)) << c.args[1] << " " << s;
    for (const std::string& s : c.absent) EXPECT_FALSE(has(s)) << c.args[1] << " " << s;
  }
}

}  // namespace
}  // namespace velmo::app
