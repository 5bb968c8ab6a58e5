#pragma once
#include "astro/observer.h"
#include "model/model.h"
#include "platform/console.h"
#include "views/skymap/map_canvas.h"

namespace velmo::views {

// VELMORAATI: the map of the visible sky, stepped by 20 minutes with Space,
// Enter or a left click and back with Backspace, left with Esc or a right click.
// The moment stepped to stays when the screen is left.
void show_sky_map(platform::Console& console, model::Model& model);

// One whole picture on a cleared device, every layer in its order; leaves the
// sun altitude in c.state.
void draw_sky_map(MapCanvas& c);

// The moment can step 20 minutes forward (it is before 2099-12-31 23:40) or back
// (it is after 1900-01-01 00:19).
bool can_step_forward(const astro::Observer& o);
bool can_step_back(const astro::Observer& o);

}  // namespace velmo::views
