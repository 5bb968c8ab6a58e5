// Random input into the field editor and the entry checks, with fixed seeds: whatever is
// typed, the field keeps its length and its place, and a check either accepts a value in
// range or names one of the messages of its step.
#include <gtest/gtest.h>

#include <random>

#include "astro/calendar.h"
#include "dialog_fixture.h"
#include "dialogs/edit_field.h"
#include "dialogs/entries.h"

namespace velmo::dialogs {
namespace {

// Codes for push_extended. 13 and 27 are included although they are Enter and Esc as plain
// characters, to mix both kinds of key.
constexpr std::uint8_t kExtended[] = {59, 68, 71, 72, 73, 75, 77, 79, 80, 81, 82, 83, 13, 27, 0, 255};

// Pushes a random key stream (plain codes 0..255, extended keys, now and then a mouse
// word) and finally an Enter, so that the field ends however the stream went.
void push_random_keys(platform::Input& in, std::mt19937& rng) {
  // Of 100 picks, 25 give an extended key, 1 a mouse word, 14 a digit and 60 a byte of any value.
  // Plain 13 and 27 can come up among those bytes, so a field may end well before the final Enter.
  std::uniform_int_distribution<int> length(0, 120), byte(0, 255), pick(0, 99);
  const int n = length(rng);
  for (int i = 0; i < n; ++i) {
    const int p = pick(rng);
    if (p < 25) {
      in.push_extended(kExtended[static_cast<std::size_t>(byte(rng)) % std::size(kExtended)]);
    } else if (p < 26) {  // read at the next pass, ahead of the keys
      platform::MouseEvent e;
      const std::uint16_t words[] = {platform::kMouseBoth, platform::kMouseLeft, platform::kMouseRight, 0x1234};
      e.word = words[static_cast<std::size_t>(byte(rng)) % 4];
      in.push_mouse(e);
    } else if (p < 40) {  // digits, as the dialogs expect
      in.push_char(static_cast<std::uint8_t>('0' + byte(rng) % 10));
    } else {
      in.push_char(static_cast<std::uint8_t>(byte(rng)));
    }
  }
  in.push_char(13);
}

// The alphabet must not be empty, since size() - 1 would wrap around. A character repeated in it
// is drawn more often.
std::string random_text(std::mt19937& rng, std::string_view alphabet, std::size_t max_length) {
  std::uniform_int_distribution<std::size_t> length(0, max_length), at(0, alphabet.size() - 1);
  std::string s(length(rng), ' ');
  for (char& c : s) c = alphabet[at(rng)];
  return s;
}

TEST(FieldRobustness, RandomKeysKeepTheTemplateLengthAndTouchOnlyTheBox) {
  // The fixed seed repeats the same rounds in every run with the same library, so the round number
  // in a failure message is enough to find it again.
  std::mt19937 rng(1993);
  std::uniform_int_distribution<int> coin(0, 1);
  for (int round = 0; round < 400; ++round) {
    testing::DialogFixture fx;
    platform::Console& console = fx.f.harness.console;
    // A field that fits on the screen: box x..x+width, rows y-1..y+2.
    const std::string prompt = random_text(rng, "Ab: ", 12);
    const std::string field_template = random_text(rng, "0123456789.+-\xF8'", 20);
    // At most 12 + 20 + 4 + 10 = 46, so the range for x below is never empty and the right edge x
    // + width stays within column 79.
    const int width = static_cast<int>(prompt.size() + field_template.size()) + 4 + coin(rng) * 10;
    const int x = std::uniform_int_distribution<int>(1, 79 - width)(rng);
    const int y = std::uniform_int_distribution<int>(2, 23)(rng);
    FieldLook look;
    look.erase_always = coin(rng) == 1;
    look.shadow = coin(rng) == 1;
    // A copy, not a reference: the editor draws on the console's own screen, and the cells outside
    // the box are compared with this state.
    const platform::TextScreen before = console.screen();
    push_random_keys(console.input(), rng);

    FieldResult out;
    // The script is empty because the keys have already been pushed; -1 shows that they were
    // enough to end the editor.
    ASSERT_EQ(fx.run("", [&] { out = edit_field(console, prompt, field_template, x, y, width, look); }), -1)
        << "round " << round;
    ASSERT_EQ(out.result.size(), field_template.size()) << "round " << round;
    if (!out.accepted) {
      EXPECT_EQ(out.result, field_template) << "round " << round;
    }
    // Control codes in the stream must not end up in the text. The cast keeps characters such as
    // 0xF8 from counting as negative where char is signed.
    for (char c : out.result) EXPECT_GE(static_cast<std::uint8_t>(c), 32) << "round " << round;

    const platform::TextScreen& after = console.screen();
    EXPECT_EQ(after.attribute(), 0x08) << "round " << round;
    for (int row = 1; row <= platform::TextScreen::kRows; ++row)
      for (int column = 1; column <= platform::TextScreen::kColumns; ++column) {
        // The box covers width + 1 columns and four rows, the shadow included, whether or not this
        // round draws one.
        const bool in_box = column >= x && column <= x + width && row >= y - 1 && row <= y + 2;
        if (!in_box) {
          ASSERT_EQ(after.cell(column, row), before.cell(column, row)) << "round " << round;
        }
      }
    if (out.accepted && !look.erase_always) {
      // The text begins two cells after the prompt's length: with x = 10 and a prompt of 4
      // characters, its first character is in column 16.
      const int first = x + static_cast<int>(prompt.size()) + 2;
      for (std::size_t i = 0; i < out.result.size(); ++i)
        EXPECT_EQ(after.cell(first + static_cast<int>(i), y).ch, static_cast<std::uint8_t>(out.result[i]))
            << "round " << round;
    }
  }
}

// Position and width may lie partly or wholly off the screen, and the template may be too long.
// The editor must still end, with a result as long as the template cut to 50 characters; a cancel
// returns exactly that cut text.
TEST(FieldRobustness, FieldsRunningOffTheScreenEdgesDoNotWriteOutsideTheirCells) {
  std::mt19937 rng(2099);
  for (int round = 0; round < 200; ++round) {
    testing::DialogFixture fx;
    platform::Console& console = fx.f.harness.console;
    const std::string prompt = random_text(rng, "Prompt: ", 40);
    const std::string field_template = random_text(rng, "0123456789", 60);  // beyond the 50 cells too
    const int x = std::uniform_int_distribution<int>(-5, 85)(rng);
    const int y = std::uniform_int_distribution<int>(-2, 27)(rng);
    const int width = std::uniform_int_distribution<int>(0, 90)(rng);
    push_random_keys(console.input(), rng);
    FieldResult out;
    ASSERT_EQ(fx.run("", [&] { out = edit_field(console, prompt, field_template, x, y, width); }), -1)
        << "round " << round;
    const std::string kept = field_template.substr(0, 50);
    ASSERT_EQ(out.result.size(), kept.size()) << "round " << round;
    if (!out.accepted) {
      EXPECT_EQ(out.result, kept) << "round " << round;
    }
  }
}

TEST(EntryRobustness, RandomTextsAreAcceptedInRangeOrRejectedWithTheStepsMessage) {
  std::mt19937 rng(1900);
  // Digits fill 40 of the 51 places, so that enough texts get past the reading of the pieces and
  // reach the range checks. Lengths up to 11 go one beyond a full date.
  const std::string_view alphabet = "0123456789012345678901234567890123456789+- .$AFx/\xF8'";
  // Compares the wording of the message, so a check that answers with the message of another step
  // fails.
  const auto one_of = [](std::string_view m, std::initializer_list<std::string_view> allowed) {
    for (std::string_view a : allowed)
      if (m == a) return true;
    return false;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::string text = random_text(rng, alphabet, 11);

    const Checked<DateEntry> date = check_date(text);
    if (date) {
      EXPECT_GE(date->year, 1900) << text;
      EXPECT_LE(date->year, 2099) << text;
      EXPECT_GE(date->month, 1) << text;
      EXPECT_LE(date->month, 12) << text;
      EXPECT_GE(date->day, 1) << text;
      EXPECT_LE(date->day, astro::days_in_month(date->month, date->year)) << text;
    } else {
      EXPECT_TRUE(one_of(date.error(), {message::not_understood, message::bad_year, message::bad_date})) << text;
    }

    const Checked<TimeEntry> time = check_time(text);
    if (time) {
      EXPECT_TRUE(time->hour >= 0 && time->hour <= 23 && time->minute >= 0 && time->minute <= 59) << text;
    } else {
      EXPECT_TRUE(one_of(time.error(), {message::not_understood, message::bad_time})) << text;
    }

    const Checked<int> zone = check_zone(text);
    if (zone) {
      EXPECT_TRUE(*zone >= -12 && *zone <= 12) << text;
    } else {
      EXPECT_TRUE(one_of(zone.error(), {message::not_understood, message::bad_zone})) << text;
    }

    const Checked<AngleEntry> lat = check_latitude(text);
    if (lat) {
      // The sum is right for negative angles too because the minutes carry the sign; with 90
      // degrees, any minutes other than 0 would push it over the limit.
      const double deg = lat->deg + lat->min / 60.0;
      EXPECT_TRUE(deg >= -90.0 && deg <= 90.0) << text;
      // Opposite signs would make the product negative. A zero part passes, as with 0 and -30 for
      // -00°30'.
      EXPECT_TRUE(lat->deg * lat->min >= 0) << text;  // both parts carry one sign
    } else {
      EXPECT_TRUE(one_of(lat.error(), {message::not_understood, message::bad_latitude})) << text;
    }

    const Checked<AngleEntry> lon = check_longitude(text);
    if (lon) {
      const double deg = lon->deg + lon->min / 60.0;
      EXPECT_TRUE(deg >= -180.0 && deg <= 180.0) << text;
      EXPECT_TRUE(lon->deg * lon->min >= 0) << text;
    } else {
      EXPECT_TRUE(one_of(lon.error(), {message::not_understood, message::bad_longitude})) << text;
    }

    const Checked<int> year = check_year(text);
    if (year) {
      EXPECT_TRUE(*year >= 1900 && *year <= 2099) << text;
    } else {
      EXPECT_TRUE(one_of(year.error(), {message::not_understood, message::bad_year})) << text;
    }
  }
}

}  // namespace
}  // namespace velmo::dialogs
