// Texts written in UTF-8 in the source and turned into CP437 bytes by the compiler.
#include "text/cp437.h"

#include <gtest/gtest.h>

#include <string_view>

namespace velmo::text {
namespace {

// The Estonian letters, the shared glyphs and a frame, with their bytes.
TEST(Cp437Literal, TheLettersAndGlyphsOfTheScreens) {
  struct Case {
    std::string_view encoded;
    std::string_view bytes;
  } cases[] = {
      {"õÕ"_cp437, "\x93\x93"},
      {"äÄ"_cp437, "\x84\x8E"},
      {"öÖ"_cp437, "\x94\x99"},
      {"üÜ"_cp437, "\x81\x9A"},
      {"â"_cp437, "\x83"},
      {"°░█"_cp437, "\xF8\xB0\xDB"},
      {"╔╚╗╝═║"_cp437, "\xC9\xC8\xBB\xBC\xCD\xBA"},
      {"   Ajavöönd:  GMT"_cp437, "   Ajav\x94\x94nd:  GMT"},
      {"plain ASCII ~"_cp437, "plain ASCII ~"},
      {""_cp437, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.encoded, c.bytes);
  EXPECT_EQ(glyph::shade, '\xB0');
  EXPECT_EQ(glyph::solid, '\xDB');
  EXPECT_EQ(glyph::degree, '\xF8');
}

// The bytes are a NUL-terminated array one longer than the characters written.
static_assert(sizeof("Päike"_cp437) == 6);
static_assert(std::string_view("Päike"_cp437).size() == 5);
static_assert(sizeof(""_cp437) == 1);

}  // namespace
}  // namespace velmo::text
