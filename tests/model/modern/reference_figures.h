// Reference figures for the modern ephemeris, from astronomy-engine 2.1.19 (npm),
// written by tools/accuracy/reference_figures.mjs; its rising and setting: the upper limb of
// the Sun and Moon, the centre of planets and stars, standard refraction; twilights: the
// Sun's centre, geometric. Times are UTC.
#pragma once

namespace velmo::model::reference {

// Geocentric apparent places, true equator and equinox of date, degrees.
struct Place {
  const char* utc;  // the moment
  int body;         // 0 Sun, 1 Mercury .. 5 Saturn
  double ra_deg, dec_deg;
};
inline constexpr Place kPlaces[] = {
    {"1900-03-01T00:00:00Z", 0, 341.51068, -7.83340},
    {"1900-03-01T00:00:00Z", 1, 355.77573, -1.57841},
    {"1900-03-01T00:00:00Z", 2, 17.03360, 7.31015},
    {"1900-03-01T00:00:00Z", 3, 332.53816, -12.47468},
    {"1900-03-01T00:00:00Z", 4, 248.24393, -21.07414},
    {"1900-03-01T00:00:00Z", 5, 273.75116, -22.40644},
    {"1993-03-21T10:00:00Z", 0, 0.73376, 0.31812},
    {"1993-03-21T10:00:00Z", 1, 341.42702, -6.61149},
    {"1993-03-21T10:00:00Z", 2, 13.37873, 14.53755},
    {"1993-03-21T10:00:00Z", 3, 106.29990, 25.37829},
    {"1993-03-21T10:00:00Z", 4, 190.69696, -2.87193},
    {"1993-03-21T10:00:00Z", 5, 328.17438, -14.04904},
    {"2027-01-02T20:00:00Z", 0, 283.24815, -22.87880},
    {"2027-01-02T20:00:00Z", 1, 284.15591, -24.63827},
    {"2027-01-02T20:00:00Z", 2, 233.83703, -15.80473},
    {"2027-01-02T20:00:00Z", 3, 162.87376, 10.88388},
    {"2027-01-02T20:00:00Z", 4, 148.88944, 13.62183},
    {"2027-01-02T20:00:00Z", 5, 8.68170, 1.08186},
    {"2099-12-31T00:00:00Z", 0, 280.43004, -23.08212},
    {"2099-12-31T00:00:00Z", 1, 288.04849, -24.49394},
    {"2099-12-31T00:00:00Z", 2, 321.90246, -16.94185},
    {"2099-12-31T00:00:00Z", 3, 26.73848, 12.02786},
    {"2099-12-31T00:00:00Z", 4, 199.97653, -7.04905},
    {"2099-12-31T00:00:00Z", 5, 204.59391, -7.62519},
};

// Events: what, where, and the moment (UTC) for the day given.
struct Event {
  const char* what;   // sunrise, sunset, ... as named in the test
  const char* place;  // Tartu, Reykjavik, Equator, Sydney
  const char* date;   // the local date (tables) or the row of the year chart (its evening)
  int zone;           // hours east: the clock of the tables
  const char* utc;    // the event; "" where it does not happen that day
};
inline constexpr Event kEvents[] = {
    {"sunrise", "Tartu", "1993-03-21", 2, "1993-03-21T04:12:28Z"},
    {"sunset", "Tartu", "1993-03-21", 2, "1993-03-21T16:29:13Z"},
    {"sunrise", "Tartu", "2027-01-02", 2, "2027-01-02T07:01:04Z"},
    {"sunset", "Tartu", "2027-01-02", 2, "2027-01-02T13:32:55Z"},
    {"sunrise", "Tartu", "2027-06-21", 3, "2027-06-21T01:05:43Z"},
    {"sunset", "Tartu", "2027-06-21", 3, "2027-06-21T19:23:47Z"},
    {"sunrise", "Reykjavik", "2027-12-21", 0, "2027-12-21T11:21:50Z"},
    {"sunset", "Reykjavik", "2027-12-21", 0, "2027-12-21T15:29:31Z"},
    {"sunrise", "Equator", "2000-01-01", 2, "2000-01-01T03:49:09Z"},
    {"sunset", "Equator", "2000-01-01", 2, "2000-01-01T15:56:39Z"},
    {"sunrise", "Sydney", "2027-06-21", 10, "2027-06-20T20:59:57Z"},
    {"sunset", "Sydney", "2027-06-21", 10, "2027-06-21T06:53:47Z"},
    {"venus_rise", "Tartu", "2027-01-02", 2, "2027-01-02T02:42:29Z"},
    {"venus_set", "Tartu", "2027-01-02", 2, "2027-01-02T11:15:32Z"},
    {"jupiter_rise", "Tartu", "2027-01-02", 2, "2027-01-02T17:42:28Z"},
    {"jupiter_set", "Tartu", "2027-01-02", 2, "2027-01-02T08:59:02Z"},
    {"sirius_rise", "Tartu", "2027-01-02", 2, "2027-01-02T18:02:40Z"},
    {"sirius_set", "Tartu", "2027-01-02", 2, "2027-01-02T02:21:28Z"},
    {"row_sunset", "Tartu", "2027-03-21", 2, "2027-03-21T16:28:40Z"},
    {"row_sunrise", "Tartu", "2027-03-21", 2, "2027-03-22T04:10:17Z"},
    {"civil_dusk", "Tartu", "2027-03-21", 2, "2027-03-21T17:08:25Z"},
    {"civil_dawn", "Tartu", "2027-03-21", 2, "2027-03-22T03:30:39Z"},
    {"nautical_dusk", "Tartu", "2027-03-21", 2, "2027-03-21T17:56:07Z"},
    {"nautical_dawn", "Tartu", "2027-03-21", 2, "2027-03-22T02:43:03Z"},
    {"dark_start", "Tartu", "2027-03-21", 2, "2027-03-21T18:47:34Z"},
    {"dark_end", "Tartu", "2027-03-21", 2, "2027-03-22T01:51:40Z"},
    {"solar_midnight", "Tartu", "2027-03-21", 2, "2027-03-21T22:20:06Z"},
    {"moonrise", "Tartu", "2027-03-21", 2, "2027-03-21T15:28:52Z"},
    {"moonset", "Tartu", "2027-03-21", 2, "2027-03-22T03:47:38Z"},
    {"row_sunset", "Tartu", "2027-06-21", 2, "2027-06-21T19:23:47Z"},
    {"row_sunrise", "Tartu", "2027-06-21", 2, "2027-06-22T01:05:56Z"},
    {"civil_dusk", "Tartu", "2027-06-21", 2, "2027-06-21T20:43:23Z"},
    {"civil_dawn", "Tartu", "2027-06-21", 2, "2027-06-21T23:46:19Z"},
    {"nautical_dusk", "Tartu", "2027-06-21", 2, ""},
    {"nautical_dawn", "Tartu", "2027-06-21", 2, ""},
    {"dark_start", "Tartu", "2027-06-21", 2, ""},
    {"dark_end", "Tartu", "2027-06-21", 2, ""},
    {"solar_midnight", "Tartu", "2027-06-21", 2, "2027-06-21T22:14:51Z"},
    {"moonrise", "Tartu", "2027-06-21", 2, "2027-06-21T21:02:17Z"},
    {"moonset", "Tartu", "2027-06-21", 2, "2027-06-22T04:20:35Z"},
    {"row_sunset", "Tartu", "2027-12-21", 2, "2027-12-21T13:21:29Z"},
    {"row_sunrise", "Tartu", "2027-12-21", 2, "2027-12-22T07:00:47Z"},
    {"civil_dusk", "Tartu", "2027-12-21", 2, "2027-12-21T14:14:25Z"},
    {"civil_dawn", "Tartu", "2027-12-21", 2, "2027-12-22T06:07:52Z"},
    {"nautical_dusk", "Tartu", "2027-12-21", 2, "2027-12-21T15:07:51Z"},
    {"nautical_dawn", "Tartu", "2027-12-21", 2, "2027-12-22T05:14:25Z"},
    {"dark_start", "Tartu", "2027-12-21", 2, "2027-12-21T15:56:50Z"},
    {"dark_end", "Tartu", "2027-12-21", 2, "2027-12-22T04:25:26Z"},
    {"solar_midnight", "Tartu", "2027-12-21", 2, "2027-12-21T22:11:08Z"},
    {"moonrise", "Tartu", "2027-12-21", 2, "2027-12-22T00:49:22Z"},
    {"moonset", "Tartu", "2027-12-21", 2, "2027-12-22T09:55:32Z"},
    {"row_sunset", "Sydney", "2027-06-21", 10, "2027-06-21T06:53:47Z"},
    {"row_sunrise", "Sydney", "2027-06-21", 10, "2027-06-21T21:00:10Z"},
    {"civil_dusk", "Sydney", "2027-06-21", 10, "2027-06-21T07:21:32Z"},
    {"civil_dawn", "Sydney", "2027-06-21", 10, "2027-06-21T20:32:25Z"},
    {"nautical_dusk", "Sydney", "2027-06-21", 10, "2027-06-21T07:52:47Z"},
    {"nautical_dawn", "Sydney", "2027-06-21", 10, "2027-06-21T20:01:11Z"},
    {"dark_start", "Sydney", "2027-06-21", 10, "2027-06-21T08:23:15Z"},
    {"dark_end", "Sydney", "2027-06-21", 10, "2027-06-21T19:30:42Z"},
    {"solar_midnight", "Sydney", "2027-06-21", 10, "2027-06-21T13:56:59Z"},
    {"moonrise", "Sydney", "2027-06-21", 10, "2027-06-21T08:44:34Z"},
    {"moonset", "Sydney", "2027-06-21", 10, "2027-06-21T23:13:04Z"},
};

// The Moon's age on the mean lunation's scale, from its elongation (astronomy-engine's
// MoonPhase: 0 new, 180 full): days since full moon.
struct MoonAge {
  const char* utc;
  double days;
};
inline constexpr MoonAge kMoonAges[] = {
    {"1993-01-08T12:39:00Z", 0.0009},
    {"2027-01-02T20:00:00Z", 10.2693},
    {"2050-07-15T06:00:00Z", 11.2967},
};

}  // namespace velmo::model::reference
