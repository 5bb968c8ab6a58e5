/*
 * Stateless numeric helpers for the astronomy code. The degree functions convert and hand over to
 * radian ones, and real numbers become integers through to_int32, on which the angle reduction,
 * the remainder and the sexagesimal split all depend.
 */
#include "astro/angles.h"

#include <cmath>
#include <limits>

namespace velmo::astro {

namespace {

std::int32_t to_int32(double whole) {
  constexpr double lowest = std::numeric_limits<std::int32_t>::min();
  constexpr double highest = std::numeric_limits<std::int32_t>::max();
  // Casting a double that does not fit is undefined in C++, so the limits are tested before the
  // cast. NaN needs its own test because it fails both comparisons.
  if (std::isnan(whole)) return 0;
  if (whole <= lowest) return std::numeric_limits<std::int32_t>::min();
  if (whole >= highest) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(whole);
}

}  // namespace

std::int32_t trunc_to_int(double x) { return to_int32(std::trunc(x)); }

std::int32_t round_to_int(double x) { return to_int32(std::round(x)); }

double deg_to_rad(double x_deg) { return x_deg * kPi / 180.0; }

double rad_to_deg(double x_rad) { return x_rad * 180.0 / kPi; }

double sin_deg(double x_deg) { return std::sin(deg_to_rad(x_deg)); }

double cos_deg(double x_deg) { return std::cos(deg_to_rad(x_deg)); }

double tan_deg(double x_deg) { return tan_rad(deg_to_rad(x_deg)); }

double tan_rad(double x_rad) { return std::sin(x_rad) / std::cos(x_rad); }

double arcsin_rad(double x) {
  // At the ends the square root below would be 0 and the division would fail, so they are answered
  // directly.
  if (x >= 1.0) return kHalfPi;
  if (x <= -1.0) return -kHalfPi;
  return std::atan(x / std::sqrt(1.0 - x * x));
}

double arccos_rad(double x) {
  if (x >= 1.0) return 0.0;
  if (x <= -1.0) return kPi;
  if (x == 0.0) return kHalfPi;
  // For negative x the arctangent is negative and adding pi moves it into the second quadrant:
  // -0.5 gives -pi/3, then 2*pi/3.
  double r = std::atan(std::sqrt(1.0 - x * x) / x);
  if (r < 0.0) r += kPi;
  return r;
}

double arcsin_deg(double x) { return rad_to_deg(arcsin_rad(x)); }

double arccos_deg(double x) { return rad_to_deg(arccos_rad(x)); }

double arctan_deg(double x) { return rad_to_deg(std::atan(x)); }

// The product 360*k is exact in 32 bits for every angle the program forms; it is held
// in 64 bits only so that a huge argument cannot overflow it.
double normalize_degrees(double x_deg) {
  // This step takes off one turn too many and the next puts it back: 725 becomes 725 - 720 - 360 =
  // -355, then 5. For 720 it leaves -360, where k is -1, and the result is 360.
  if (x_deg >= 360.0) {
    const std::int32_t k = trunc_to_int(x_deg / 360.0);
    x_deg = x_deg - static_cast<double>(std::int64_t{360} * k) - 360.0;
  }
  if (x_deg < 0.0) {
    const std::int32_t k = trunc_to_int(x_deg / 360.0);
    x_deg = x_deg - static_cast<double>(std::int64_t{360} * k) + 360.0;
  }
  return x_deg;
}

double degrees_in_turn(double x_deg) {
  const double x = normalize_degrees(x_deg);
  return x >= 360.0 ? x - 360.0 : x;
}

double real_mod(double a, double b) {
  // For -7 and 3, q is about -2.333, its fraction -0.333, and the result -1. A zero b gives NaN.
  const double q = a / b;
  return (q - static_cast<double>(trunc_to_int(q))) * b;
}

double dms_to_decimal(int d, int m, int s) {
  return (static_cast<double>(d) + static_cast<double>(m) / 60.0) + static_cast<double>(s) / 3600.0;
}

Dms decimal_to_dms(double x) {
  Dms r;
  r.d = trunc_to_int(x);
  // For -33.87, d is -33, minutes is -52.2, m is -52 and s is -12.
  const double minutes = (x - static_cast<double>(r.d)) * 60.0;
  r.m = trunc_to_int(minutes);
  r.s = round_to_int((minutes - static_cast<double>(r.m)) * 60.0);
  return r;
}

}  // namespace velmo::astro
