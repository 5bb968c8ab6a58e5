/*
 * Places and draws the map's objects by number. The two passes choose the numbers by daylight and
 * star brightness; draw_sky_object then finds the position, projects it, drops what isn't above
 * the horizon and draws the symbol for that kind. Shared state links the calls: the Sun's altitude
 * goes into it, a star's brightness class comes from it, and one Magellanic Cloud leaves its
 * position there for the other.
 */
#include "views/skymap/sky_objects.h"

#include "astro/angles.h"
#include "astro/catalogue.h"

namespace velmo::views {
namespace {

using platform::FillPattern;
using platform::HorizontalJustify;
using platform::VerticalJustify;

// Must keep the order of the codes from kMercury, as sky_object_label uses n - kMercury as the
// index: MARSS is 2.
constexpr std::string_view kPlanetNames[] = {"MERKUUR", "VEENUS", "MARSS", "JUPITER", "SATURN"};

void draw_sun(MapCanvas& c, const MapPoint& p) {
  c.g.set_colour(14 - c.screen.mono_shift);
  c.g.set_fill_style(FillPattern::solid, 14);
  c.fill_ellipse(p.x, p.y, 4, 4);
  // Twelve rays from 6 to 7 units out; the sine is subtracted because y grows downwards.
  for (int k = 0; k < 12; ++k) {
    const double b = 30.0 * k;
    const double cb = astro::cos_deg(b), sb = astro::sin_deg(b);
    c.line(p.x + 6 * cb, p.y - 6 * sb, p.x + 7 * cb, p.y - 7 * sb);
  }
}

// The index of the label's note, -1 for none.
int write_label(MapCanvas& c, const MapPoint& p, std::string_view label) {
  if (label.empty()) return -1;  // empty also with names off
  return c.label(p.x + 4, p.y, label);
}

// Six dots round a centre dot.
void draw_pleiades_symbol(MapCanvas& c, double x, double y) {
  c.pixel(x, y, 15);
  for (int k = 0; k < 6; ++k) c.pixel(x + 4 * astro::cos_deg(60.0 * k), y - 4 * astro::sin_deg(60.0 * k), 15);
}

void draw_cloud(MapCanvas& c, int n, const MapPoint& p) {
  c.g.set_colour(c.body_colour(BodyColours::kMilkyWayCode));
  const double a = n == kLargeCloud ? 7 : 5;
  c.ellipse(p.x, p.y, a + 2, a);
  c.g.set_text_justify(HorizontalJustify::centre, VerticalJustify::centre);
  // One label between the two clouds, only when the larger one was drawn in this pass.
  if (c.options.show_body_names && n == kSmallCloud && c.state.cloud_x > 0)
    c.text(p.x + (c.state.cloud_x - p.x) / 2, p.y + (c.state.cloud_y - p.y) / 2, astro::kMagellanicCloudsLabel);
  c.g.set_text_justify(HorizontalJustify::left, VerticalJustify::top);
  // Saved after the label is placed, so the small cloud still sees the large one's position: with
  // x at 300 and 340 the label stands at 320.
  c.state.cloud_x = p.x;
  c.state.cloud_y = p.y;
}

}  // namespace

std::string_view sky_object_label(int n) {
  if (n >= kMercury && n <= kSaturn) return kPlanetNames[n - kMercury];
  return astro::object_label(n);
}

void draw_sky_object(MapCanvas& c, int n) {
  double ra = 0, dec = 0;
  if (n == kSun) {
    ra = c.sky.ra_deg[0];
    dec = c.sky.dec_deg[0];
  } else if (n >= 1 && n <= astro::kCatalogueSize) {
    const astro::SkyPoint s = c.fixed_point(astro::catalogue_entry(n));
    ra = s.ra;
    dec = s.dec;
  } else if (n >= kMercury && n <= kSaturn) {
    // The Sun has index 0 in these arrays and the planets 1 to 5, so Mars, 203, reads index 3.
    ra = c.sky.ra_deg[static_cast<std::size_t>(n - 200)];
    dec = c.sky.dec_deg[static_cast<std::size_t>(n - 200)];
  } else {
    return;
  }
  const MapPoint p = c.project(ra, dec);
  // Has to come before the horizon test, or the altitude of a Sun that is down would be lost.
  if (n == kSun) c.state.sun_altitude = p.altitude;
  if (!p.above_horizon()) return;
  const std::string_view label = c.options.show_body_names ? sky_object_label(n) : std::string_view();

  const model::DisplayOptions& o = c.options;
  using Kind = platform::FrameMark::Kind;
  if (n == kSun) {
    draw_sun(c, p);
    c.note_mark(Kind::sun, p.x, p.y, 14 - c.screen.mono_shift);
    c.note_object(n, p);
  } else if (n <= astro::kStarCount) {
    // Class 0 gives radius 4, class 3 gives 1. The caller sets the class, so a star drawn outside
    // draw_catalogue_pass needs it set first.
    const double radius = 4 - c.state.brightness_class;
    c.g.set_colour(15);
    c.g.set_fill_style(FillPattern::solid, 15);
    c.fill_ellipse(p.x, p.y, radius, radius);
    // Set before the note, because write_label runs inside that call and the label should not take
    // the star's colour.
    c.g.set_colour(10 - c.screen.mono_shift);
    c.note_mark(Kind::star, p.x, p.y, 15, write_label(c, p, label), c.state.brightness_class);
    c.note_object(n, p);
  } else if (n == kPleiades) {
    if (!o.show_other_bodies) return;
    c.g.set_colour(15);
    draw_pleiades_symbol(c, p.x, p.y);
    c.g.set_colour(10 - c.screen.mono_shift);
    c.note_mark(Kind::cluster, p.x, p.y, 15, write_label(c, p, label));
    c.note_object(n, p);
  } else if (n == kLargeCloud || n == kSmallCloud) {
    if (!o.show_other_bodies) return;
    // draw_cloud returns no label index, so the text count tells: if it has grown, the old count
    // is the new label's index, otherwise the note gets -1.
    const int before = c.g.text_count();
    draw_cloud(c, n, p);
    c.note_mark(Kind::galaxy, p.x, p.y, c.body_colour(BodyColours::kMilkyWayCode),
                c.g.text_count() > before ? before : -1);
    c.note_object(n, p);
  } else if (n == kAndromeda) {
    if (!o.show_other_bodies) return;
    c.g.set_colour(c.body_colour(BodyColours::kMilkyWayCode));
    c.ellipse(p.x, p.y, 4, 3);
    c.note_mark(Kind::galaxy, p.x, p.y, c.body_colour(BodyColours::kMilkyWayCode), write_label(c, p, label));
    c.note_object(n, p);
  } else {  // a planet: a ring; Saturn yellow whatever its calendar colour
    if (!o.show_planets) return;
    const int colour = n == kSaturn ? 14 : c.body_colour(n);
    c.g.set_colour(colour);
    c.ellipse(p.x, p.y, 3, 3);
    c.note_mark(Kind::planet, p.x, p.y, colour, write_label(c, p, label));
    c.note_object(n, p);
  }
}

void draw_catalogue_pass(MapCanvas& c) {
  const bool shown = !c.state.daytime() || c.options.show_stars_by_day;
  if (!shown) return;
  for (int i = 1; i <= astro::kStarCount; ++i) {
    c.state.brightness_class = astro::brightness_class(i);
    // A limit of 3 lets through classes 0, 1 and 2, the same three rows the legend shows.
    if (c.state.brightness_class < c.options.star_limit) draw_sky_object(c, i);
  }
  // These ignore the star limit but need show_other_bodies. Ascending order draws the large cloud
  // before the small one, as their shared label requires.
  for (int i = kPleiades; i <= kAndromeda; ++i) draw_sky_object(c, i);
}

void draw_planet_pass(MapCanvas& c) {
  // Daylight has its own switch for the planets; show_planets is tested later, in draw_sky_object.
  if (c.state.daytime() && !c.options.show_planets_by_day) return;
  for (int n = kMercury; n <= kSaturn; ++n) draw_sky_object(c, n);
}

}  // namespace velmo::views
