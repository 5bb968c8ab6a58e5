#pragma once
// Events of a body over two days: its positions at three nodes a day apart, interpolated,
// and the moments where its hour angle or altitude takes a given value, found by
// iteration on the true sidereal rate. Times are Julian days of Universal Time.
#include <array>
#include <optional>

#include "astro/catalogue.h"

namespace velmo::model::modern {

inline constexpr double kSiderealDegPerDay = 360.985647;

struct Place {
  double lat_deg = 0.0;
  double lon_deg = 0.0;  // east positive
};

// A body's place between first and first + 2 days (a little beyond is extrapolated).
class Track {
 public:
  // nodes[k] at first + k days.
  Track(double first, const std::array<astro::SkyPoint, 3>& nodes);
  // A fixed point of the sky: a star.
  Track(double first, const astro::SkyPoint& fixed);

  astro::SkyPoint at(double jd) const;
  double first() const { return first_; }

 private:
  double first_;
  std::array<double, 3> ra_;  // unwrapped across 0/360
  std::array<double, 3> dec_;
};

class EventFinder {
 public:
  explicit EventFinder(const Place& place) : place_(place) {}

  // Local hour angle of the track at jd, degrees in [-180, 180).
  double hour_angle(const Track& track, double jd) const;
  // Geometric altitude of the centre, degrees.
  double altitude(const Track& track, double jd) const;

  // The moment nearest guess where the hour angle is target_deg (0 upper, 180 lower
  // culmination).
  double culmination(const Track& track, double guess, double target_deg) const;
  // The moment nearest guess where the track rises (or sets) through altitude h0_deg;
  // none when, on the way, the body stays above or below that altitude all day.
  std::optional<double> crossing(const Track& track, double guess, double h0_deg, bool rising) const;
  // The semi-diurnal arc for altitude h0 at jd, degrees; none when the body stays above
  // (below_all_day false) or below (true) all day.
  struct Arc {
    std::optional<double> half_arc_deg;
    bool below_all_day = false;
  };
  Arc arc(const Track& track, double jd, double h0_deg) const;

  // Every crossing of altitude h0 between begin and end, scanned hour by hour.
  struct Crossings {
    std::optional<double> rise, set;  // the first of each
  };
  Crossings crossings_between(const Track& track, double begin, double end, double h0_deg) const;

  const Place& place() const { return place_; }

 private:
  Place place_;
};

}  // namespace velmo::model::modern
