#pragma once
// Degree trigonometry, angle normalisation and sexagesimal conversion.
// Names ending in _deg take and give degrees, those ending in _rad radians.
#include <cstdint>
#include <numbers>

namespace velmo::astro {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = std::numbers::pi / 2.0;

// Whole numbers are made from reals through a signed 32-bit intermediate: truncation
// toward zero, rounding with halves away from zero. Values beyond the 32-bit range
// (and NaN, as 0) are clamped, so a bad input gives a wrong number, never undefined
// behaviour.
std::int32_t trunc_to_int(double x);
std::int32_t round_to_int(double x);

double deg_to_rad(double x_deg);
double rad_to_deg(double x_rad);
double sin_deg(double x_deg);
double cos_deg(double x_deg);
double tan_deg(double x_deg);
double tan_rad(double x_rad);

// Inverse functions built from arctan and the square root. Arguments beyond +-1
// (by rounding) are taken as +-1: arcsin gives +-pi/2, arccos 0 or pi.
double arcsin_rad(double x);
double arccos_rad(double x);
double arcsin_deg(double x);
double arccos_deg(double x);
// No quadrant correction: the result is in (-90, 90).
double arctan_deg(double x);

// Brings an angle into one turn. Values in [0, 360) pass unchanged; an exact nonzero
// multiple of 360 ends as 360, not 0. k and 360*k are 32-bit integers (a 16-bit
// product would break for the planets' mean anomalies after a few decades).
double normalize_degrees(double x_deg);
// normalize_degrees with a final 360 taken as 0, for results that must lie in [0, 360):
// a tiny negative angle plus 360 rounds to 360 exactly.
double degrees_in_turn(double x_deg);

// Remainder of a by b with the sign of a: (a/b - trunc(a/b)) * b.
double real_mod(double a, double b);

// (d + m/60) + s/3600; a negative angle has all three parts negative or zero.
double dms_to_decimal(int d, int m, int s);

struct Dms {
  int d = 0;
  int m = 0;
  int s = 0;  // rounded, so it can be 60; callers do not carry it over
};
// Degrees or hours to their sexagesimal parts; all parts of a negative x are negative.
Dms decimal_to_dms(double x);

}  // namespace velmo::astro
