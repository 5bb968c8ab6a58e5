// The sky now under a fixed system clock (libfaketime), on machines set to different zones:
// the moment is the clock's instant plus the place's zone, whatever the machine's zone is.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"

namespace velmo::testing {
namespace {

constexpr const char* kMachineZones[] = {"UTC", "America/New_York", "Asia/Tokyo", "Europe/Tallinn"};

// libfaketime, or empty where the faketime package is not installed.
std::string faketime_library() {
  for (const char* path :
       {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1", "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1",
        "/usr/lib/faketime/libfaketime.so.1"})
    if (std::filesystem::exists(path)) return path;
  return {};
}

// The environment of a run whose clock stands at an instant (seconds since 1970 at
// Greenwich) on a machine in a zone. ASan's check of the library order would stop the
// preloaded library in the sanitizer build.
std::string at_instant(long long seconds, const std::string& machine_zone) {
  return "TZ=" + machine_zone + " LD_PRELOAD=" + faketime_library() +
         " FAKETIME_FMT=%s FAKETIME=" + std::to_string(seconds) + " ASAN_OPTIONS=verify_asan_link_order=0";
}

constexpr long long kJanuary = 1798875900;  // 2027-01-02 07:45 at Greenwich
constexpr long long kJuly = 1814443200;     // 2027-07-01 12:00 at Greenwich

// The same command under every machine zone: one output, which the caller checks.
std::string same_under_every_zone(const std::string& args, long long instant) {
  std::string first;
  for (const char* zone : kMachineZones) {
    const ProcessResult r = run_program(args, at_instant(instant, zone));
    EXPECT_EQ(r.status, 0) << zone << ": " << args << "\n" << r.out;
    if (first.empty()) first = r.out;
    EXPECT_EQ(r.out, first) << zone << ": " << args;
  }
  return first;
}

class FixedClock : public ::testing::Test {
 protected:
  void SetUp() override {
    if (faketime_library().empty()) GTEST_SKIP() << "libfaketime is not installed (Debian package faketime)";
    // The preload really fixes the clock: the same instant on two machines' zones.
    const ProcessResult probe = run_program("--version", at_instant(kJanuary, "UTC"));
    ASSERT_EQ(probe.status, 0) << probe.out;
  }
};

TEST_F(FixedClock, RenderDrawsTheSkyNowInThePlacesZoneOnEveryMachine) {
  const std::string text = same_under_every_zone("render skymap --city Tallinn --text", kJanuary);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "TALLINN, 59°25'pl 24°45'ip, 2. Jaanuar 2027 kell 9.45, GMT+02, efemeriid classic");
  EXPECT_NE(text.find("Päikese kõrgus: 2°"), std::string::npos) << text;  // just risen

  const std::string tokyo = same_under_every_zone("render skymap --city Tokyo --text", kJanuary);
  EXPECT_TRUE(tokyo.starts_with("TOKYO, 35°45'pl 140°00'ip, 2. Jaanuar 2027 kell 16.45, GMT+09, efemeriid classic\n"))
      << tokyo;
  const std::string new_york = same_under_every_zone("render skymap --city 'new york' --text", kJanuary);
  EXPECT_TRUE(
      new_york.starts_with("NEW YORK, 41°00'pl 74°00'lp, 2. Jaanuar 2027 kell 2.45, GMT-05, efemeriid classic\n"))
      << new_york;

  // A zone name takes its offset at the instant: summer time in July.
  const std::string summer = same_under_every_zone("render skymap --zone Europe/Tallinn --text", kJuly);
  EXPECT_TRUE(summer.starts_with(
      "TARTU, 58°23'pl 26°45'ip, 1. Juuli 2027 kell 15.00, GMT+03 (Europe/Tallinn), efemeriid classic\n"))
      << summer;
}

// Without a place the start-up place keeps its standard zone +2 in summer too, so a file
// does not depend on the day it is made; the tables and the year chart alike.
TEST_F(FixedClock, TheStartUpPlaceKeepsItsStandardZoneInRenderedFiles) {
  const std::string tables = same_under_every_zone("render tables", kJuly);
  EXPECT_NE(tables.find("1. Juuli 2027"), std::string::npos) << tables;
  EXPECT_NE(tables.find("(GMT+02)"), std::string::npos) << tables;
  const std::string csv = same_under_every_zone("render calendar --csv -", kJuly);
  EXPECT_NE(csv.find("# title: MURSELOKANTIV 2027\n"), std::string::npos) << csv.substr(0, 300);
  EXPECT_NE(csv.find("# zone: +02:00\n"), std::string::npos) << csv.substr(0, 300);

  const std::string dir = scratch_dir("clock-png");
  for (const char* zone : kMachineZones) {
    const ProcessResult r = run_program("render skymap -o " + dir + "/" + std::string(zone).substr(0, 3) + ".png",
                                        at_instant(kJanuary, zone));
    ASSERT_EQ(r.status, 0) << zone << "\n" << r.out;
  }
  const std::string utc = read_file(dir + "/UTC.png");
  ASSERT_FALSE(utc.empty());
  for (const char* name : {"Ame", "Asi", "Eur"}) EXPECT_EQ(read_file(dir + "/" + name + ".png"), utc) << name;
}

// The interactive start-up: TARTU in the start-up rule's zone for the instant.
TEST_F(FixedClock, StartUpTakesTheInstantInTheStartUpZone) {
  const std::string dir = scratch_dir("clock-start-up");
  struct Case {
    long long instant;
    const char* extra;
    const char* time_line;
    const char* place_line;
  } cases[] = {
      {kJanuary, "", "2. Jaanuar 2027   kell 9.45", "58°23'pl  26°45'ip  (GMT+02)"},
      {kJuly, "", "1. Juuli 2027   kell 15.00", "58°23'pl  26°45'ip  (GMT+03)"},
      {kJanuary, "--city Tokyo", "2. Jaanuar 2027   kell 16.45", "35°45'pl  140°00'ip  (GMT+09)"},
      {kJuly, "--lat 40.71N --lon 74.01W --zone America/New_York", "1. Juuli 2027   kell 8.00",
       "40°43'pl  74°01'lp  (GMT-04)"},
  };
  for (const Case& c : cases) {
    std::string first;
    for (const char* zone : kMachineZones) {
      const std::string path = dir + "/screen.txt";
      const ProcessResult r = run_program(std::string("--device headless ") + c.extra +
                                              " --keys 'Down Down Down Down Enter text:" + path + " Esc End Enter'",
                                          at_instant(c.instant, zone));
      ASSERT_EQ(r.status, 0) << zone << " " << c.extra << "\n" << r.out;
      const std::string screen = read_file(path);
      if (first.empty()) first = screen;
      EXPECT_EQ(screen, first) << zone << " " << c.extra;
    }
    EXPECT_NE(first.find(std::string(c.time_line) + " ║"), std::string::npos) << c.extra << "\n" << first;
    EXPECT_NE(first.find(c.place_line), std::string::npos) << c.extra << "\n" << first;
  }
}

// A clock outside the program's years: render asks for a moment of its own.
TEST_F(FixedClock, AClockOutsideTheYearsAsksForAMoment) {
  constexpr long long k2150 = 5680281600;  // 2150-01-01 00:00 at Greenwich
  const ProcessResult sky = run_program("render skymap --text", at_instant(k2150, "UTC"));
  EXPECT_EQ(sky.status, 2) << sky.out;
  EXPECT_NE(sky.out.find("the system clock reads 2150-01-01 00:00 UTC, outside the years 1900 to 2099: give --at"),
            std::string::npos)
      << sky.out;
  const ProcessResult chart = run_program("render calendar --csv -", at_instant(k2150, "UTC"));
  EXPECT_EQ(chart.status, 2) << chart.out;
  EXPECT_NE(chart.out.find("give --year"), std::string::npos) << chart.out;
  // A moment or a year given, the clock has no say.
  EXPECT_EQ(run_program("render skymap --text --at 1993-03-21T22:00", at_instant(k2150, "UTC")).status, 0);
  EXPECT_EQ(run_program("render calendar --year 1996 --csv -", at_instant(k2150, "UTC")).status, 0);
}

}  // namespace
}  // namespace velmo::testing
