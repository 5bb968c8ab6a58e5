#pragma once
// The recomputation: observer state to time base, sidereal time, positions and status texts.
// The pieces are exposed so that each stage can be checked on its own.
#include "astro/observer.h"
#include "astro/sky.h"

namespace velmo::astro {

class KeptPositions;

// Day of the year (a real) of the March equinox of the year.
double equinox_day(int year);
// Day of the year of a date, 1 January being day 1.
int day_of_year(int year, int month, int day);
// Sidereal time at local mean noon of the date, hours (the same for every moment of a date).
double noon_sidereal_time_of(int year, int month, int day);
// Days since 1 January 1975 00:00 of the observer's clock (the zone is not taken off).
double day_count_of(int year, int month, int day, int hour, int minute);
// Local mean time, hours: the clock time corrected from the zone meridian to the longitude.
double local_mean_time(int hour, int minute, int zone, double lon_decimal);

// Writes lat_decimal and lon_decimal into the observer and everything in the sky record.
// Without planets, ra[1..5] and dec[1..5] keep the values they had. With kept, the
// positions come from it and are kept in it (kept_positions.h).
void recompute_positions(Observer& obs, Sky& sky, bool with_planets, KeptPositions* kept = nullptr);
// The same but date_line and place_line, which keep the values they had: for the passes
// that walk the date through a year and show neither.
void recompute_positions_without_status(Observer& obs, Sky& sky, bool with_planets, KeptPositions* kept = nullptr);

}  // namespace velmo::astro
