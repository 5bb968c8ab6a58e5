/*
 * Formats numbers and signs as short pieces of text that callers join into fields, and rounds
 * minutes.
 */
#include "astro/text_helpers.h"

#include <cstdlib>

#include "astro/angles.h"

namespace velmo::astro {

std::string spaces(int n) {
  if (n <= 0) return {};
  return std::string(static_cast<std::size_t>(n), ' ');
}

char sign_char(double x) { return x < 0.0 ? '-' : '+'; }

int sign_of(double x) {
  if (x < 0.0) return -1;
  if (x > 0.0) return 1;
  return 0;
}

std::string int_to_text(int n) { return std::to_string(n); }

std::string zero_pad2(int n) { return std::abs(n) < 10 ? "0" : ""; }

std::string zero_pad3(int n) {
  const int magnitude = std::abs(n);
  if (magnitude < 10) return "00";
  if (magnitude < 100) return "0";
  return {};
}

int round_to_ten_minutes(int n) {
  const int rounded = 10 * round_to_int(static_cast<double>(n) / 10.0);
  // A result of 60 would need a carry into the hour: 57 gives 5.7, rounds to 6, becomes 60 and is
  // held at 50.
  return rounded == 60 ? 50 : rounded;
}

}  // namespace velmo::astro
