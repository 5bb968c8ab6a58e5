/*
 * Answers month lengths and names from fixed tables, with months counted from 1. Lookups go
 * through at(), so a month outside 1..12 throws std::out_of_range.
 */
#include "astro/calendar.h"

#include <array>
#include <string_view>

#include "text/cp437.h"

namespace velmo::astro {

namespace {

constexpr std::array<int, 12> kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::array<std::string_view, 12> kFullNames{"Jaanuar",   "Veebruar", "Märts"_cp437, "Aprill",
                                                      "Mai",       "Juuni",    "Juuli",       "August",
                                                      "September", "Oktoober", "November",    "Detsember"};
constexpr std::array<std::string_view, 12> kShortNames{"Jaan.", "Veebr.", "Märts"_cp437, "Aprill", "Mai",  "Juuni",
                                                       "Juuli", "Aug.",   "Sept.",       "Okt.",   "Nov.", "Dets."};

// Month 0 wraps to the largest size_t, which at() rejects as it does 12 and above.
std::size_t month_slot(int m) { return static_cast<std::size_t>(m - 1); }

}  // namespace

int month_lengths(int m) { return kLengths.at(month_slot(m)); }

std::string month_name(int m) { return std::string(kFullNames.at(month_slot(m))); }

std::string month_short_name(int m) { return std::string(kShortNames.at(month_slot(m))); }

bool is_leap_year(int year) { return year % 4 == 0; }

// February 1900 gives 29 days under this leap rule, February 1993 gives 28 from the table.
int days_in_month(int m, int year) { return (m == 2 && is_leap_year(year)) ? 29 : month_lengths(m); }

}  // namespace velmo::astro
