/*
 * Exercises map_key, which turns a browser key name and the held modifiers into the bytes a
 * program reads. A character or control key gives one byte, an extended key gives 0 followed by
 * its scan code, and a key with no meaning gives an empty vector. The calls share no state, so
 * cases can be added in any order.
 */
#include "devices/web/web_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::platform::web {
namespace {

using Codes = std::vector<std::uint8_t>;
// The modifiers are filled by position, in the order Ctrl, Alt, Meta. Reordering the fields of
// KeyMods would silently change what these constants mean.
constexpr KeyMods kNone{};
constexpr KeyMods kCtrl{true, false, false};
constexpr KeyMods kAlt{false, true, false};
constexpr KeyMods kAltGr{true, true, false};
constexpr KeyMods kMeta{false, false, true};

// Some keys are listed under two names that must agree, such as "Escape" and "Esc". Function keys
// follow 58 plus their number, so F9 gives 67.
TEST(WebKeys, NamedKeysGiveTheKitsCodes) {
  struct Case {
    const char* key;
    Codes want;
  } cases[] = {
      {"Enter", {13}},       {"Escape", {27}},       {"Esc", {27}},
      {"Backspace", {8}},    {"Tab", {9}},           {"ArrowUp", {0, 72}},
      {"Down", {0, 80}},     {"ArrowLeft", {0, 75}}, {"ArrowRight", {0, 77}},
      {"Home", {0, 71}},     {"End", {0, 79}},       {"PageUp", {0, 73}},
      {"PageDown", {0, 81}}, {"Insert", {0, 82}},    {"Delete", {0, 83}},
      {"F1", {0, 59}},       {"F9", {0, 67}},        {"F10", {0, 68}},
      {" ", {32}},           {"Spacebar", {32}},
  };
  for (const Case& c : cases) EXPECT_EQ(map_key(c.key, kNone), c.want) << c.key;
}

// An F followed by digits is not enough: "F01" must not pass as F1, and "Fx" and "" have no number
// to read.
TEST(WebKeys, KeysWithoutACodeGiveNothing) {
  for (const char* key :
       {"F11", "F12", "F13", "F0", "F01", "Shift", "Control", "Dead", "Unidentified", "AudioVolumeMute", "Fx", ""})
    EXPECT_EQ(map_key(key, kNone), Codes{}) << key;
}

// Õ has no byte of its own: it shares õ's, as everywhere in the program.
TEST(WebKeys, EstonianLettersAndSignsComeAsCp437) {
  struct Case {
    const char* key;
    std::uint8_t want;
  } cases[] = {{"õ", 0x93}, {"Õ", 0x93}, {"ä", 0x84}, {"Ä", 0x8E}, {"ö", 0x94}, {"Ö", 0x99},
               {"ü", 0x81}, {"Ü", 0x9A}, {"°", 0xF8}, {"a", 'a'},  {"Z", 'Z'},  {"5", '5'}};
  for (const Case& c : cases) {
    // The braces make a vector holding this one byte. Parentheses would make a vector of that many
    // zeros.
    EXPECT_EQ(map_key(c.key, kNone), Codes{c.want}) << c.key;
    // AltGr (Ctrl+Alt on some systems) and Alt with a letter of no ASCII still type it.
    if (c.want >= 0x80) {
      EXPECT_EQ(map_key(c.key, kAltGr), Codes{c.want}) << c.key;
      EXPECT_EQ(map_key(c.key, kAlt), Codes{c.want}) << c.key;
    }
  }
  EXPECT_EQ(map_key("€", kNone), Codes{}) << "no CP437 byte";
}

TEST(WebKeys, CtrlLettersAreControlCodesAndOtherShortcutsGiveNothing) {
  EXPECT_EQ(map_key("a", kCtrl), Codes{1});
  // The code is the letter's place in the alphabet, whatever its case: S is the 19th letter.
  EXPECT_EQ(map_key("S", kCtrl), Codes{19});
  EXPECT_EQ(map_key("z", kCtrl), Codes{26});
  EXPECT_EQ(map_key("5", kCtrl), Codes{});
  EXPECT_EQ(map_key("õ", kCtrl), Codes{});
  EXPECT_EQ(map_key("x", kAlt), Codes{});
  EXPECT_EQ(map_key("c", kMeta), Codes{});
  EXPECT_EQ(map_key("Enter", kCtrl), Codes{13});
}

}  // namespace
}  // namespace velmo::platform::web
