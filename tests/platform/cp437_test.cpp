/*
 * Checks the conversion between CP437 bytes and Unicode or UTF-8 in both directions, and what
 * replaces a character that has no byte.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace velmo::platform {
namespace {

TEST(Cp437, EveryByteRoundTripsThroughUnicode) {
  for (int b = 0x20; b < 0x100; ++b) {
    // Left out like the bytes below 0x20: these are ASCII control codes.
    if (b == 0x7F) continue;
    const auto byte = static_cast<std::uint8_t>(b);
    EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(byte)), byte) << std::hex << b;
  }
}

TEST(Cp437, EstonianLettersAndSymbols) {
  struct Case {
    const char* utf8;
    // õ and Õ share 0x93, so Õ reads back as õ.
    const char* cp437;
  } cases[] = {
      {"õ", "\x93"}, {"Õ", "\x93"}, {"ä", "\x84"}, {"Ä", "\x8E"},           {"ö", "\x94"},
      {"Ö", "\x99"}, {"ü", "\x81"}, {"Ü", "\x9A"}, {"â", "\x83"},           {"°", "\xF8"},
      {"░", "\xB0"}, {"█", "\xDB"}, {"▀", "\xDF"}, {"╔═╗", "\xC9\xCD\xBB"}, {"╦", "\xCB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8_to_cp437(c.utf8), c.cp437) << c.utf8;
  }
  EXPECT_EQ(cp437_to_utf8("M\x84rts P\x93hi"), "Märts Põhi");
}

TEST(Cp437, CharactersWithoutAByteBecomeQuestionMarks) {
  // One question mark per character, not per byte: € takes three bytes in UTF-8.
  EXPECT_EQ(utf8_to_cp437("a€b"), "a?b");
  EXPECT_EQ(utf8_to_cp437("\xC3"), "?");  // truncated sequence
}

}  // namespace
}  // namespace velmo::platform
