/*
 * Answers the ephemeris questions by handing values from the observer and the sky to the classic
 * functions of astro/. The rise, set and day event calls read the sidereal time and positions that
 * recompute() left in the sky, so it must have run for the same observer first, with planets when
 * a planet is asked for.
 */
#include "model/classic_ephemeris.h"

#include "astro/moon_phase.h"
#include "astro/time_base.h"

namespace velmo::model {
namespace {

constexpr int kSirius = 1;  // its star catalogue entry

astro::RiseSetPlace place_of(const astro::Observer& o, const astro::Sky& sky) {
  return {o.lat_decimal, o.lon_decimal, sky.noon_sidereal_time_h};
}

}  // namespace

void ClassicEphemeris::recompute(astro::Observer& observer, astro::Sky& sky, bool with_planets,
                                 bool with_status) const {
  if (with_status)
    astro::recompute_positions(observer, sky, with_planets, &kept_);
  else
    astro::recompute_positions_without_status(observer, sky, with_planets, &kept_);
}

astro::SkyPoint ClassicEphemeris::fixed_point(const astro::SkyPoint& catalogue, const astro::Observer&) const {
  // This model uses the catalogue place for every date, so the observer is ignored and no shift
  // from the epoch is applied.
  return catalogue;
}

double ClassicEphemeris::moon_age(const astro::Observer& observer) const { return astro::moon_age(observer); }

astro::RiseSet ClassicEphemeris::body_rise_set(int body, const astro::Observer& observer, const astro::Sky& sky,
                                               int zone_h) const {
  // The body is used directly as an index, unchecked: 0 is the Sun, 1 to 5 the planets.
  const auto i = static_cast<std::size_t>(body);
  return astro::classic_rise_set(place_of(observer, sky), sky.ra_deg[i], sky.dec_deg[i], zone_h);
}

astro::RiseSet ClassicEphemeris::star_rise_set(const astro::SkyPoint& star, const astro::Observer& observer,
                                               const astro::Sky& sky, int zone_h) const {
  return astro::classic_rise_set(place_of(observer, sky), star.ra, star.dec, zone_h);
}

astro::SunEvents ClassicEphemeris::sun_events(const astro::Observer& observer, const astro::Sky& sky) const {
  return astro::classic_sun_events(observer.lat_decimal, observer.lon_decimal, sky.noon_sidereal_time_h, sky.ra_deg[0],
                                   sky.dec_deg[0]);
}

astro::BodyEvents ClassicEphemeris::body_events(int body, const astro::Observer& observer,
                                                const astro::Sky& sky) const {
  astro::SkyPoint p{};
  // Calendar body 0 is Sirius, but index 0 of the sky arrays holds the Sun, so Sirius has to come
  // from the catalogue. From 1 to 5 both numberings agree.
  if (body == 0) {
    p = astro::catalogue_entry(kSirius);
  } else {
    const auto i = static_cast<std::size_t>(body);
    p = {sky.ra_deg[i], sky.dec_deg[i]};
  }
  return astro::classic_body_events(observer.lat_decimal, observer.lon_decimal, sky.noon_sidereal_time_h, p.ra, p.dec);
}

// Always empty, so callers must cope without twilight and Moon times.
std::optional<AlmanacExtras> ClassicEphemeris::almanac_extras(const astro::Observer&, const astro::Sky&) const {
  return std::nullopt;
}

}  // namespace velmo::model
