#pragma once
// The logical screen of the two graphics views: 640 x 480 real units whatever
// the device, scaled to device pixels by screen_x and screen_y, and the set-up
// that opens graphics and adapts colours and text styles to the device.
#include <string_view>

#include "model/body_colours.h"
#include "platform/console.h"
#include "platform/graphics/surface.h"

namespace velmo::views {

using model::BodyColours;

struct LogicalScreen {
  bool monochrome = false;  // the device has fewer than 4 colours
  int mono_shift = 0;       // subtracted from the label and Sun colours: 7 on monochrome
  int line_colour = 4;      // the reference lines of the sky map: 3 on monochrome
  int text_size = 0;        // 0, or 2 on devices under 300 rows
  double xscale = 1;        // device pixels per logical unit: max_x / 640
  double yscale = 1;        // max_y / 480

  // Logical to device, rounded with halves away from zero, as 16-bit values.
  int screen_x(double x) const;
  int screen_y(double y) const;
};

// Opens graphics through the console and sets the state; on a monochrome device
// body colours 201 to 205 become 3 (and stay so). False when graphics cannot be
// opened; the caller then closes graphics and goes back to the menu.
bool start_graphics_screen(platform::Console& console, LogicalScreen& ls, BodyColours& body_colour);

// Header: the 8x8 font at size 0, or the stroked font at size 2 on small devices.
void set_header_style(platform::GraphicsSurface& surface, const LogicalScreen& ls);
// Labels: the stroked font at size 4, or 2 on small devices.
void set_label_style(platform::GraphicsSurface& surface, const LogicalScreen& ls);

// Writes the three texts as one paragraph at logical (x, y), filled word by word
// to the logical width; widths and heights of the device are added to the
// logical offsets. A word keeps its trailing space, is never split, and never
// runs on from one text into the next.
void write_paragraph(platform::GraphicsSurface& surface, const LogicalScreen& ls, int x, int y, int width,
                     std::string_view t1, std::string_view t2, std::string_view t3);

}  // namespace velmo::views
