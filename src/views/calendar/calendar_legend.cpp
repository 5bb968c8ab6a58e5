/*
 * Writes the texts around the chart and gives the same legend as plain lines of words. The strings
 * are held in code page 437, which the drawing code uses as it is and the wording code converts to
 * UTF-8. Drawing the legend also zeroes the mark counters of the bodies it lists, so it has to run
 * before the curves of the same year are drawn. Both forms choose their bodies by the same two
 * options, planets first and Sirius last.
 */
#include "views/calendar/calendar_legend.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "astro/text_helpers.h"
#include "platform/cp437.h"
#include "text/cp437.h"

namespace velmo::views {
namespace {

constexpr std::string_view kExplanation1 =
    "Ristkülikukujulise murselokantivi igale punktile vastab mingi ajahetk aastas. Vertikaalselt "
    "jooksevad antud aasta päevad, horisontaalselt vastava päeva tunnid. "_cp437;
constexpr std::string_view kExplanation2 =
    "Must värv tähistab pimedat ööd, hall päeva ning viirutatud ala hämarikku (aega, mil "
    "päike on vähem kui 18 kraadi horisondist madalamal).  Valge joon  halli servas  näitab "
    "päikese  tõusu või loojangu aja muutumist aasta jooksul.  "_cp437;
constexpr std::string_view kExplanation3 =
    "Keskmine valge kõverjoon näitab öö keskpaiga muutumist,  värvilised jooned planeetide "
    "tõusu või loojangu muutumist. Murselokantiv ei arvesta aja nihutamist kevadel ja sügisel."_cp437;

// The same on paper, where the night is the paper's white and the Sun's curves are black.
constexpr std::string_view kPaperExplanation2 =
    "Valge värv tähistab pimedat ööd, hall päeva ning viirutatud ala hämarikku (aega, mil "
    "päike on vähem kui 18 kraadi horisondist madalamal).  Must joon  halli servas  näitab "
    "päikese  tõusu või loojangu aja muutumist aasta jooksul.  "_cp437;
constexpr std::string_view kPaperExplanation3 =
    "Keskmine must kõverjoon näitab öö keskpaiga muutumist,  värvilised jooned planeetide "
    "tõusu või loojangu muutumist. Murselokantiv ei arvesta aja nihutamist kevadel ja sügisel."_cp437;

// Indexed by body number, with Sirius at 0. The names are plain ASCII, so they read the same
// before and after conversion to UTF-8.
constexpr std::array<std::string_view, 6> kBodyNames{"Siirius", "Merkuur", "Veenus", "Marss", "Jupiter", "Saturn"};

constexpr double kLegendCentre = 60.0;

// The sign of the angle is dropped, so the suffix alone tells the hemisphere: 58, 23 and "pl" give
// 58°23'pl.
std::string angle_text(int deg, int min, const std::string& suffix) {
  return astro::int_to_text(std::abs(deg)) + "°"_cp437 + astro::zero_pad2(min) + astro::int_to_text(std::abs(min)) +
         "'" + suffix;
}

// The sign is written apart from the digits, which are padded to two: zone 2 gives "(GMT+02)".
std::string zone_text(int zone) {
  return "(GMT" + std::string(1, astro::sign_char(zone)) + astro::zero_pad2(zone) + astro::int_to_text(std::abs(zone)) +
         ")";
}

// A sample line of the body's colour with its name beside it.
void draw_sample(ChartCanvas& c, int colour, double line_y, double name_y, std::string_view name) {
  c.g.set_colour(colour);
  c.line(15.0, line_y, 40.0, line_y);
  // The count before the call is the index the name gets if the surface records it: 7 before and 8
  // after means text 7. If the count does not grow, the mark carries -1 for no label.
  const int label = c.g.text_count();
  c.text(50.0, name_y, name);
  platform::FrameMark m;
  m.kind = platform::FrameMark::Kind::line;
  m.x = c.dx(15.0);
  m.x2 = c.dx(40.0);
  m.y = m.y2 = c.dy(line_y);
  m.colour = static_cast<std::uint8_t>(colour);
  m.label = c.g.text_count() > label ? label : -1;
  c.g.note_mark(m);
}

}  // namespace

void draw_calendar_legend(const model::Model& model, ChartCanvas& c, CalendarState& state, int year) {
  platform::GraphicsSurface& g = c.g;
  const astro::Observer& o = model.observer;

  g.set_text_style(platform::Font::stroked, platform::TextDirection::horizontal, 4);
  g.set_colour(15);
  // The first paragraph names no colours, so it serves screen and paper alike; the other two are
  // swapped for the paper palette.
  write_paragraph(g, c.screen, 20, 410, 600, kExplanation1, c.paper ? kPaperExplanation2 : kExplanation2,
                  c.paper ? kPaperExplanation3 : kExplanation3);

  c.header_style();
  g.set_text_justify(platform::HorizontalJustify::centre, platform::VerticalJustify::top);
  g.set_colour(15);
  c.text(kLegendCentre, 20.0, "MURSELOKANTIV");
  c.text(kLegendCentre, 35.0, astro::int_to_text(year));
  g.set_colour(7);
  c.text(kLegendCentre, 70.0, o.place_name);
  c.text(kLegendCentre, 85.0, angle_text(o.lat_deg, o.lat_min, model.sky.lat_suffix));
  c.text(kLegendCentre, 100.0, angle_text(o.lon_deg, o.lon_min, model.sky.lon_suffix));
  c.text(kLegendCentre, 115.0, zone_text(o.zone));

  // The title block above is centred on its x; without this reset the legend's names would be
  // centred on x = 50 and run into their sample lines.
  g.set_text_justify(platform::HorizontalJustify::left, platform::VerticalJustify::top);
  c.label_style();
  g.set_colour(15);
  g.begin_block(platform::FrameText::Block::legend);
  c.text(25.0, 330.0, "T  =  Tõus"_cp437);
  c.text(25.0, 342.0, "L  =  Loojang");
  g.end_block();

  g.set_line_style(platform::LineStyle::solid);
  c.header_style();
  g.begin_block(platform::FrameText::Block::legend);
  const auto colour_of = [&](int b) { return model.body_colour.of_body(b); };
  if (model.options.show_planets) {
    // Rows are 12 units apart with the name 5 above its line: body 1 has its line at 232 and its
    // name at 227, body 5 at 280 and 275. Sirius follows at 297 and 292.
    for (int b = 1; b <= 5; ++b) {
      draw_sample(c, colour_of(b), 12.0 * b + 220.0, 12.0 * b + 215.0, kBodyNames[static_cast<std::size_t>(b)]);
      // A curve's letter is drawn when its counter modulo 80 is 5, so a count left over from the
      // year before would shift the marks of the new one.
      state.tracks[static_cast<std::size_t>(b)].rise_run = 0;
      state.tracks[static_cast<std::size_t>(b)].set_run = 0;
    }
  }
  if (model.options.star_limit > 0) {
    draw_sample(c, colour_of(0), 297.0, 292.0, kBodyNames[0]);
    state.tracks[0].rise_run = 0;
    state.tracks[0].set_run = 0;
  }
  g.end_block();
}

std::vector<std::string> describe_calendar_legend(const model::Model& model) {
  static constexpr std::array<const char*, 16> kColourWords = {
      "must",     "sinine",     "roheline",     "sinakasroheline",     "punane",     "lilla", "pruun",   "helehall",
      "tumehall", "helesinine", "heleroheline", "helesinakasroheline", "helepunane", "roosa", "kollane", "valge"};
  std::vector<std::string> lines;
  // These are the screen's paragraphs even when the chart is drawn for paper, as no canvas is
  // known here.
  for (std::string_view paragraph : {kExplanation1, kExplanation2, kExplanation3}) {
    std::string text = platform::cp437_to_utf8(paragraph);
    std::string single;
    // Runs of spaces shrink to one and leading ones vanish. Going byte by byte is sound in UTF-8,
    // where a space byte is never part of a longer character.
    for (char ch : text)
      if (ch != ' ' || (!single.empty() && single.back() != ' ')) single += ch;
    while (!single.empty() && single.back() == ' ') single.pop_back();
    lines.push_back(single);
  }
  const auto sample = [&](int b) {
    const std::string name = platform::cp437_to_utf8(kBodyNames[static_cast<std::size_t>(b)]);
    // The mask keeps the index within the 16 words: colour 17 would read as 1, "sinine".
    lines.push_back(name + ": " + kColourWords[static_cast<std::size_t>(model.body_colour.of_body(b) & 15)] + " joon");
  };
  if (model.options.show_planets)
    for (int b = 1; b <= 5; ++b) sample(b);
  if (model.options.star_limit > 0) sample(0);
  return lines;
}

void draw_calendar_key_hints(ChartCanvas& c) {
  c.g.set_colour(12);
  c.label_style();
  c.text(410.0, 467.0, "SPACE: aasta edasi");
  c.text(550.0, 467.0, "ESC: menüüsse"_cp437);
}

}  // namespace velmo::views
