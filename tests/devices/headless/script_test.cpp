/*
 * Turns script text into tokens and checks what each kind carries: key bytes, a mouse word with an
 * optional position, or a snapshot kind with its path. Text that does not parse gives an error
 * message instead of tokens. The key tests go through keys_of, which joins the bytes of all
 * tokens; the others look at the parse result or its message directly.
 */
#include "devices/headless/script.h"

#include <gtest/gtest.h>

#include "platform/input.h"

namespace velmo::platform {
namespace {

// The message of a script that fails to parse, or "" for one that parses.
std::string error_of(const Result<std::vector<ScriptToken>>& parsed) { return parsed ? "" : parsed.error(); }

// Token boundaries are lost in the joined bytes. The check for success does not stop the function,
// so it is meant for text that parses.
std::vector<std::uint8_t> keys_of(const std::string& text) {
  const auto p = parse_script(text);
  EXPECT_TRUE(p.ok()) << p.error();
  std::vector<std::uint8_t> all;
  for (const auto& t : p.value()) all.insert(all.end(), t.keys.begin(), t.keys.end());
  return all;
}

TEST(Script, NamedKeysAreCaseInsensitive) {
  using V = std::vector<std::uint8_t>;
  EXPECT_EQ(keys_of("Enter esc SPACE Backspace Tab"), (V{13, 27, 32, 8, 9}));
  // A key without a character is two bytes, 0 and then its scan code, so Up is 0, 72.
  EXPECT_EQ(keys_of("Up Down Left Right"), (V{0, 72, 0, 80, 0, 75, 0, 77}));
  EXPECT_EQ(keys_of("Home End PgUp PgDn Ins Del"), (V{0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}));
  // F1 to F10 run from scan code 59 to 68, and Ctrl with a letter is the letter's place in the
  // alphabet, from 1 to 26.
  EXPECT_EQ(keys_of("F1 f10 Ctrl+A ctrl+z"), (V{0, 59, 0, 68, 1, 26}));
}

TEST(Script, SingleCharactersAndQuotedTextAreTypedInCp437) {
  using V = std::vector<std::uint8_t>;
  EXPECT_EQ(keys_of("U t 5 ä"), (V{'U', 't', '5', 0x84}));
  EXPECT_EQ(keys_of("\" 02\""), (V{' ', '0', '2'}));
  // Inside quotes a backslash keeps the next quote or backslash as text. Code page 437 has no o
  // with a tilde, so 0x93, its o with a circumflex, stands in.
  EXPECT_EQ(keys_of(R"("a\"b\\" "õ°")"), (V{'a', '"', 'b', '\\', 0x93, 0xF8}));
}

TEST(Script, CommentsRunToTheEndOfTheLine) {
  using V = std::vector<std::uint8_t>;
  EXPECT_EQ(keys_of("Enter # Esc Esc\nSpace"), (V{13, 32}));
}

TEST(Script, ClicksCarryAnOptionalPosition) {
  const auto p = parse_script("LeftClick RightClick@3,4 BothClick@0,479");
  ASSERT_TRUE(p.ok()) << p.error();
  ASSERT_EQ(p.value().size(), 3u);
  EXPECT_EQ(p.value()[0].mouse_word, kMouseLeft);
  EXPECT_FALSE(p.value()[0].at);
  EXPECT_EQ(p.value()[1].mouse_word, kMouseRight);
  EXPECT_EQ(*p.value()[1].at, std::make_pair(3, 4));
  EXPECT_EQ(p.value()[2].mouse_word, kMouseBoth);
  EXPECT_EQ(*p.value()[2].at, std::make_pair(0, 479));
}

TEST(Script, SnapshotsKeepTheirPaths) {
  const auto p = parse_script("text:a.txt attr:/tmp/b.attr png:c.png");
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.value()[0].kind, ScriptToken::Kind::text_snapshot);
  EXPECT_EQ(p.value()[1].kind, ScriptToken::Kind::attr_snapshot);
  EXPECT_EQ(p.value()[2].kind, ScriptToken::Kind::png_snapshot);
  EXPECT_EQ(p.value()[1].path, "/tmp/b.attr");
}

TEST(Script, BadTokensAreNamedInTheError) {
  // Several of these are near misses: F11 is one past the last function key, Ctrl takes a letter,
  // a position needs both numbers, and two characters need quotes.
  for (const char* bad : {"Enter Bogus", "F11", "Ctrl+1", "LeftClick@1", "LeftClick@a,b", "\"open", "png:", "ab"}) {
    const auto p = parse_script(bad);
    EXPECT_FALSE(p.ok()) << bad;
  }
  EXPECT_NE(parse_script("Enter Bogus").error().find("Bogus"), std::string::npos);
}

// A position no screen has (720 x 480 pixels is the largest) is refused before it is
// multiplied into pixels.
TEST(Script, ClickPositionsBeyondEveryScreenAreRefused) {
  // 268435457 times a cell width of 8 is 2147483656, more than a 32-bit int holds; the last number
  // does not even fit 64 bits. 720 and 480 are the first values refused, 719 and 479 the last
  // accepted.
  for (const char* bad : {"LeftClick@268435457,1", "LeftClick@1,2147483647", "RightClick@720,0", "BothClick@0,480",
                          "LeftClick@99999999999999999999,1"}) {
    const auto p = parse_script(bad);
    EXPECT_FALSE(p.ok()) << bad;
    EXPECT_NE(p.error().find("click position"), std::string::npos) << p.error();
  }
  EXPECT_TRUE(parse_script("LeftClick@719,479").ok());
}

// Messages show a readable prefix of a bad token, with control and invalid bytes escaped.
TEST(Script, BadTokensAreShownShortAndPrintable) {
  struct Case {
    std::string script;
    std::string shown;
  } cases[] = {
      {std::string(120000, 'x'), "unknown script token: " + std::string(40, 'x') + "..."},
      {"b\x01\xff\x1b[2J", "unknown script token: b\\x01\\xff\\x1b[2J"},
      {"\"ab\ncd", "unterminated text token: \"ab\\x0acd"},
      {"päev\\", "unknown script token: päev\\\\"},
  };
  // The prefix is 40 characters, followed by dots if anything was cut. A typed backslash is
  // doubled so that it cannot be read as an escape.
  for (const Case& c : cases) EXPECT_EQ(error_of(parse_script(c.script)), c.shown);
}

}  // namespace
}  // namespace velmo::platform
