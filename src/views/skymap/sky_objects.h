#pragma once
// The objects of the map by object number: 0 the Sun, 1..173 the stars,
// 174 the Pleiades, 175 and 176 the Magellanic Clouds, 177 the Andromeda galaxy,
// 201..205 Mercury to Saturn.
#include <string_view>

#include "views/skymap/map_canvas.h"

namespace velmo::views {

inline constexpr int kSun = 0, kPleiades = 174, kLargeCloud = 175, kSmallCloud = 176, kAndromeda = 177,
                     kMercury = model::BodyColours::kFirstCode + 1, kSaturn = model::BodyColours::kFirstCode + 5;

// The name written beside object n; empty for unnamed ones.
std::string_view sky_object_label(int n);

// Draws object n where it stands above the horizon, with its label when names
// are on. Expects the label style and left/top justification; a star takes its
// size from state.brightness_class. Object 0 records state.sun_altitude, below
// the horizon too. Nothing is drawn at or below the horizon.
void draw_sky_object(MapCanvas& c, int n);

// Stars 1..173 within star_limit and objects 174..177, at night or by day with
// show_stars_by_day.
void draw_catalogue_pass(MapCanvas& c);
// Planets 201..205, at night or by day with show_planets_by_day.
void draw_planet_pass(MapCanvas& c);

}  // namespace velmo::views
