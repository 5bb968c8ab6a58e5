#pragma once
// Where the views' numbers come from: positions for the observer's moment and the events
// of a day. Two implementations answer the same questions: the classic model of astro/
// (classic_ephemeris.*) and, where the build has it, a modern ephemeris (modern/, on
// libnova). The screens, their layouts, rounding rules and texts are the same for both.
#include <memory>
#include <optional>
#include <string_view>

#include "astro/catalogue.h"
#include "astro/day_events.h"
#include "astro/observer.h"
#include "astro/rise_set.h"
#include "astro/sky.h"

namespace velmo::model {

enum class EphemerisKind { classic, modern };

// What only the modern ephemeris gives, for the exports: per row of the year chart, in
// chart time (astro/day_events.h).
struct AlmanacExtras {
  // The Sun at -6 and -12 degrees, pinned as SunEvents pins dark_start and dark_end.
  double civil_dusk = 0.0, civil_dawn = 0.0;
  double nautical_dusk = 0.0, nautical_dawn = 0.0;
  // The Moon's upper limb at the horizon within the row; none where it does not happen.
  std::optional<double> moonrise, moonset;
};

class Ephemeris {
 public:
  virtual ~Ephemeris() = default;

  virtual EphemerisKind kind() const = 0;

  // The recomputation: writes lat_decimal and lon_decimal into the observer and the time
  // base, the Sun's position and vector and (with_planets) the planets' positions into the
  // sky, and with_status the date and place lines. Without planets, ra[1..5] and dec[1..5]
  // keep what they had; without status, the two lines keep what they had.
  virtual void recompute(astro::Observer& observer, astro::Sky& sky, bool with_planets, bool with_status) const = 0;

  // A point of the star catalogue, the Milky Way outline or the constellation table, given
  // for the catalogue's epoch, where it stands on the observer's date.
  virtual astro::SkyPoint fixed_point(const astro::SkyPoint& catalogue, const astro::Observer& observer) const = 0;

  // Days since the last full moon at the observer's moment, in [0, astro::kLunation).
  virtual double moon_age(const astro::Observer& observer) const = 0;

  // The tables: body 0 (the Sun) to 5 (Saturn), or a catalogue star given for the
  // catalogue's epoch, rising before and setting after its transit on the observer's
  // date, in the clock of zone_h.
  virtual astro::RiseSet body_rise_set(int body, const astro::Observer& observer, const astro::Sky& sky,
                                       int zone_h) const = 0;
  virtual astro::RiseSet star_rise_set(const astro::SkyPoint& star, const astro::Observer& observer,
                                       const astro::Sky& sky, int zone_h) const = 0;

  // The year chart: the events of the row of the observer's date, recomputed for 0:00 of
  // it. Calendar body 0 is Sirius, 1 to 5 the planets.
  virtual astro::SunEvents sun_events(const astro::Observer& observer, const astro::Sky& sky) const = 0;
  virtual astro::BodyEvents body_events(int body, const astro::Observer& observer, const astro::Sky& sky) const = 0;
  // Nothing where the ephemeris cannot tell.
  virtual std::optional<AlmanacExtras> almanac_extras(const astro::Observer& observer, const astro::Sky& sky) const = 0;
};

// The name typed after --ephemeris and written where a picture or file says which.
std::string_view ephemeris_name(EphemerisKind kind);
std::optional<EphemerisKind> parse_ephemeris_name(std::string_view name);

// A fresh ephemeris of that kind; none when this build has no such ephemeris (the web
// page has no modern one).
std::shared_ptr<const Ephemeris> make_ephemeris(EphemerisKind kind);
bool ephemeris_built(EphemerisKind kind);

}  // namespace velmo::model
