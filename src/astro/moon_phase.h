#pragma once
// The classic model's Moon: its age from a fixed mean lunation.
#include "astro/observer.h"

namespace velmo::astro {

inline constexpr double kLunation = 29.5305;  // days, the mean synodic month

// Days, with fraction, from 1993 January 0 at 0:00 to the observer's date and clock
// time (zone not taken off); every year divisible by 4 is a leap year. Negative
// before 1993.
double days_since_1993(const Observer& o);

// Days since the last full moon, in [0, kLunation): the reference full moon is at
// day 8.61 of 1993.
double moon_age(const Observer& o);

}  // namespace velmo::astro
