#pragma once
#include <string>

#include "astro/observer.h"
#include "astro/sky.h"
#include "model/model.h"
#include "platform/console.h"

namespace velmo::views {

// TABELID: positions and rise/set times for the observer's date, stepped by days.
void show_tables_view(platform::Console& console, model::Model& model);

// The view's screen for the observer's date and the positions computed for it.
void draw_tables_screen(platform::TextScreen& screen, const model::Model& model);
// What draw_tables_screen shows, as UTF-8 lines: the status row, then the rows of each
// box (title, header, a row per body or star), a blank line before each box, trailing
// spaces dropped.
std::string tables_screen_text(const platform::TextScreen& screen);

// The rows of the two boxes for the observer's date and the positions recomputed for it,
// with the model's ephemeris: body k (0 Sun .. 5 Saturn), 46 characters; catalogue star j
// (1..8), 61 characters.
std::string tables_body_row(const model::Model& model, int k);
std::string tables_star_row(const model::Model& model, int j);

}  // namespace velmo::views
