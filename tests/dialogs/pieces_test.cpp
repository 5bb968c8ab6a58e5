/*
 * Checks how typed text is cut into pieces by position and how a piece becomes a number, or no
 * value if it cannot be read completely.
 */
#include "dialogs/pieces.h"

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

// Leading blanks, then a sign, then $ are allowed in that order; values must fit -32768..32767.
TEST(PieceReading, SpacesSignDigitsAndHexadecimal) {
  struct Case {
    const char* piece;
    std::optional<int> value;
  } cases[] = {
      {"5", 5},
      {" 5", 5},
      {"  07", 7},
      {"+7", 7},
      {"-07", -7},
      {"$1F", 31},
      {"$ff", 255},
      {"-$A", -10},
      {"32767", 32767},
      {"-32768", -32768},
      {"5 ", {}},
      {"", {}},
      {"  ", {}},
      {"+", {}},
      {"-", {}},
      {"$", {}},
      {"1a", {}},
      {"$G", {}},
      {"- 5", {}},
      {"5.", {}},
      {"++5", {}},
      {"32768", {}},
      {"-32769", {}},
      {"\xF8"
       "5",
       {}},
      {"1 2", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(read_piece(c.piece), c.value) << '"' << c.piece << '"';
}

// Positions count from 1. A cut past the end gives what is left, or nothing.
TEST(PieceReading, PiecesAreCutByPositionAndShortTextsGiveShortPieces) {
  EXPECT_EQ(piece_at("05.03.1997", 1, 2), "05");
  EXPECT_EQ(piece_at("05.03.1997", 7, 4), "1997");
  EXPECT_EQ(piece_at("05.03.199", 7, 4), "199");
  EXPECT_EQ(piece_at("05.03", 7, 4), "");
  EXPECT_EQ(char_at("05.03", 3), '.');
  EXPECT_EQ(char_at("05.03", 6), '\0');
}

}  // namespace
}  // namespace velmo::dialogs
