/*
 * Turns three daily positions into a continuous path and finds when the body reaches a given hour
 * angle or altitude. Track interpolates the position; EventFinder joins it with the place and the
 * sidereal time. Two of its searches refine a caller's guess step by step, while
 * crossings_between() scans an interval and needs none.
 */
#include "model/modern/events.h"

#include <cmath>
#include <numbers>

#include "model/modern/libnova_sky.h"

namespace velmo::model::modern {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kSettled = 0.1 / 86400.0;  // a tenth of a second
constexpr int kMaxSteps = 12;

// Wraps an angle into [-180, 180): 350 gives -10, and 180 gives -180. fmod keeps the sign of its
// dividend, so negative remainders need a full turn added.
double in_half_turn(double deg) {
  double d = std::fmod(deg + 180.0, 360.0);
  if (d < 0.0) d += 360.0;
  return d - 180.0;
}

// Lagrange's quadratic through (0, y0), (1, y1), (2, y2) at x.
double quadratic(const std::array<double, 3>& y, double x) {
  return y[0] * (x - 1.0) * (x - 2.0) / 2.0 - y[1] * x * (x - 2.0) + y[2] * x * (x - 1.0) / 2.0;
}

}  // namespace

Track::Track(double first, const std::array<astro::SkyPoint, 3>& nodes) : first_(first) {
  for (std::size_t k = 0; k < 3; ++k) {
    ra_[k] = nodes[k].ra;
    dec_[k] = nodes[k].dec;
    // Nodes at 359, 0 and 1 become 359, 360 and 361; left wrapped, the quadratic would swing back
    // through the whole circle. This relies on the body moving less than half a turn a day.
    if (k > 0) ra_[k] = ra_[k - 1] + in_half_turn(ra_[k] - ra_[k - 1]);
  }
}

Track::Track(double first, const astro::SkyPoint& fixed)
    : first_(first), ra_{fixed.ra, fixed.ra, fixed.ra}, dec_{fixed.dec, fixed.dec, fixed.dec} {}

astro::SkyPoint Track::at(double jd) const {
  const double x = jd - first_;
  double ra = std::fmod(quadratic(ra_, x), 360.0);
  if (ra < 0.0) ra += 360.0;
  return {ra, quadratic(dec_, x)};
}

double EventFinder::hour_angle(const Track& track, double jd) const {
  return in_half_turn(apparent_sidereal_deg(jd) + place_.lon_deg - track.at(jd).ra);
}

double EventFinder::altitude(const Track& track, double jd) const {
  const astro::SkyPoint p = track.at(jd);
  const double h = hour_angle(track, jd) * kRad, phi = place_.lat_deg * kRad, dec = p.dec * kRad;
  const double s = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h);
  // Rounding can push the sine just past 1 near the zenith, where asin would give NaN.
  return std::asin(std::fmax(-1.0, std::fmin(1.0, s))) / kRad;
}

double EventFinder::culmination(const Track& track, double guess, double target_deg) const {
  double t = guess;
  for (int i = 0; i < kMaxSteps; ++i) {
    // The angle still missing, divided by the sidereal rate, gives the time step: 90 degrees is
    // about 0.249 day. The body's own motion leaves a small remainder for the next round.
    const double step = in_half_turn(target_deg - hour_angle(track, t)) / kSiderealDegPerDay;
    t += step;
    if (std::fabs(step) < kSettled) break;
  }
  return t;
}

EventFinder::Arc EventFinder::arc(const Track& track, double jd, double h0_deg) const {
  const double phi = place_.lat_deg * kRad, dec = track.at(jd).dec * kRad;
  // The altitude formula solved for the cosine of the hour angle. On the equator with declination
  // 0 and h0 0 it is 0, a half arc of 90 degrees.
  const double c = (std::sin(h0_deg * kRad) - std::sin(phi) * std::sin(dec)) / (std::cos(phi) * std::cos(dec));
  if (c < -1.0) return {std::nullopt, false};  // above h0 all day
  if (c > 1.0) return {std::nullopt, true};    // below h0 all day
  return {std::acos(c) / kRad, false};
}

std::optional<double> EventFinder::crossing(const Track& track, double guess, double h0_deg, bool rising) const {
  double t = guess;
  for (int i = 0; i < kMaxSteps; ++i) {
    // Taken anew each round, because the declination changes as t moves.
    const Arc a = arc(track, t, h0_deg);
    if (!a.half_arc_deg) return std::nullopt;
    // A rising body is east of the meridian, where the hour angle is negative.
    const double target = rising ? -*a.half_arc_deg : *a.half_arc_deg;
    const double step = in_half_turn(target - hour_angle(track, t)) / kSiderealDegPerDay;
    t += step;
    if (std::fabs(step) < kSettled) break;
  }
  return t;
}

EventFinder::Crossings EventFinder::crossings_between(const Track& track, double begin, double end,
                                                      double h0_deg) const {
  constexpr double kStep = 1.0 / 24.0;
  Crossings found;
  double t0 = begin, a0 = altitude(track, begin) - h0_deg;
  while (t0 < end && !(found.rise && found.set)) {
    const double t1 = std::fmin(t0 + kStep, end), a1 = altitude(track, t1) - h0_deg;
    if ((a0 < 0.0) != (a1 < 0.0)) {
      // Bisection within the hour: the altitude is smooth and crosses once there.
      double lo = t0, hi = t1, alo = a0;
      // One hour shrinks to a tenth of a second in about 16 halvings.
      while (hi - lo > kSettled) {
        const double mid = (lo + hi) / 2.0, am = altitude(track, mid) - h0_deg;
        if ((am < 0.0) == (alo < 0.0)) {
          lo = mid;
          alo = am;
        } else {
          hi = mid;
        }
      }
      const double at = (lo + hi) / 2.0;
      // The sign at the start of the step tells the direction; an altitude of exactly h0 counts as
      // above.
      if (a0 < 0.0 && !found.rise) found.rise = at;
      if (a0 >= 0.0 && !found.set) found.set = at;
    }
    t0 = t1;
    a0 = a1;
  }
  return found;
}

}  // namespace velmo::model::modern
