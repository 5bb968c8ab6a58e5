#pragma once
// The state a render job asks for, set up on a console without input the way the menus
// would set it, and the views' drawing run on it.
#include <string>
#include <vector>

#include "app/render_job.h"
#include "platform/console.h"
#include "platform/frame.h"
#include "shell/state.h"
#include "views/skymap/map_canvas.h"

namespace velmo::app {

// A device with nothing to read: the views' drawing polls it and finds nothing.
class NoInputDevice : public platform::Device {
 public:
  void idle(platform::Console&) override {}
  void delay_ms(int, const platform::Picture&) override {}
  void tone(int) override {}
  void tone_off() override {}
};

class RenderScene {
 public:
  // The start-up state, then the job's place, zone and moment as the city list and the
  // dialogs would store them, the stars and the switches.
  explicit RenderScene(const RenderJob& job);
  RenderScene(const RenderScene&) = delete;
  RenderScene& operator=(const RenderScene&) = delete;

  shell::Program& program() { return program_; }
  platform::Console& console() { return console_; }
  bool paper() const { return paper_; }

 private:
  bool paper_ = false;
  NoInputDevice device_;
  platform::Console console_;
  shell::Program program_;
};

struct SkyMapPicture {
  platform::Frame frame;
  double sun_altitude = 0;
  double moon_age = 0;                  // days since full moon, as the panel shows it
  std::vector<views::DrawnItem> drawn;  // what the picture drew, in drawing order
};

// The VELMORAATI picture as the view draws it on opening.
SkyMapPicture draw_sky_map_picture(RenderScene& scene);
// The MURSELOKANTIV picture of the year as the view draws it, key hints included.
platform::Frame draw_calendar_picture(RenderScene& scene, int year);
// The TABELID screen as UTF-8 lines.
std::string tables_text(RenderScene& scene);

}  // namespace velmo::app
