#include "model/modern/modern_ephemeris.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/catalogue.h"
#include "astro/moon_phase.h"
#include "astro/status_texts.h"
#include "astro/text_helpers.h"
#include "astro/time_base.h"

namespace velmo::model {
namespace {

using modern::Body;
using modern::EventFinder;
using modern::Track;

constexpr double kSunHorizonDeg = -50.0 / 60.0;   // the upper limb, with the refraction at the horizon
constexpr double kStarHorizonDeg = -34.0 / 60.0;  // the refraction at the horizon
constexpr double kCivilDeg = -6.0, kNauticalDeg = -12.0, kAstronomicalDeg = -18.0;
constexpr double kEarthRadiusKm = 6378.14;
constexpr double kKmPerAu = 149597870.7;
constexpr int kSirius = 1;  // its star catalogue entry
constexpr double kRate = modern::kSiderealDegPerDay;

Body body_of(int i) { return static_cast<Body>(i); }  // 0 Sun, 1 Mercury .. 5 Saturn

double date_jd(const astro::Observer& o) { return modern::julian_day(o.year, o.month, o.day); }

// The observer's clock time less the zone, days: the moment from 0:00 UT of the date.
double clock_shift(const astro::Observer& o) {
  return (static_cast<double>(o.hour) + static_cast<double>(o.minute) / 60.0 - o.zone) / 24.0;
}

double moment_jd(const astro::Observer& o) { return date_jd(o) + clock_shift(o); }

modern::Place place_of(const astro::Observer& o) { return {o.lat_decimal, o.lon_decimal}; }

bool at_pole(const astro::Observer& o) { return std::fabs(o.lat_decimal) >= 90.0; }

// The chart's clock runs this many days ahead of UT: the zone of the nearest meridian.
double chart_offset(const astro::Observer& o) {
  return static_cast<double>(astro::round_to_int(o.lon_decimal / 15.0)) / 24.0;
}

// The first upper culmination at or after start.
double first_transit(const EventFinder& f, const Track& track, double start) {
  const double ahead = std::fmod(360.0 - f.hour_angle(track, start), 360.0);
  return f.culmination(track, start + ahead / kRate, 0.0);
}

// Degrees of the clock from start, 15 an hour.
double clock_deg(double jd, double start) { return (jd - start) * 360.0; }

// The rising (or setting) nearest guess, or where that falls outside the day from begin,
// the one a sidereal day later or earlier when that falls inside: so that a time read
// with the day's date is the event of that day, as almanacs list them. On a day with
// none (the one before it and the one after it lie just outside), the nearest.
struct DayCrossing {
  double t = 0.0;
  bool inside = true;
};
DayCrossing crossing_in_day(const EventFinder& f, const Track& track, double guess, double h0, bool rising,
                            double begin) {
  constexpr double kSiderealDay = 360.0 / kRate;
  const auto inside = [&](double t) { return t >= begin && t < begin + 1.0; };
  const double t = f.crossing(track, guess, h0, rising).value_or(guess);
  if (inside(t)) return {t, true};
  const std::optional<double> other = f.crossing(track, t + (t < begin ? kSiderealDay : -kSiderealDay), h0, rising);
  if (other && inside(*other)) return {*other, true};
  return {t, false};
}

// The Sun through h0 in the evening before and the morning after its lower culmination
// at midnight, in chart time from noon; pinned as the classic model pins them.
struct Pair {
  double evening = 0.0, morning = 0.0;
};
Pair night_pair(const EventFinder& f, const Track& sun, double noon, double midnight, double h0) {
  const EventFinder::Arc a = f.arc(sun, midnight, h0);
  if (!a.half_arc_deg) return a.below_all_day ? Pair{0.0, 360.0} : Pair{180.0, 180.0};
  const double from_midnight = (180.0 - *a.half_arc_deg) / kRate;
  std::optional<double> evening = f.crossing(sun, midnight - from_midnight, h0, false);
  std::optional<double> morning = f.crossing(sun, midnight + from_midnight, h0, true);
  // Near the days without a night the declination of the evening differs from the
  // morning's: look hour by hour where the iteration found nothing on its side.
  if (!evening || *evening > midnight) evening = f.crossings_between(sun, noon, midnight, h0).set;
  if (!morning || *morning < midnight) morning = f.crossings_between(sun, midnight, noon + 1.0, h0).rise;
  Pair p{evening ? clock_deg(*evening, noon) : 0.0, morning ? clock_deg(*morning, noon) : 360.0};
  if (p.evening < 0.0 || p.evening > 270.0) p.evening = 0.0;
  if (p.morning > 360.0 || p.morning < 90.0) p.morning = 360.0;
  return p;
}

double moon_horizon_deg(double distance_km) {
  const double parallax_deg = astro::rad_to_deg(std::asin(kEarthRadiusKm / distance_km));
  return 0.7275 * parallax_deg + kStarHorizonDeg;
}

}  // namespace

const modern::Apparent& ModernEphemeris::node(Body body, double jd) const {
  const auto b = static_cast<std::size_t>(body);
  for (const Node& n : kept_[b])
    if (n.filled && n.jd == jd) return n.place;
  Node& n = kept_[b][next_[b]];
  next_[b] = (next_[b] + 1) % kKept;
  n = {jd, modern::apparent_of(geocentric(body, jd), jd), true};
  return n.place;
}

const modern::Geocentric& ModernEphemeris::geocentric(Body body, double jd) const {
  std::unordered_map<double, modern::Geocentric>& kept = geocentric_[static_cast<std::size_t>(body)];
  if (const auto found = kept.find(jd); found != kept.end()) return found->second;
  if (kept.size() >= kGeocentricKept) kept.clear();
  return kept.emplace(jd, modern::geocentric_j2000(body, jd)).first->second;
}

void ModernEphemeris::read_ahead(double day, double offset, int newest) const {
  bool follows = false, seen = false;
  for (const Asked& a : asked_) {
    follows = follows || (a.filled && a.day == day - 1.0 && a.offset == offset);
    seen = seen || (a.filled && a.day == day && a.offset == offset);
  }
  if (!seen) {
    asked_[next_asked_] = {day, offset, true};
    next_asked_ = (next_asked_ + 1) % asked_.size();
  }
  // The nodes' moments as node() is asked for them, to the last bit.
  if (!follows || geocentric_[0].contains((day + newest) - offset)) return;
  std::vector<double> jds;
  for (int m = newest; m < newest + kReadAhead; ++m) jds.push_back((day + m) - offset);
  const modern::SunAndPlanets places = modern::sun_and_planets_j2000(jds);
  // Room for all of them in each, so that the Sun's newest node tells for the six.
  const bool full = std::any_of(geocentric_.begin(), geocentric_.begin() + places.size(),
                                [&](const auto& kept) { return kept.size() + jds.size() > kGeocentricKept; });
  for (std::size_t b = 0; b < places.size(); ++b) {
    if (full) geocentric_[b].clear();
    for (std::size_t i = 0; i < jds.size(); ++i) geocentric_[b].insert_or_assign(jds[i], places[b][i]);
  }
}

Track ModernEphemeris::track(Body body, double base, double offset) const {
  if (body != Body::moon) read_ahead(base, offset, 2);
  std::array<astro::SkyPoint, 3> nodes{};
  for (int k = 0; k < 3; ++k) {
    const modern::Apparent& a = node(body, (base + k) - offset);
    nodes[static_cast<std::size_t>(k)] = {a.ra_deg, a.dec_deg};
  }
  return Track(base - offset, nodes);
}

void ModernEphemeris::recompute(astro::Observer& obs, astro::Sky& sky, bool with_planets, bool with_status) const {
  obs.lon_decimal = astro::dms_to_decimal(obs.lon_deg, obs.lon_min, 0);
  obs.lat_decimal = astro::dms_to_decimal(obs.lat_deg, obs.lat_min, 0);

  sky.day_count = astro::day_count_of(obs.year, obs.month, obs.day, obs.hour, obs.minute);
  const double local_mean_noon = date_jd(obs) + 0.5 - obs.lon_decimal / 360.0;
  sky.noon_sidereal_time_h =
      astro::degrees_in_turn(modern::apparent_sidereal_deg(local_mean_noon) + obs.lon_decimal) / 15.0;
  const double jd = moment_jd(obs);
  read_ahead(date_jd(obs), -clock_shift(obs), 0);  // (date + 0) - -shift is date + shift
  sky.local_sidereal_time_deg = astro::degrees_in_turn(modern::apparent_sidereal_deg(jd) + obs.lon_decimal);

  // Through the kept nodes: at 0:00 of a date in the chart's own zone, as the year
  // chart's passes recompute, the moment is the first node of the row.
  const modern::Apparent sun = node(Body::sun, jd);
  sky.ra_deg[0] = sun.ra_deg;
  sky.dec_deg[0] = sun.dec_deg;
  const double r = sun.distance_km / kKmPerAu;
  sky.sun_x = r * astro::cos_deg(sun.dec_deg) * astro::cos_deg(sun.ra_deg);
  sky.sun_y = r * astro::cos_deg(sun.dec_deg) * astro::sin_deg(sun.ra_deg);
  sky.sun_z = r * astro::sin_deg(sun.dec_deg);
  if (with_planets)
    for (int i = 1; i < astro::kBodyCount; ++i) {
      const modern::Apparent p = node(body_of(i), jd);
      sky.ra_deg[static_cast<std::size_t>(i)] = p.ra_deg;
      sky.dec_deg[static_cast<std::size_t>(i)] = p.dec_deg;
    }

  sky.lat_suffix = astro::latitude_suffix(obs.lat_decimal);
  sky.lon_suffix = astro::longitude_suffix(obs.lon_decimal);
  if (with_status) {
    sky.date_line = astro::make_date_line(obs);
    sky.place_line = astro::make_place_line(obs, sky.lat_suffix, sky.lon_suffix);
  }
}

astro::SkyPoint ModernEphemeris::fixed_point(const astro::SkyPoint& catalogue, const astro::Observer& obs) const {
  return modern::of_date(catalogue, date_jd(obs) + 0.5);
}

double ModernEphemeris::moon_age(const astro::Observer& obs) const {
  // The elongation read on the mean lunation's scale, which the phase panel draws.
  const double from_full = astro::degrees_in_turn(modern::moon_elongation_deg(moment_jd(obs)) - 180.0);
  const double age = from_full / 360.0 * astro::kLunation;
  return age < astro::kLunation ? age : 0.0;
}

astro::RiseSet ModernEphemeris::rise_set(const Track& track, const astro::Observer& obs, double start,
                                         double h0) const {
  using Kind = astro::RiseSet::Kind;
  if (at_pole(obs)) {
    const double altitude = astro::sign_of(obs.lat_decimal) * track.at(start + 0.5).dec;
    return {altitude > h0 ? Kind::never_sets : Kind::never_rises};
  }
  const EventFinder f(place_of(obs));
  const double transit = first_transit(f, track, start);
  const EventFinder::Arc a = f.arc(track, transit, h0);
  if (!a.half_arc_deg) return {a.below_all_day ? Kind::never_rises : Kind::never_sets};
  const double half = *a.half_arc_deg / kRate;
  const double rise = crossing_in_day(f, track, transit - half, h0, true, start).t;
  const double set = crossing_in_day(f, track, transit + half, h0, false, start).t;
  return {Kind::rises_and_sets, clock_deg(rise, start), clock_deg(set, start)};
}

astro::RiseSet ModernEphemeris::body_rise_set(int body, const astro::Observer& obs, const astro::Sky&,
                                              int zone_h) const {
  // Nodes a day apart from noon of the day before: the transit of the date, the rising
  // before it and the setting after it all fall between the first and the last.
  const double offset = static_cast<double>(zone_h) / 24.0;
  const Track t = track(body_of(body), date_jd(obs) - 0.5, offset);
  return rise_set(t, obs, date_jd(obs) - offset, body == 0 ? kSunHorizonDeg : kStarHorizonDeg);
}

astro::RiseSet ModernEphemeris::star_rise_set(const astro::SkyPoint& star, const astro::Observer& obs,
                                              const astro::Sky&, int zone_h) const {
  const double start = date_jd(obs) - static_cast<double>(zone_h) / 24.0;
  return rise_set(Track(start - 0.5, fixed_point(star, obs)), obs, start, kStarHorizonDeg);
}

astro::SunEvents ModernEphemeris::sun_events(const astro::Observer& obs, const astro::Sky&) const {
  // The row runs from noon of its date to the next noon of the chart's clock; the nodes
  // from the midnight before to the midnight after.
  const double offset = chart_offset(obs);
  const double noon = (date_jd(obs) + 0.5) - offset;
  const Track sun = track(Body::sun, date_jd(obs), offset);
  astro::SunEvents e;
  if (at_pole(obs)) {
    const double dec = sun.at(noon + 0.5).dec, altitude = astro::sign_of(obs.lat_decimal) * dec;
    e.sunrise = altitude > kSunHorizonDeg ? 180.0 : 360.0;
    e.sunset = altitude > kSunHorizonDeg ? 180.0 : 0.0;
    e.dark_end = altitude < kAstronomicalDeg ? 360.0 : 180.0;
    e.dark_start = altitude < kAstronomicalDeg ? 0.0 : 180.0;
    e.solar_midnight = 180.0;
    e.declination = dec;
    return e;
  }
  const EventFinder f(place_of(obs));
  const double midnight = f.culmination(sun, noon + 0.5, 180.0);
  e.solar_midnight = clock_deg(midnight, noon);
  e.declination = sun.at(midnight).dec;
  const Pair horizon = night_pair(f, sun, noon, midnight, kSunHorizonDeg);
  const Pair dark = night_pair(f, sun, noon, midnight, kAstronomicalDeg);
  e.sunset = horizon.evening;
  e.sunrise = horizon.morning;
  e.dark_start = dark.evening;
  e.dark_end = dark.morning;
  return e;
}

astro::BodyEvents ModernEphemeris::body_events(int body, const astro::Observer& obs, const astro::Sky&) const {
  const double offset = chart_offset(obs);
  const double noon = (date_jd(obs) + 0.5) - offset;
  const Track t = body == 0 ? Track(noon - 0.5, fixed_point(astro::catalogue_entry(kSirius), obs))
                            : track(body_of(body), date_jd(obs), offset);
  astro::BodyEvents e;
  if (at_pole(obs)) {
    e.declination = t.at(noon + 0.5).dec;
    const double altitude = astro::sign_of(obs.lat_decimal) * e.declination;
    e.rise = altitude > kStarHorizonDeg ? 180.0 : 360.0;
    e.set = altitude > kStarHorizonDeg ? 180.0 : 0.0;
    e.transit = 180.0;
    e.ordinary = false;
    e.rises_and_sets = false;
    return e;
  }
  const EventFinder f(place_of(obs));
  const double transit = first_transit(f, t, noon);
  e.transit = astro::degrees_in_turn(clock_deg(transit, noon));
  e.declination = t.at(transit).dec;
  const EventFinder::Arc a = f.arc(t, transit, kStarHorizonDeg);
  if (!a.half_arc_deg) {
    e.rises_and_sets = false;
    e.rise = e.set = a.below_all_day ? e.transit : astro::degrees_in_turn(e.transit + 180.0);
    return e;
  }
  const double half = *a.half_arc_deg / kRate;
  const DayCrossing rise = crossing_in_day(f, t, transit - half, kStarHorizonDeg, true, noon);
  const DayCrossing set = crossing_in_day(f, t, transit + half, kStarHorizonDeg, false, noon);
  e.rise = astro::degrees_in_turn(clock_deg(rise.t, noon));
  e.set = astro::degrees_in_turn(clock_deg(set.t, noon));
  e.rise_in_row = rise.inside;
  e.set_in_row = set.inside;
  return e;
}

std::optional<AlmanacExtras> ModernEphemeris::almanac_extras(const astro::Observer& obs, const astro::Sky&) const {
  const double offset = chart_offset(obs);
  const double noon = (date_jd(obs) + 0.5) - offset;
  AlmanacExtras x;
  const Track sun = track(Body::sun, date_jd(obs), offset);
  const EventFinder f(place_of(obs));
  if (at_pole(obs)) {
    const double altitude = astro::sign_of(obs.lat_decimal) * sun.at(noon + 0.5).dec;
    x.civil_dusk = x.nautical_dusk = 180.0;
    x.civil_dawn = x.nautical_dawn = 180.0;
    if (altitude < kCivilDeg) x.civil_dusk = 0.0, x.civil_dawn = 360.0;
    if (altitude < kNauticalDeg) x.nautical_dusk = 0.0, x.nautical_dawn = 360.0;
  } else {
    const double midnight = f.culmination(sun, noon + 0.5, 180.0);
    const Pair civil = night_pair(f, sun, noon, midnight, kCivilDeg);
    const Pair nautical = night_pair(f, sun, noon, midnight, kNauticalDeg);
    x.civil_dusk = civil.evening, x.civil_dawn = civil.morning;
    x.nautical_dusk = nautical.evening, x.nautical_dawn = nautical.morning;
  }

  // The middle node is the row's midnight; the parallax changes little in a day.
  const Track moon = track(Body::moon, date_jd(obs), offset);
  const double h0 = moon_horizon_deg(node(Body::moon, (date_jd(obs) + 1.0) - offset).distance_km);
  const EventFinder::Crossings m = f.crossings_between(moon, noon, noon + 1.0, h0);
  if (m.rise) x.moonrise = clock_deg(*m.rise, noon);
  if (m.set) x.moonset = clock_deg(*m.set, noon);
  return x;
}

}  // namespace velmo::model
