#pragma once
#include "astro/observer.h"
#include "views/skymap/map_canvas.h"

namespace velmo::views {

inline constexpr double kLunation = 29.5305;  // days, the mean synodic month

// Days, with fraction, from 1993 January 0 at 0:00 to the observer's date and clock
// time (zone not taken off); every year divisible by 4 is a leap year. Negative
// before 1993.
double days_since_1993(const astro::Observer& o);

// Days since the last full moon, in [0, kLunation): the reference full moon is at
// day 8.61 of 1993.
double moon_age(const astro::Observer& o);

// The "KUU FAAS:" panel: the disc, the terminator and the lit part filled white.
void draw_moon_phase(MapCanvas& c);
void draw_moon_phase_at_age(MapCanvas& c, double age);

}  // namespace velmo::views
