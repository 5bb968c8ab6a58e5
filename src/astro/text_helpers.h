#pragma once
// Small text builders for fixed-width number fields. Texts are CP437 bytes.
#include <string>

namespace velmo::astro {

// n spaces; empty when n <= 0.
std::string spaces(int n);
// '-' when x < 0, otherwise '+' (zero gives '+').
char sign_char(double x);
// -1, 0 or +1.
int sign_of(double x);
// Decimal digits, a leading '-' when negative, no padding.
std::string int_to_text(int n);
// Only the padding prefix, chosen on abs(n): a two-digit field is zero_pad2(n) + int_to_text(n).
std::string zero_pad2(int n);
std::string zero_pad3(int n);
// Minutes to the nearest ten, halves up; 55..59 give 50, so a rounded minute is never 60.
int round_to_ten_minutes(int n);

}  // namespace velmo::astro
