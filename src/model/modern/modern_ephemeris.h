#pragma once
// The modern ephemeris: the apparent places of libnova's theories (libnova_sky.*), the
// day's events found by iteration (events.*), the standard altitudes of the almanacs.
#include <array>
#include <unordered_map>

#include "model/ephemeris.h"
#include "model/modern/events.h"
#include "model/modern/libnova_sky.h"

namespace velmo::model {

class ModernEphemeris final : public Ephemeris {
 public:
  EphemerisKind kind() const override { return EphemerisKind::modern; }
  void recompute(astro::Observer& observer, astro::Sky& sky, bool with_planets, bool with_status) const override;
  astro::SkyPoint fixed_point(const astro::SkyPoint& catalogue, const astro::Observer& observer) const override;
  double moon_age(const astro::Observer& observer) const override;
  astro::RiseSet body_rise_set(int body, const astro::Observer& observer, const astro::Sky& sky,
                               int zone_h) const override;
  astro::RiseSet star_rise_set(const astro::SkyPoint& star, const astro::Observer& observer, const astro::Sky& sky,
                               int zone_h) const override;
  astro::SunEvents sun_events(const astro::Observer& observer, const astro::Sky& sky) const override;
  astro::BodyEvents body_events(int body, const astro::Observer& observer, const astro::Sky& sky) const override;
  std::optional<AlmanacExtras> almanac_extras(const astro::Observer& observer, const astro::Sky& sky) const override;

 private:
  // The positions of a body at the three nodes (base + k) - offset, k = 0, 1, 2 (Julian
  // days of UT): base a whole or half day, so that the next day's nodes are the same
  // numbers and come from the memo.
  modern::Track track(modern::Body body, double base, double offset) const;
  const modern::Apparent& node(modern::Body body, double jd) const;
  astro::RiseSet rise_set(const modern::Track& track, const astro::Observer& observer, double start,
                          double h0_deg) const;

  const modern::Geocentric& geocentric(modern::Body body, double jd) const;
  // Where the nodes (day + k) - offset, k = newest and on, follow the ones of the day
  // before (the year chart's rows, a day step), the places of the Sun and the planets for
  // the days ahead are summed at once (modern::sun_and_planets_j2000).
  void read_ahead(double day, double offset, int newest) const;

  // The nodes computed last, a few for each body: the rows of a year share theirs. A
  // node's apparent place goes through libnova's nutation, which keeps its last value for
  // a tenth of a day, so the places (and every time found from them) depend on when they
  // are worked out: this keeps the order of that work as it is.
  struct Node {
    double jd = 0.0;
    modern::Apparent place{};
    bool filled = false;
  };
  static constexpr std::size_t kKept = 6;
  mutable std::array<std::array<Node, kKept>, 7> kept_{};
  mutable std::array<std::size_t, 7> next_{};

  // The theories' part of every node worked out, by body and moment, a pure function of
  // them: the year chart's two passes and the year's table after them each sum the series
  // of a node once. Some three years of a body's nodes, then it starts again.
  static constexpr std::size_t kGeocentricKept = 1200;
  mutable std::array<std::unordered_map<double, modern::Geocentric>, 7> geocentric_{};

  // The days and offsets of the nodes asked for last, to tell a run of days.
  struct Asked {
    double day = 0.0, offset = 0.0;
    bool filled = false;
  };
  static constexpr int kReadAhead = 32;  // days
  mutable std::array<Asked, 4> asked_{};
  mutable std::size_t next_asked_ = 0;
};

}  // namespace velmo::model
