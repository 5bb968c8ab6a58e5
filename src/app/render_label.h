#pragma once
// What a render output says of itself: the view, the place, the moment or year, the zone
// and how its times were computed. The CSV's header comment, the first line of the text
// and the PNG's text chunks each write these fields their own way; a field added here
// shows in all three.
#include <string>
#include <utility>
#include <vector>

#include "app/render_job.h"
#include "platform/png_writer.h"
#include "shell/state.h"

namespace velmo::app {

struct RenderLabel {
  std::string title;                // "VELMORAATI", "MURSELOKANTIV 1996", "TABELID"
  std::string place;                // the place's name (UTF-8), empty for typed coordinates
  std::string latitude, longitude;  // "+58:23", "-33:52": as --lat and --lon take them
  std::string moment;               // "1993-03-21T22:00+02:00"; the year of a chart
  std::string zone;                 // "+02:00"
  std::string zone_name;            // "Europe/Tallinn", or empty
  std::string ephemeris;            // "classic" or "modern", as --ephemeris takes it
  std::string method;               // how the times and positions were computed
  std::string software;             // "velmoraati 1.0"
  // As the screens show them, UTF-8: "21. Märts 1993 kell 22.00", "58°23'pl 26°45'ip", "GMT+02".
  std::string date_text, coordinates_text, zone_text;
};

// The label of the job's output, from the state it was drawn in.
RenderLabel render_label(const shell::Program& program, const RenderJob& job);

// "# key: value" lines, English keys: place, latitude, longitude, zone, ephemeris, method, rows,
// software.
std::string csv_comment(const RenderLabel& label);
// "TARTU, 58°23'pl 26°45'ip, 21. Märts 1993 kell 22.00, GMT+02, efemeriid classic", as the
// screens write them.
std::string text_first_line(const RenderLabel& label);
// Title, Description (the place, the moment and the ephemeris), Software, Comment (the
// ephemeris and its method).
std::vector<platform::PngText> png_texts(const RenderLabel& label);

}  // namespace velmo::app
