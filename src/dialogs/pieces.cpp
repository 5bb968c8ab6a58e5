/*
 * Turns parts of an entered text into numbers without exceptions: positions outside the text give
 * an empty piece or '\0', and an empty piece fails to parse.
 */
#include "dialogs/pieces.h"

#include <cstddef>

namespace velmo::dialogs {
namespace {

constexpr int kLimit = 32768;  // magnitude of the most negative 16-bit value

int digit_value(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  // A letter in base 10 fails here: 'A' is 10, which is not below the base.
  return v < base ? v : -1;
}

}  // namespace

std::optional<int> read_piece(std::string_view piece) {
  std::size_t i = 0;
  while (i < piece.size() && piece[i] == ' ') ++i;
  bool negative = false;
  if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) {
    negative = piece[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < piece.size() && piece[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == piece.size()) return std::nullopt;  // no digits at all
  int magnitude = 0;
  for (; i < piece.size(); ++i) {
    const int d = digit_value(piece[i], base);
    if (d < 0) return std::nullopt;
    magnitude = magnitude * base + d;
    // Checked after every digit, so the next product stays far inside int: at most 32768 * 16 +
    // 15.
    if (magnitude > kLimit) return std::nullopt;
  }
  // Only a minus sign may go with 32768: "-32768" passes and "32768" fails.
  if (!negative && magnitude == kLimit) return std::nullopt;
  return negative ? -magnitude : magnitude;
}

std::string_view piece_at(std::string_view text, int from, int length) {
  const auto start = static_cast<std::size_t>(from - 1);
  // substr throws when start lies past the end, so such positions return early.
  if (from < 1 || length <= 0 || start >= text.size()) return {};
  return text.substr(start, static_cast<std::size_t>(length));
}

char char_at(std::string_view text, int position) {
  if (position < 1 || static_cast<std::size_t>(position) > text.size()) return '\0';
  return text[static_cast<std::size_t>(position - 1)];
}

}  // namespace velmo::dialogs
