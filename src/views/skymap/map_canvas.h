#pragma once
// The drawing context of one sky map picture: the surface, the logical screen,
// the records the layers read, and the few values one layer leaves for the next.
// Every position and length given here is logical and goes through screen_x
// (x-like) or screen_y (y-like) on its way to the surface.
#include <string_view>
#include <vector>

#include "astro/observer.h"
#include "astro/sky.h"
#include "model/model.h"
#include "platform/graphics/surface.h"
#include "views/skymap/logical_screen.h"
#include "views/skymap/projection.h"

namespace velmo::views {

struct MapLayerState {
  double sun_altitude = 0;   // degrees, recorded by the Sun's drawing, below the horizon too
  int brightness_class = 0;  // of the star being drawn, set by the catalogue pass
  // Map point of the last Magellanic Cloud drawn in this pass; (0, 0) for none.
  double cloud_x = 0, cloud_y = 0;

  bool daytime() const { return sun_altitude > 0; }
};

// An object (by object number) or a constellation name (by its number 1..18) that a
// picture drew, where it stands; for a description of the map in words.
struct DrawnItem {
  int object = -1;        // -1 for a constellation name
  int constellation = 0;  // 0 for an object
  double altitude = 0;    // degrees
  double azimuth = 0;     // degrees from north through east
};

class MapCanvas {
 public:
  MapCanvas(platform::GraphicsSurface& surface, const LogicalScreen& ls, const astro::Observer& obs,
            const astro::Sky& sky_record, const model::Ephemeris& eph, const model::DisplayOptions& opts,
            const BodyColours& colours)
      : g(surface),
        screen(ls),
        observer(obs),
        sky(sky_record),
        ephemeris(eph),
        options(opts),
        body_colours(colours),
        projection_(obs.lat_decimal, sky_record.local_sidereal_time_deg) {}
  MapCanvas(platform::GraphicsSurface& surface, const LogicalScreen& ls, const model::Model& m)
      : MapCanvas(surface, ls, m.observer, m.sky, *m.ephemeris, m.options, m.body_colour) {}

  // As project_to_map for the observer's latitude and sidereal time as they are now.
  MapPoint project(double ra, double dec) const {
    if (projection_.lat_deg != observer.lat_decimal || projection_.local_sidereal_deg != sky.local_sidereal_time_deg)
      projection_ = MapProjection(observer.lat_decimal, sky.local_sidereal_time_deg);
    return projection_(ra, dec);
  }
  // A point of the fixed sky (catalogue, Milky Way, constellation labels) on the date.
  astro::SkyPoint fixed_point(const astro::SkyPoint& catalogue) const {
    return ephemeris.fixed_point(catalogue, observer);
  }
  // The colour of body code 200..206.
  int body_colour(int code) const { return body_colours.of_code(code); }

  int dx(double x) const { return screen.screen_x(x); }
  int dy(double y) const { return screen.screen_y(y); }
  void line(double x1, double y1, double x2, double y2) { g.line(dx(x1), dy(y1), dx(x2), dy(y2)); }
  void move_to(double x, double y) { g.move_to(dx(x), dy(y)); }
  void line_to(double x, double y) { g.line_to(dx(x), dy(y)); }
  void pixel(double x, double y, int colour) { g.put_pixel(dx(x), dy(y), colour); }
  void arc(double cx, double cy, int start_deg, int end_deg, double rx, double ry) {
    g.ellipse(dx(cx), dy(cy), start_deg, end_deg, dx(rx), dy(ry));
  }
  void ellipse(double cx, double cy, double rx, double ry) { arc(cx, cy, 0, 360, rx, ry); }
  void fill_ellipse(double cx, double cy, double rx, double ry) { g.fill_ellipse(dx(cx), dy(cy), dx(rx), dy(ry)); }
  void text(double x, double y, std::string_view s) { g.out_text_xy(dx(x), dy(y), s); }
  // A text that labels what is noted next: the index of its note, -1 when none was drawn.
  int label(double x, double y, std::string_view s) {
    const int index = g.text_count();
    text(x, y, s);
    return g.text_count() > index ? index : -1;
  }
  // Notes an object just drawn at (x, y), or a line sample from (x, y) to (x2, y2).
  void note_mark(platform::FrameMark::Kind kind, double x, double y, int colour, int label_index = -1,
                 int star_class = 0) {
    note_line(kind, x, y, x, y, colour, label_index, star_class);
  }
  void note_line(platform::FrameMark::Kind kind, double x, double y, double x2, double y2, int colour, int label_index,
                 int star_class = 0) {
    platform::FrameMark m;
    m.star_class = star_class;
    m.kind = kind;
    m.x = dx(x);
    m.y = dy(y);
    m.x2 = dx(x2);
    m.y2 = dy(y2);
    m.colour = static_cast<std::uint8_t>(colour);
    m.label = label_index;
    g.note_mark(m);
  }
  void header_style() { set_header_style(g, screen); }
  void label_style() { set_label_style(g, screen); }
  // Notes what was just drawn at p, when the picture is being described.
  void note_object(int object, const MapPoint& p) {
    if (drawn) drawn->push_back({object, 0, p.altitude, p.azimuth});
  }
  void note_constellation(int k, const MapPoint& p) {
    if (drawn) drawn->push_back({-1, k, p.altitude, p.azimuth});
  }

  platform::GraphicsSurface& g;
  const LogicalScreen& screen;
  const astro::Observer& observer;
  const astro::Sky& sky;
  const model::Ephemeris& ephemeris;
  const model::DisplayOptions& options;
  MapLayerState state;
  std::vector<DrawnItem>* drawn = nullptr;  // set to collect what the picture draws
  bool paper = false;                       // drawn to be printed: no key hints

 private:
  const BodyColours& body_colours;
  mutable MapProjection projection_;  // the sines of the latitude, taken once per picture
};

}  // namespace velmo::views
