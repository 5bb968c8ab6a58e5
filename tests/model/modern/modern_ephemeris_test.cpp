// The modern ephemeris against reference figures of another library (reference_figures.h):
// places within an arcminute, risings, settings and twilights within a minute.
#include "model/modern/modern_ephemeris.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/catalogue.h"
#include "astro/moon_phase.h"
#include "model/modern/libnova_sky.h"
#include "reference_figures.h"

namespace velmo::model {
namespace {

// One const instance serves all the tests. Each test passes recompute its own Sky, then hands that
// Sky to the rise, set and chart calls together with the observer it was computed for.
const ModernEphemeris kModern;

// Every field starts at zero, so a date given without a time stands for 0:00.
struct Utc {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Reads "date" or "dateThh:mm:ss". sscanf returns how many fields it filled: a bare date gives 3
// and leaves the time at zero, so 3 is the least accepted. The copy into a std::string supplies
// the terminating null that a string_view need not have. Text that falls short is reported as a
// failure, but the test goes on with the fields read so far.
Utc parse(std::string_view s) {
  Utc u;
  EXPECT_EQ(std::sscanf(std::string(s).c_str(), "%d-%d-%dT%d:%d:%d", &u.year, &u.month, &u.day, &u.hour, &u.minute,
                        &u.second) >= 3,
            true)
      << s;
  return u;
}

// Julian date of a UTC text: the day's 0:00 plus the time as a fraction of a day, so 06:30:00 adds
// 6.5 / 24 = 0.2708.
double jd_of(std::string_view s) {
  const Utc u = parse(s);
  return modern::julian_day(u.year, u.month, u.day) + (u.hour + u.minute / 60.0 + u.second / 3600.0) / 24.0;
}

// South and west carry the minus sign on the minutes as well as the degrees: -21 and -56 make
// -21.93 degrees. A name not listed keeps the observer's default place.
astro::Observer at(std::string_view place) {
  astro::Observer o;
  if (place == "Tartu") o.lat_deg = 58, o.lat_min = 23, o.lon_deg = 26, o.lon_min = 45;
  if (place == "Reykjavik") o.lat_deg = 64, o.lat_min = 8, o.lon_deg = -21, o.lon_min = -56;
  if (place == "Equator") o.lat_deg = 0, o.lat_min = 0, o.lon_deg = 32, o.lon_min = 35;
  if (place == "Sydney") o.lat_deg = -33, o.lat_min = -52, o.lon_deg = 151, o.lon_min = 12;
  return o;
}

// The observer at 0:00 of the reference's date in its zone, recomputed.
astro::Observer on_date(const reference::Event& e, astro::Sky& sky) {
  astro::Observer o = at(e.place);
  const Utc d = parse(e.date);
  o.year = d.year, o.month = d.month, o.day = d.day, o.hour = 0, o.minute = 0, o.zone = e.zone;
  // Comes after the place, date and zone are all set, since the Sky has to match the observer
  // returned with it.
  kModern.recompute(o, sky, true, true);
  return o;
}

// Spherical law of cosines, with all arguments in degrees. Rounding can lift the cosine of two
// nearly equal places just above 1, where acos gives NaN, hence the cap.
double separation_arcmin(double ra1, double dec1, double ra2, double dec2) {
  const double c = astro::sin_deg(dec1) * astro::sin_deg(dec2) +
                   astro::cos_deg(dec1) * astro::cos_deg(dec2) * astro::cos_deg(ra1 - ra2);
  return astro::rad_to_deg(std::acos(std::fmin(1.0, c))) * 60.0;
}

// In days, the unit of the Julian dates compared below.
constexpr double kMinute = 1.0 / 1440.0;

TEST(ModernEphemeris, PlacesOfTheSunAndPlanetsWithinAnArcminute) {
  for (const reference::Place& p : reference::kPlaces) {
    SCOPED_TRACE(::testing::Message() << p.utc << " body " << p.body);
    const Utc u = parse(p.utc);
    astro::Observer o;
    o.year = u.year, o.month = u.month, o.day = u.day, o.hour = u.hour, o.minute = u.minute, o.zone = 0;
    astro::Sky sky;
    kModern.recompute(o, sky, true, true);
    // The reference's body number is also the index into the Sky's arrays.
    const auto i = static_cast<std::size_t>(p.body);
    EXPECT_LT(separation_arcmin(sky.ra_deg[i], sky.dec_deg[i], p.ra_deg, p.dec_deg), 1.0);
  }
}

// The tables: rising and setting on the local date, clock degrees from its 0:00.
TEST(ModernEphemeris, TablesRiseAndSetWithinAMinute) {
  int checked = 0;
  for (const reference::Event& e : reference::kEvents) {
    const std::string what = e.what;
    // Drops the part after the last underscore: "venus_rise" becomes "venus", while "sunrise" has
    // none and stays whole. Twilight, moon and row entries are left to the year chart test.
    const std::size_t cut = what.rfind('_');
    const std::string body = what.substr(0, cut == std::string::npos ? what.size() : cut);
    if (what.rfind("row_", 0) == 0 ||
        (body != "sunrise" && body != "sunset" && body != "venus" && body != "jupiter" && body != "sirius"))
      continue;
    SCOPED_TRACE(::testing::Message() << what << " " << e.place << " " << e.date);
    astro::Sky sky;
    const astro::Observer o = on_date(e, sky);
    const astro::RiseSet r = body == "sirius"    ? kModern.star_rise_set(astro::catalogue_entry(1), o, sky, e.zone)
                             : body == "venus"   ? kModern.body_rise_set(2, o, sky, e.zone)
                             : body == "jupiter" ? kModern.body_rise_set(4, o, sky, e.zone)
                                                 : kModern.body_rise_set(0, o, sky, e.zone);
    ASSERT_EQ(r.kind, astro::RiseSet::Kind::rises_and_sets);
    // "sunrise" has no "_rise" ending, so it is named separately; everything else that gets here
    // without that ending is a setting.
    const bool rising = what == "sunrise" || what.ends_with("_rise");
    const double deg = rising ? r.rise_deg : r.set_deg;
    EXPECT_GE(deg, 0.0);  // on the date itself
    EXPECT_LT(deg, 360.0);
    // Local 0:00 in UTC: in zone 2 the date starts at 22:00 UTC of the day before. A full 360
    // degrees is one day, so 90 degrees is 06:00 local.
    const double start = modern::julian_day(o.year, o.month, o.day) - e.zone / 24.0;
    EXPECT_NEAR(start + deg / 360.0, jd_of(e.utc), kMinute);
    ++checked;
  }
  // The filter skips names it does not know, so the exact count shows when a reference entry is no
  // longer checked. It has to change along with the table.
  EXPECT_EQ(checked, 18);
}

// The year chart's row of a date: noon to noon of the chart's clock (the zone of the
// nearest meridian); an event that does not come is pinned as the classic model pins it.
TEST(ModernEphemeris, YearChartRowWithinAMinuteAndPinnedWhereTheSunDoesNotGoThatLow) {
  int checked = 0;
  for (const reference::Event& e : reference::kEvents) {
    const std::string what = e.what;
    const bool sun = what.rfind("row_", 0) == 0 || what == "solar_midnight" || what.rfind("civil", 0) == 0 ||
                     what.rfind("nautical", 0) == 0 || what.rfind("dark", 0) == 0;
    const bool moon = what == "moonrise" || what == "moonset";
    if (!sun && !moon) continue;
    SCOPED_TRACE(::testing::Message() << what << " " << e.place << " " << e.date);
    astro::Sky sky;
    const astro::Observer o = on_date(e, sky);
    const astro::SunEvents s = kModern.sun_events(o, sky);
    const std::optional<AlmanacExtras> x = kModern.almanac_extras(o, sky);
    ASSERT_TRUE(x.has_value());
    // Stays empty for a moonrise or moonset that does not come; the Sun's events get a pinned
    // value instead.
    std::optional<double> chart;
    bool evening = false;
    double other = 0.0;  // the other value of its pair, for the pinned case
    // The commas keep all the assignments under the one if. The row runs from noon to noon, so
    // midnight is at 180 degrees and evening events lie below it.
    if (what == "row_sunset") chart = s.sunset, evening = true, other = s.sunrise;
    if (what == "row_sunrise") chart = s.sunrise, other = s.sunset;
    if (what == "dark_start") chart = s.dark_start, evening = true, other = s.dark_end;
    if (what == "dark_end") chart = s.dark_end, other = s.dark_start;
    if (what == "civil_dusk") chart = x->civil_dusk, evening = true, other = x->civil_dawn;
    if (what == "civil_dawn") chart = x->civil_dawn, other = x->civil_dusk;
    if (what == "nautical_dusk") chart = x->nautical_dusk, evening = true, other = x->nautical_dawn;
    if (what == "nautical_dawn") chart = x->nautical_dawn, other = x->nautical_dusk;
    if (what == "solar_midnight") chart = s.solar_midnight;
    if (what == "moonrise") chart = x->moonrise;
    if (what == "moonset") chart = x->moonset;
    // Local noon in UTC, the chart's zero: in zone 2 that is 10:00 UTC, and a chart value of 90
    // degrees is 18:00 local.
    const double noon = modern::julian_day(o.year, o.month, o.day) + 0.5 - e.zone / 24.0;
    // An empty time in the reference marks an event that does not come on that date.
    if (std::string_view(e.utc).empty()) {
      if (moon) {
        EXPECT_FALSE(chart.has_value());
      } else {  // never that low: the pair meets at midnight
        // Compared exactly, because a pinned value is set outright and not computed to within a
        // tolerance.
        EXPECT_EQ(*chart, 180.0);
        EXPECT_EQ(other, 180.0);
      }
    } else {
      ASSERT_TRUE(chart.has_value());
      EXPECT_NEAR(noon + *chart / 360.0, jd_of(e.utc), kMinute);
      if (evening) {
        EXPECT_LT(*chart, 180.0);
      }
    }
    ++checked;
  }
  EXPECT_EQ(checked, 44);
}

TEST(ModernEphemeris, MoonAgeFromTheTrueElongationWithinAQuarterOfAnHour) {
  for (const reference::MoonAge& m : reference::kMoonAges) {
    SCOPED_TRACE(m.utc);
    const Utc u = parse(m.utc);
    astro::Observer o;
    o.year = u.year, o.month = u.month, o.day = u.day, o.hour = u.hour, o.minute = u.minute, o.zone = 0;
    // Both ages are in days, so the tolerance of 0.25 / 24 is a quarter of an hour.
    double d = kModern.moon_age(o) - m.days;
    // Takes off whole lunations: with one of about 29.53 days, ages of 29.525 and 0.005 differ by
    // 29.52, which becomes -0.01 and passes.
    d -= std::round(d / astro::kLunation) * astro::kLunation;  // a full moon on either side of the turn
    EXPECT_NEAR(d, 0.0, 0.25 / 24.0);
  }
}

// A day's rising is the one on that day: the transit of the date can point to the
// rising of the evening before, a sidereal day away from the day's own.
TEST(ModernEphemeris, EveryRisingAndSettingOfTheTablesFallsOnItsDate) {
  astro::Observer o = at("Tartu");
  o.zone = 2, o.year = 2027, o.month = 1, o.hour = 0, o.minute = 0;
  for (int day = 1; day <= 31; ++day) {
    o.day = day;
    astro::Sky sky;
    kModern.recompute(o, sky, true, true);
    for (int body = 0; body < astro::kBodyCount; ++body) {
      SCOPED_TRACE(::testing::Message() << "January " << day << ", body " << body);
      const astro::RiseSet r = kModern.body_rise_set(body, o, sky, o.zone);
      // A body that stays up or down all day has no times to check.
      if (r.kind != astro::RiseSet::Kind::rises_and_sets) continue;
      // A negative value would be an event of the day before, and 360 or more one of the day
      // after.
      EXPECT_GE(r.rise_deg, 0.0);
      EXPECT_LT(r.rise_deg, 360.0);
      EXPECT_GE(r.set_deg, 0.0);
      EXPECT_LT(r.set_deg, 360.0);
    }
  }
}

// At latitude 90 the altitude equals the declination whatever the hour, so the Sun stays up in
// June and down in December.
TEST(ModernEphemeris, AtAPoleTheAltitudeOfTheDeclinationDecides) {
  astro::Observer o;
  o.lat_deg = 90, o.lat_min = 0, o.lon_deg = 0, o.lon_min = 0, o.zone = 0;
  o.year = 2027, o.month = 6, o.day = 21;
  astro::Sky sky;
  kModern.recompute(o, sky, true, true);
  EXPECT_EQ(kModern.body_rise_set(0, o, sky, 0).kind, astro::RiseSet::Kind::never_sets);
  const astro::SunEvents summer = kModern.sun_events(o, sky);
  // With no sunset, the pair meets at midnight and leaves the night no length.
  EXPECT_EQ(summer.sunrise, 180.0);
  EXPECT_EQ(summer.sunset, 180.0);
  EXPECT_EQ(summer.solar_midnight, 180.0);
  o.month = 12;
  // The Sky still holds June's places until it is recomputed for the new month.
  kModern.recompute(o, sky, true, true);
  EXPECT_EQ(kModern.body_rise_set(0, o, sky, 0).kind, astro::RiseSet::Kind::never_rises);
  const astro::SunEvents winter = kModern.sun_events(o, sky);
  // The opposite pinning: sunset at the row's first noon and sunrise at its last, so night fills
  // the whole row.
  EXPECT_EQ(winter.sunrise, 360.0);
  EXPECT_EQ(winter.sunset, 0.0);
  EXPECT_EQ(winter.dark_end, 360.0);  // -23.4 degrees: below -18 all day
  EXPECT_EQ(winter.dark_start, 0.0);
}

}  // namespace
}  // namespace velmo::model
