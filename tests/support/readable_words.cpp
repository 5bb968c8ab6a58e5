/*
 * Looks for each text of a frame in the rows of a terminal grid and fails the test for those that
 * do not stand there as whole words. Grid and texts are both brought to Unicode first, so that one
 * position is one character.
 */
#include "support/readable_words.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace velmo::testing {
namespace {

bool word_char(char32_t c) {
  if (c < 0x80) return std::isalnum(static_cast<int>(c)) != 0;
  // Latin letters with marks; signs (·, ×), the glyphs of stars and planets, box,
  // block and braille characters are not.
  return c >= 0xC0 && c < 0x250 && c != 0xD7 && c != 0xF7;
}

}  // namespace

void expect_texts_readable(const platform::Frame& frame, const platform::terminal::TermGrid& grid,
                           const std::function<bool(const platform::FrameText&)>& skip, int min_texts) {
  std::vector<std::u32string> rows;
  std::string all;
  for (int r = 1; r <= grid.rows; ++r) {
    std::u32string row;
    for (int c = 1; c <= grid.columns; ++c) {
      row += grid.at(c, r).ch;
      platform::append_utf8(all, grid.at(c, r).ch);
    }
    rows.push_back(row);
    all += '\n';
  }
  int checked = 0;
  for (const platform::FrameText& t : frame.texts) {
    if (skip(t)) continue;
    // Counted before the blank test below, so a text of spaces counts towards min_texts without
    // being looked for.
    ++checked;
    // Spaces around a text are not part of it.
    std::u32string want;
    for (const char ch : t.text) want += platform::cp437_to_unicode(static_cast<std::uint8_t>(ch));
    want.erase(0, want.find_first_not_of(U' '));
    want.erase(want.find_last_not_of(U' ') + 1);
    if (want.empty()) continue;
    bool found = false;
    for (const std::u32string& row : rows) {
      // A hit inside a longer word does not end the search: for "Mar" in "Mars Mar", position 0 is
      // rejected because of the s, and position 5 is accepted.
      for (std::size_t at = row.find(want); at != std::u32string::npos && !found; at = row.find(want, at + 1)) {
        // A neighbouring letter matters only where the text's own edge is a word character, so
        // "(12" may follow a letter directly.
        const bool clear_before = at == 0 || !word_char(row[at - 1]) || !word_char(want.front());
        const bool clear_after =
            at + want.size() >= row.size() || !word_char(row[at + want.size()]) || !word_char(want.back());
        found = clear_before && clear_after;
      }
      if (found) break;
    }
    EXPECT_TRUE(found) << "\"" << platform::cp437_to_utf8(t.text) << "\" is not in the cells:\n" << all;
  }
  EXPECT_GE(checked, min_texts);
}

}  // namespace velmo::testing
