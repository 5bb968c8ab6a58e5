// A long seeded run of random tokens through the whole program on every adapter,
// with the rules of the checked run held throughout; and the observer check itself.
#include <sys/resource.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "devices/headless/script.h"
#include "support/checked_run.h"

namespace velmo::testing {
namespace {

using platform::GraphicsMode;

// Keys weighted toward moving through menus and screens, some typing, some clicks.
std::vector<platform::ScriptToken> random_tokens(std::size_t count, unsigned seed) {
  static const char* const kWeighted[] = {"Enter",
                                          "Enter",
                                          "Enter",
                                          "Enter",
                                          "Enter",
                                          "Esc",
                                          "Esc",
                                          "Esc",
                                          "Down",
                                          "Down",
                                          "Down",
                                          "Down",
                                          "Up",
                                          "Up",
                                          "Left",
                                          "Right",
                                          "Right",
                                          "Home",
                                          "End",
                                          "PgUp",
                                          "PgDn",
                                          "Space",
                                          "Space",
                                          "Backspace",
                                          "Tab",
                                          "Ins",
                                          "Del",
                                          "F1",
                                          "F10",
                                          "Ctrl+Q",
                                          "R",
                                          "C",
                                          "Ctrl+X",
                                          "Ctrl+E",
                                          "Ctrl+S",
                                          "Ctrl+D",
                                          "0",
                                          "1",
                                          "2",
                                          "5",
                                          "9",
                                          ".",
                                          "+",
                                          "-",
                                          "'",
                                          "\xC2\xB0",
                                          "v",
                                          "m",
                                          "t",
                                          "s",
                                          "u",
                                          "k",
                                          "a",
                                          "\"29.02.1996\"",
                                          "\"2100\"",
                                          "\"24.00\"",
                                          "\"+90\u00B001'\"",
                                          "\"-180\u00B000'\"",
                                          "\"-13\"",
                                          "\"$1F\""};
  static const char* const kClicks[] = {"LeftClick", "RightClick", "BothClick"};
  std::mt19937 rng(seed);
  std::string script;
  for (std::size_t i = 0; i < count; ++i) {
    // About one token in twelve is a click. Its position ranges over 720 by 480, far more than the
    // 80 by 25 cells of the text screen.
    if (rng() % 12 == 0) {
      script +=
          std::string(kClicks[rng() % 3]) + "@" + std::to_string(rng() % 720) + "," + std::to_string(rng() % 480) + " ";
    } else {
      script += std::string(kWeighted[rng() % std::size(kWeighted)]) + " ";
    }
  }
  auto parsed = platform::parse_script(script);
  EXPECT_TRUE(parsed) << parsed.error();
  return *parsed;
}

// The highest memory use of the whole process so far, which never falls again and includes tests
// that ran earlier in the same process. Linux reports it in KiB.
long peak_rss_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class Soak : public ::testing::TestWithParam<GraphicsMode> {};

// 25,000 tokens on each of the four adapters: 100,000 in all. "VÄLJA" starts a new program
// on the tokens that are left.
TEST_P(Soak, RandomTokensKeepEveryRuleOfTheProgram) {
  constexpr std::size_t kTokens = 25'000;
  // The seed depends on the adapter, so each one gets its own sequence, and a failing run can be
  // repeated with the same build.
  const std::vector<platform::ScriptToken> tokens = random_tokens(kTokens, 1993 + static_cast<unsigned>(GetParam()));
  ASSERT_EQ(tokens.size(), kTokens);
  CheckedRunOptions options;
  options.adapter = GetParam();
  options.help_dir = VELMO_HELP_DIR;
  std::size_t used = 0;
  int programs = 0;
  std::uint64_t in_graphics = 0, at_main_menu = 0;
  // Each pass runs one program on the tokens not yet used. If the first quits after 4,000 of them,
  // the next starts on the remaining 21,000.
  while (used < tokens.size()) {
    const std::vector<platform::ScriptToken> rest(tokens.begin() + static_cast<std::ptrdiff_t>(used), tokens.end());
    const CheckedRun run = run_checked(rest, options);
    ++programs;
    ASSERT_EQ(run.violation, "") << "program " << programs << ", from token " << used;
    ASSERT_TRUE(run.status == 0 || run.status == 3);
    // Without at least one idle, a program that ended with status 0 would use up no tokens and
    // this loop would never finish.
    ASSERT_GT(run.idles, 0u);
    in_graphics += run.graphics_idles;
    at_main_menu += run.main_menu_idles;
    // Status 3 means the script ran out, so everything left was used. After status 0 the idles
    // stand for the tokens taken before the program ended.
    used += run.status == 3 ? rest.size() : run.idles;
  }
  std::printf("%zu tokens, %d programs, %llu at the main menu, %llu on a graphics screen, peak RSS %.1f MiB\n", used,
              programs, static_cast<unsigned long long>(at_main_menu), static_cast<unsigned long long>(in_graphics),
              static_cast<double>(peak_rss_kib()) / 1024.0);
  // The tokens reach the screens, not only the menus.
  EXPECT_GT(at_main_menu, kTokens / 50);
  if (GetParam() != GraphicsMode::none) {
    EXPECT_GT(in_graphics, kTokens / 50);
  }
  RecordProperty("peak_rss_kib", std::to_string(peak_rss_kib()));
}

INSTANTIATE_TEST_SUITE_P(EveryAdapter, Soak,
                         ::testing::Values(GraphicsMode::vga, GraphicsMode::ega, GraphicsMode::herc,
                                           GraphicsMode::none));

// The fuzz target runs one input after another in a process: what one leaves (a city
// chosen, options switched, a year chart drawn) must not reach the next.
TEST(CheckedRun, NothingCarriesOverFromOneInputToTheNext) {
  const auto tokens = [](std::string_view script) { return platform::parse_script(script).value(); };
  // A picks a city in Asia and hides the planets and the Milky Way; B draws a year chart
  // and then shows the place and the switches.
  const std::vector<platform::ScriptToken> a =
      tokens("Down Down Down Down Enter Down Enter Down Enter Right Enter Down Down Enter Down Enter");
  const std::vector<platform::ScriptToken> b = tokens("Down Enter Enter Esc Down Down Down Enter");
  CheckedRunOptions options;
  options.help_dir = VELMO_HELP_DIR;
  options.keep_final_screen = true;
  // The order is A, B, B, A, whatever the names suggest: `b_second` runs right after A and
  // `b_first` after another B. B is thus seen after a different input and after itself, and A
  // before and after the others.
  const CheckedRun a_first = run_checked(a, options);
  const CheckedRun b_second = run_checked(b, options);
  const CheckedRun b_first = run_checked(b, options);
  const CheckedRun a_second = run_checked(a, options);
  ASSERT_EQ(a_first.violation, "");
  ASSERT_EQ(b_first.violation, "");
  // If both inputs ended on the same screen, state carried from one to the other could go
  // unnoticed and the equalities below would prove little.
  EXPECT_NE(a_first.final_screen, b_first.final_screen);  // the two leave different states
  EXPECT_GT(a_first.graphics_idles + b_first.graphics_idles, 0u);
  EXPECT_TRUE(a_first == a_second);
  EXPECT_TRUE(b_first == b_second);
}

TEST(ObserverCheck, StatesTheDialogsRefuseAreFound) {
  // The unspoiled observer must pass first. Otherwise a fault reported below might come from the
  // starting values and not from the field a case changes.
  const astro::Observer good;
  EXPECT_EQ(observer_fault(good), "");
  struct Case {
    const char* what;
    // The lambdas capture nothing, which is what lets them convert to a plain function pointer.
    void (*spoil)(astro::Observer&);
    const char* field;
  };
  const Case cases[] = {
      {"29 February 1997", [](astro::Observer& o) { o.year = 1997, o.month = 2, o.day = 29; }, "date"},
      {"year 2100", [](astro::Observer& o) { o.year = 2100; }, "date"},
      {"month 13", [](astro::Observer& o) { o.month = 13; }, "date"},
      {"24 hours", [](astro::Observer& o) { o.hour = 24; }, "time"},
      {"minute -1", [](astro::Observer& o) { o.minute = -1; }, "time"},
      {"zone +13", [](astro::Observer& o) { o.zone = 13; }, "zone"},
      {"latitude 90 deg 01", [](astro::Observer& o) { o.lat_deg = 90, o.lat_min = 1; }, "latitude"},
      {"latitude minutes against the degrees' sign", [](astro::Observer& o) { o.lat_deg = 5, o.lat_min = -30; },
       "latitude"},
      {"longitude 181", [](astro::Observer& o) { o.lon_deg = 181, o.lon_min = 0; }, "longitude"},
      {"place of 15 characters", [](astro::Observer& o) { o.place_name = std::string(15, 'A'); }, "place"},
  };
  for (const Case& c : cases) {
    astro::Observer o = good;
    c.spoil(o);
    // The decimals are worked out again from the spoiled values, so they agree with the degrees
    // and minutes and the fault can only lie in the field under test. For 90 degrees and 1 minute
    // this gives about 90.017, for 5 and -30 it gives 4.5.
    o.lat_decimal = o.lat_deg + o.lat_min / 60.0;
    o.lon_decimal = o.lon_deg + o.lon_min / 60.0;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the field's name. An empty message, meaning no fault was found, fails
    // the check.
    EXPECT_EQ(observer_fault(o).rfind(c.field, 0), 0u) << c.what << ": " << observer_fault(o);
  }
}

}  // namespace
}  // namespace velmo::testing
