#pragma once
// The classic model of astro/ behind the ephemeris interface: every number as the model
// computes it, unchanged.
#include "astro/kept_positions.h"
#include "model/ephemeris.h"

namespace velmo::model {

class ClassicEphemeris final : public Ephemeris {
 public:
  EphemerisKind kind() const override { return EphemerisKind::classic; }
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
  // The positions of the days this model computed: a memo, which changes no answer, so
  // it may change under const (the model computes on one thread).
  mutable astro::KeptPositions kept_;
};

}  // namespace velmo::model
