// The shared wait for a key or a click, with input queued before it starts, so that a
// click and the keys behind it are found in one poll.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

namespace velmo::platform {

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of KeyPress.
// The casts print codes as numbers, since 8-bit values would come out as characters.
void PrintTo(const KeyPress& k, std::ostream* os) {
  *os << "{key " << int(k.key) << ", scan " << int(k.scan_code) << (k.click ? ", click}" : "}");
}

namespace {

constexpr std::uint8_t kSpaceOnly[] = {key::space};
constexpr std::uint8_t kEnterOnly[] = {key::enter};

// An empty script means the queued input alone must end the wait. Otherwise the script's key shows
// that the queued input was passed over. For example, 0, 32, 'a' gives 'a' when extended keys are
// dropped, but with two_keys and only space accepted the 0 is passed over and the 32 is read as a
// space.
TEST(NextKeyOrClick, TheChoicesOfEachWait) {
  struct Case {
    const char* what;
    KeyWait wait;
    std::uint16_t click;             // queued first, 0 for none
    std::vector<std::uint8_t> keys;  // queued after it
    std::string script;              // tokens for the idle polls after that
    KeyPress expected;
  } cases[] = {
      {"left click", {}, kMouseLeft, {}, "", {key::enter, 0, true}},
      {"right click", {}, kMouseRight, {}, "", {key::esc, 0, true}},
      {"both buttons stand for nothing", {}, kMouseBoth, {}, "Esc", {key::esc, 0, false}},
      {"an ignored left click", {.left_click = std::nullopt}, kMouseLeft, {}, "Esc", {key::esc, 0, false}},
      {"a key read with a click replaces it", {}, kMouseLeft, {'x'}, "", {'x', 0, false}},
      {"dropped: the extended key and its scan code", {}, 0, {0, 32, 'a'}, "", {'a', 0, false}},
      {"dropped: with the click of its poll", {}, kMouseRight, {0, 72}, "a", {'a', 0, false}},
      {"two keys: the scan code reads as a key",
       {.extended = ExtendedKey::two_keys, .accepted = kSpaceOnly},
       0,
       {0, 32},
       "",
       {key::space, 0, false}},
      {"two keys: the 0 is a key of its own", {.extended = ExtendedKey::two_keys}, 0, {0, 32}, "", {0, 0, false}},
      {"read whole", {.extended = ExtendedKey::read_whole}, 0, {0, scan::up}, "", {0, scan::up, false}},
      {"keys not accepted are passed over",
       {.accepted = kEnterOnly},
       0,
       {'x', key::space},
       "Enter",
       {key::enter, 0, false}},
      {"a click's key must be accepted too", {.accepted = kSpaceOnly}, kMouseLeft, {}, "Space", {key::space, 0, false}},
  };
  for (const Case& c : cases) {
    // A new harness for each case, so no input left by one case reaches the next.
    testing::Harness h;
    // Queued before the wait starts, together with the keys, so the first poll finds both.
    if (c.click) h.console.input().push_mouse({c.click});
    for (std::uint8_t k : c.keys) h.console.input().push_char(k);
    h.script(c.script);
    KeyPress got;
    // A status of -1 means the wait returned by itself, not because the script ran out.
    EXPECT_EQ(h.run([&] { got = next_key_or_click(h.console, c.wait); }), -1) << c.what;
    EXPECT_EQ(got, c.expected) << c.what;
    // Catches a wait that returns too early, with script tokens still unread.
    EXPECT_TRUE(h.device.script_done()) << c.what;
  }
}

}  // namespace
}  // namespace velmo::platform
