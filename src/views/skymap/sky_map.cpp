/*
 * Draws the whole sky picture in layers and runs the screen that steps it through time. Each pass
 * of the loop puts a fresh canvas over the model, draws, hands the picture's words to a console
 * that describes, and waits for a key; a step then moves the observer's time and has the model
 * recompute. The layers share the canvas's state and the device's styles, so their order matters.
 */
#include "views/skymap/sky_map.h"

#include <string>
#include <utility>
#include <vector>

#include "astro/angles.h"
#include "astro/catalogue.h"
#include "astro/text_helpers.h"
#include "astro/time_steps.h"
#include "dialogs/message_box.h"
#include "platform/keys.h"
#include "text/cp437.h"
#include "views/skymap/constellation_names.h"
#include "views/skymap/map_description.h"
#include "views/skymap/map_frame.h"
#include "views/skymap/map_legend.h"
#include "views/skymap/milky_way.h"
#include "views/skymap/moon_phase.h"
#include "views/skymap/reference_lines.h"
#include "views/skymap/sky_objects.h"

namespace velmo::views {
namespace {

constexpr std::string_view kExplanation =
    "Velmoraati  näitab  ülevaatlikult  taevakehade  paiknemist taevas sõltuvalt  etteantud kohast ja "
    "ajast.  Ringikujulise kaardi serv ühtib silmapiiriga, väiksemad ringid tähistavad kõrgusi 30 ja "
    "60 kraadi, kaardi keskel on seniit."_cp437;

constexpr int kSteps = 20;  // the planets are recomputed on every 20th step
// Enter, Space, Backspace or Esc (a left click reads as Enter, a right click as Esc);
// extended keys are dropped whole, with a click of the same poll.
constexpr std::uint8_t kStepKeys[] = {platform::key::enter, platform::key::esc, platform::key::backspace,
                                      platform::key::space};
constexpr platform::KeyWait kStepWait{.accepted = kStepKeys};

}  // namespace

// False only when every field is at its limit: 23.39 on 31 December 2099 can still step to 23.59,
// while 23.40 would pass midnight into 2100.
bool can_step_forward(const astro::Observer& o) {
  return o.year < 2099 || o.month < 12 || o.day < 31 || o.hour < 23 || o.minute < 40;
}

// The mirror of the test above: 00.20 on 1 January 1900 can step back to 00.00, 00.19 can't.
bool can_step_back(const astro::Observer& o) {
  return o.year > 1900 || o.month > 1 || o.day > 1 || o.hour > 0 || o.minute > 19;
}

void draw_sky_map(MapCanvas& c) {
  platform::GraphicsSurface& g = c.g;
  const model::DisplayOptions& o = c.options;

  g.set_background_colour(0);
  g.clear();
  g.set_colour(7);
  g.set_fill_style(platform::FillPattern::close_dot, 8);
  // The horizon disc: dotted dark grey with a light grey rim, a plain rim on monochrome.
  if (c.screen.monochrome)
    c.ellipse(kMapCentreX, kMapCentreY, kHorizonRadius, kHorizonRadius);
  else
    c.fill_ellipse(kMapCentreX, kMapCentreY, kHorizonRadius, kHorizonRadius);

  // Comes after the disc, whose fill would cover the circles and lines.
  draw_map_frame(c);
  draw_map_legend(c);
  draw_map_header(c);
  draw_moon_phase(c);

  g.set_colour(15);
  c.label_style();
  write_paragraph(g, c.screen, 5, 430, 350, kExplanation, "", "");

  // Has to come before the altitude text below, which reads the value this call stores in the
  // state.
  draw_sky_object(c, kSun);
  c.header_style();
  g.set_colour(7);
  c.text(510, 10, "PÄIKESE KõRGUS: "_cp437);
  g.set_colour(15);
  c.text(560, 25, astro::int_to_text(astro::round_to_int(c.state.sun_altitude)) + "°"_cp437);

  g.set_fill_style(platform::FillPattern::solid, 15);
  // The altitude text left the header style set, and the objects expect the label style.
  c.label_style();
  // Zero means no cloud drawn yet; draw_cloud tests for it before placing the label the two clouds
  // share.
  c.state.cloud_x = c.state.cloud_y = 0;
  draw_catalogue_pass(c);
  draw_planet_pass(c);

  // The same test as in draw_catalogue_pass, so the constellation names and the Milky Way come and
  // go with the stars; the reference lines don't depend on it.
  const bool stars_shown = !c.state.daytime() || o.show_stars_by_day;
  if (stars_shown && o.show_constellation_names)
    for (int k = 1; k <= astro::kConstellationCount; ++k) draw_constellation_name(c, k);
  if (o.show_sky_lines) draw_reference_lines(c);
  if (o.show_milky_way && stars_shown) draw_milky_way(c);

  // A paper picture ends here, without the key help.
  if (c.paper) return;
  g.set_colour(12);
  c.label_style();
  c.text(460, 435, "SPACE:     20 minutit edasi");
  c.text(460, 450, "BACKSPACE: 20 minutit tagasi");
  c.text(460, 465, "ESC:       menüüsse"_cp437);
}

void show_sky_map(platform::Console& console, model::Model& m) {
  console.screen().clear();
  LogicalScreen ls;
  if (!start_graphics_screen(console, ls, m.body_colour)) {
    console.close_graphics();
    return;
  }
  int step = 0;
  bool leave = false;
  while (!leave) {
    MapCanvas canvas(*console.graphics(), ls, m);
    std::vector<DrawnItem> drawn;
    if (console.describing()) canvas.drawn = &drawn;
    draw_sky_map(canvas);
    if (console.describing()) {
      // The lines of `render skymap --text`.
      std::vector<std::string> lines =
          describe_sky_map(canvas.state.sun_altitude, m.ephemeris->moon_age(m.observer), drawn);
      views::ObserverTexts texts = observer_texts(m.observer, m.sky);
      texts.ephemeris = model::ephemeris_name(m.ephemeris->kind());
      lines.insert(lines.begin(), observer_line(texts));
      console.graphics()->describe(std::move(lines));
    }
    dialogs::flush_keys(console);
    const std::uint8_t key = platform::next_key_or_click(console, kStepWait).key;
    if (key == platform::key::esc) {
      leave = true;
      continue;
    }
    // A Backspace refused at the start of the range must not turn into a step forward, so the
    // range test is nested, not joined to this condition.
    if (key == platform::key::backspace) {
      if (can_step_back(m.observer)) astro::step_back_20_minutes(m.observer);
    } else if (can_step_forward(m.observer)) {
      astro::step_forward_20_minutes(m.observer);
    }
    // Refused steps at the ends of the range count too.
    ++step;
    // Twenty steps one way move the clock 6 h 40 min between two planet computations. Steps back
    // raise the count too.
    m.recompute(m.options.show_planets && step == kSteps);
    if (step == kSteps) step = 0;
  }
  console.close_graphics();
}

}  // namespace velmo::views
