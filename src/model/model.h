#pragma once
// The records every screen shares: the observer, what is computed from it, and how it is shown.
// No menus: those belong to the shell.
#include <memory>

#include "astro/observer.h"
#include "astro/sky.h"
#include "model/body_colours.h"
#include "model/display_options.h"
#include "model/ephemeris.h"
#include "model/moment.h"

namespace velmo::model {

struct Model {
  astro::Observer observer;
  astro::Sky sky;
  DisplayOptions options;
  BodyColours body_colour;
  // Where the numbers come from: the classic model unless the command line asks for another.
  std::shared_ptr<const Ephemeris> ephemeris = make_ephemeris(EphemerisKind::classic);

  // Time base, positions and status texts from the observer; without planets their
  // positions keep the values they had.
  void recompute(bool with_planets = true);
  // The same without the date and place lines of the status, which keep what they had.
  void recompute_without_status(bool with_planets);
};

}  // namespace velmo::model
