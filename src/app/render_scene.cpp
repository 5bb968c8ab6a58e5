/*
 * Builds a whole program state for one render job and runs the views' own drawing on it. The
 * RenderScene constructor fixes the clock and sets up the model; the drawing functions then open a
 * screen on the scene's console, draw, and take the finished frame or text away.
 */
#include "app/render_scene.h"

#include "dialogs/entries.h"
#include "shell/main_menu.h"
#include "shell/start_place.h"
#include "shell/startup.h"
#include "views/calendar/sky_calendar.h"
#include "views/skymap/moon_phase.h"
#include "views/skymap/sky_map.h"
#include "views/tables/tables_view.h"

namespace velmo::app {
namespace {

void set_up(shell::Program& p, const RenderJob& job) {
  p.model.ephemeris = model::make_ephemeris(job.ephemeris);
  shell::start_up(p);
  shell::apply_start_place(p, job.start.place);
  model::DisplayOptions& options = p.model.options;
  // The job's options are laid over the start-up state, so they follow start_up. The recompute
  // comes last because it must see the final place and options.
  if (job.star_limit) options.star_limit = *job.star_limit;
  for (const auto& [code, shown] : job.switches) shell::switch_for_code(options, code) = shown;
  p.model.recompute(true);
}

}  // namespace

RenderScene::RenderScene(const RenderJob& job)
    : paper_(job.paper), console_(device_, job.graphics), program_(console_) {
  // The moment is dereferenced unchecked: the job must come from resolve_start, which fills it
  // whenever it succeeds. The clock is fixed before set_up so that start-up already runs at the
  // job's time.
  console_.set_fixed_now(*job.start.place.moment);
  set_up(program_, job);
}

SkyMapPicture draw_sky_map_picture(RenderScene& scene) {
  shell::Program& p = scene.program();
  SkyMapPicture picture;
  views::LogicalScreen ls;
  // If the graphics screen cannot start, the caller gets a picture with a default frame and
  // nothing drawn.
  if (!views::start_graphics_screen(scene.console(), ls, p.model.body_colour)) return picture;
  {
    // The inner block ends the canvas, which was built on the console's graphics, before those
    // graphics are closed below.
    views::MapCanvas canvas(*scene.console().graphics(), ls, p.model);
    canvas.drawn = &picture.drawn;
    canvas.paper = scene.paper();
    views::draw_sky_map(canvas);
    // Read after the drawing, while the canvas and its state still exist.
    picture.sun_altitude = canvas.state.sun_altitude;
    picture.moon_age = p.model.ephemeris->moon_age(p.model.observer);
  }
  picture.frame = scene.console().close_graphics_keeping_frame();
  return picture;
}

platform::Frame draw_calendar_picture(RenderScene& scene, int year) {
  shell::Program& p = scene.program();
  views::LogicalScreen ls;
  if (!views::start_calendar_screen(scene.console(), p.model, ls)) return {};
  {
    views::ChartCanvas canvas(*scene.console().graphics(), ls);
    canvas.paper = scene.paper();
    views::CalendarState state;
    views::draw_calendar_year(scene.console(), p.model, canvas, state, year);
  }
  return scene.console().close_graphics_keeping_frame();
}

std::string tables_text(RenderScene& scene) {
  views::draw_tables_screen(scene.program().screen(), scene.program().model);
  return views::tables_screen_text(scene.program().screen());
}

}  // namespace velmo::app
