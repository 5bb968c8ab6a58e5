// Angle and number helpers and the text helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "astro/angles.h"
#include "astro/text_helpers.h"

namespace velmo::astro {
namespace {

// Whole turns are added or taken off until the angle lies above 0 and up to 360, so nonzero
// multiples of 360 give 360 while 0 itself stays 0. For instance -400 + 720 = 320, and 37369.5 -
// 103 * 360 = 289.5.
TEST(Angles, NormalizeDegrees) {
  struct Case {
    double x, want;
  };
  const Case cases[] = {
      {359.5, 359.5},
      {360.0, 360.0},
      {720.0, 360.0},
      {725.0, 5.0},
      {-30.0, 330.0},
      {-360.0, 360.0},
      {-400.0, 320.0},
      {0.0, 0.0},
      {180.25, 180.25},
      // 103 turns: 360*k is past the 16-bit range (a 16-bit product gives a wrong angle).
      {37369.5, 289.5},
      {-37369.5, 70.5},
  };
  for (const Case& c : cases) EXPECT_NEAR(normalize_degrees(c.x), c.want, 1e-9) << c.x;
}

// Unlike normalize_degrees, the range here includes 0 and leaves out 360. The first three checks
// are exact because a result just under 360 would be the wrong end of the turn.
TEST(Angles, DegreesInTurnNeverGives360) {
  EXPECT_EQ(degrees_in_turn(360.0), 0.0);
  EXPECT_EQ(degrees_in_turn(-720.0), 0.0);
  EXPECT_EQ(degrees_in_turn(-1e-15), 0.0);  // 360 - 1e-15 rounds to 360
  EXPECT_DOUBLE_EQ(degrees_in_turn(-30.0), 330.0);
  EXPECT_DOUBLE_EQ(degrees_in_turn(359.5), 359.5);
}

TEST(Angles, InverseFunctionsAtTheirEnds) {
  struct Case {
    const char* what;
    double got, want;
  };
  const Case cases[] = {
      {"arcsin_deg(1)", arcsin_deg(1.0), 90.0},
      {"arcsin_deg(-1)", arcsin_deg(-1.0), -90.0},
      {"arcsin_deg(0.5)", arcsin_deg(0.5), 30.0},
      {"arccos_deg(0)", arccos_deg(0.0), 90.0},
      {"arccos_deg(-1)", arccos_deg(-1.0), 180.0},
      {"arccos_deg(1)", arccos_deg(1.0), 0.0},
      {"arccos_deg(-0.5)", arccos_deg(-0.5), 120.0},
      {"arccos_deg(0.5)", arccos_deg(0.5), 60.0},
      // Beyond the domain by rounding: the end values, not NaN.
      {"arcsin_deg(1+2e-16)", arcsin_deg(1.0 + 2.3e-16), 90.0},
      {"arcsin_deg(-1-2e-16)", arcsin_deg(-1.0 - 2.3e-16), -90.0},
      {"arccos_deg(1+2e-16)", arccos_deg(1.0 + 2.3e-16), 0.0},
      {"arccos_deg(-1-2e-16)", arccos_deg(-1.0 - 2.3e-16), 180.0},
      {"arctan_deg(1)", arctan_deg(1.0), 45.0},
      {"arctan_deg(-1)", arctan_deg(-1.0), -45.0},  // no quadrant correction
      {"tan_deg(45)", tan_deg(45.0), 1.0},
      {"sin_deg(30)", sin_deg(30.0), 0.5},
      {"cos_deg(60)", cos_deg(60.0), 0.5},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-12) << c.what;
  EXPECT_DOUBLE_EQ(arcsin_rad(1.0), kHalfPi);
  EXPECT_DOUBLE_EQ(arccos_rad(-1.0), kPi);
  // A tiny negative argument must keep its sign and not collapse to zero.
  EXPECT_LT(arctan_deg(-1e-6), 0.0);
}

TEST(Angles, RealMod) {
  // The quotient is cut toward zero, so the result takes the sign of the first argument: -7 - (-2)
  // * 3 = -1, and 7 - (-2) * (-3) = 1.
  EXPECT_DOUBLE_EQ(real_mod(-7.0, 3.0), -1.0);
  EXPECT_DOUBLE_EQ(real_mod(7.5, 2.0), 1.5);
  EXPECT_DOUBLE_EQ(real_mod(7.0, -3.0), 1.0);
}

TEST(Angles, WholeNumbersThroughThe32BitIntermediate) {
  // Halves go away from zero on both sides, not to the nearest even number.
  EXPECT_EQ(round_to_int(2.5), 3);
  EXPECT_EQ(round_to_int(-2.5), -3);
  EXPECT_EQ(round_to_int(2.4999), 2);
  EXPECT_EQ(trunc_to_int(-2.9), -2);
  EXPECT_EQ(trunc_to_int(40000.7), 40000);  // past 16 bits, still exact
  // Out of range and NaN are clamped rather than undefined.
  EXPECT_EQ(trunc_to_int(1e12), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(trunc_to_int(-1e12), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(round_to_int(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Angles, Sexagesimal) {
  struct Case {
    double x;
    int d, m, s;
  };
  const Case cases[] = {
      {-33.87, -33, -52, -12}, {10.99999, 10, 59, 60}, {12.2625, 12, 15, 45}, {0.5, 0, 30, 0}, {-0.5, 0, -30, 0},
  };
  for (const Case& c : cases) {
    const Dms r = decimal_to_dms(c.x);
    EXPECT_EQ(r.d, c.d) << c.x;
    EXPECT_EQ(r.m, c.m) << c.x;
    EXPECT_EQ(r.s, c.s) << c.x;
  }
  EXPECT_NEAR(dms_to_decimal(58, 23, 0), 58.383333333333, 1e-11);
  // The signed parts are simply summed, -26 - 45/60 = -26.75, so the minutes and seconds of a
  // negative angle must be passed as negative too.
  EXPECT_DOUBLE_EQ(dms_to_decimal(-26, -45, 0), -26.75);
  EXPECT_NEAR(dms_to_decimal(-33, -52, -12), -33.87, 1e-12);
}

TEST(TextHelpers, Fields) {
  // The pad functions return only the missing zeros; the caller appends the number itself.
  EXPECT_EQ(zero_pad2(7) + int_to_text(7), "07");
  EXPECT_EQ(zero_pad2(12), "");
  EXPECT_EQ(zero_pad2(-5), "0");  // chosen on the magnitude
  EXPECT_EQ(zero_pad3(5), "00");
  EXPECT_EQ(zero_pad3(42), "0");
  EXPECT_EQ(zero_pad3(100), "");
  EXPECT_EQ(int_to_text(-305), "-305");
  EXPECT_EQ(int_to_text(0), "0");
  EXPECT_EQ(spaces(3), "   ");
  EXPECT_EQ(spaces(0), "");
  EXPECT_EQ(spaces(-3), "");
  EXPECT_EQ(sign_char(0.0), '+');
  EXPECT_EQ(sign_char(-0.1), '-');
  EXPECT_EQ(sign_of(0.0), 0);
  EXPECT_EQ(sign_of(-2.0), -1);
  EXPECT_EQ(sign_of(0.001), 1);
}

// A last digit of 5 or more rounds up, except that 55 to 59 go down to 50, so the result never
// becomes 60 and stays a valid minute.
TEST(TextHelpers, RoundToTenMinutes) {
  const int cases[][2] = {{0, 0},   {4, 0},   {5, 10},  {14, 10}, {15, 20},
                          {44, 40}, {45, 50}, {54, 50}, {55, 50}, {59, 50}};
  for (const auto& c : cases) EXPECT_EQ(round_to_ten_minutes(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace velmo::astro
