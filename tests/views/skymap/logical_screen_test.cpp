/*
 * Checks how the 640 by 480 logical screen is fitted to the VGA, EGA and Hercules devices, and how
 * paragraphs are broken into lines on it. Opening a graphics screen fills in the scale factors,
 * the monochrome state and the body colours; coordinates, text styles and paragraphs then depend
 * on that state. Most tests open a real mode through a small helper and read back the state or the
 * pixels drawn. Others set the scale or text size by hand, to reach values that none of these
 * devices gives.
 */
#include "views/skymap/logical_screen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/pixels.h"

#include "platform/cp437.h"
#include "support/harness.h"

namespace velmo::views {
namespace {

using platform::Font;
using platform::GraphicsMode;
using platform::GraphicsSurface;
using platform::TextDirection;

// Opens a graphics screen in one mode and keeps everything the opening fills in. A test has to
// look at ok before it calls surface(), because without an adapter graphics() is null and there is
// nothing to dereference.
struct Opened {
  explicit Opened(GraphicsMode mode) : harness(mode) { ok = start_graphics_screen(harness.console, ls, body_colour); }
  GraphicsSurface& surface() { return *harness.console.graphics(); }

  testing::Harness harness;
  LogicalScreen ls;
  BodyColours body_colour;
  bool ok = false;
};

using Box = velmo::testing::InkBox;
using velmo::testing::ink_box;

TEST(LogicalScreen, HorizonEllipseRadiiAndCentreOnEveryMode) {
  struct Case {
    GraphicsMode mode;
    int cx, cy, rx, ry;
  } cases[] = {
      {GraphicsMode::vga, 399, 220, 200, 200},
      {GraphicsMode::ega, 399, 160, 200, 145},
      {GraphicsMode::herc, 449, 159, 225, 145},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Opened o(c.mode);
    ASSERT_TRUE(o.ok);
    const LogicalScreen& ls = o.ls;
    EXPECT_EQ(ls.screen_x(400), c.cx);
    EXPECT_EQ(ls.screen_y(220), c.cy);
    EXPECT_EQ(ls.screen_x(200), c.rx);
    EXPECT_EQ(ls.screen_y(200), c.ry);
    // The disc as the sky map draws it lands on exactly those pixels.
    GraphicsSurface& g = o.surface();
    g.set_colour(7);
    g.set_fill_style(platform::FillPattern::close_dot, 8);
    g.fill_ellipse(ls.screen_x(400), ls.screen_y(220), ls.screen_x(200), ls.screen_y(200));
    // The ink box must reach exactly one radius from the centre on each side, so the drawing
    // routine may not add or lose a pixel at the edge.
    const Box b = ink_box(g);
    EXPECT_EQ(b.left, c.cx - c.rx);
    EXPECT_EQ(b.right, c.cx + c.rx);
    EXPECT_EQ(b.top, c.cy - c.ry);
    EXPECT_EQ(b.bottom, c.cy + c.ry);
  }
}

// The divisor's counterpart is the last coordinate, not the pixel count. With 720 / 640 the
// logical x of 640 would land on 720, one past the last column 719.
TEST(LogicalScreen, ScaleFactorsComeFromTheLargestDeviceCoordinates) {
  Opened vga(GraphicsMode::vga), ega(GraphicsMode::ega), herc(GraphicsMode::herc);
  EXPECT_DOUBLE_EQ(vga.ls.xscale, 639.0 / 640);
  EXPECT_DOUBLE_EQ(vga.ls.yscale, 479.0 / 480);
  EXPECT_DOUBLE_EQ(ega.ls.yscale, 349.0 / 480);
  EXPECT_DOUBLE_EQ(herc.ls.xscale, 719.0 / 640);
  EXPECT_DOUBLE_EQ(herc.ls.yscale, 347.0 / 480);
  // The far corner of the logical screen is the last device pixel.
  EXPECT_EQ(herc.ls.screen_x(640), 719);
  EXPECT_EQ(herc.ls.screen_y(480), 347);
}

// The scales are set by hand so that halves occur: 5 * 0.5 = 2.5 gives 3, and -2.5 gives -3.
// Values too large for 16 bits stop at the limits and do not wrap to the other side.
TEST(LogicalScreen, ScreenCoordinatesRoundHalvesAwayFromZeroAndStaySixteenBit) {
  LogicalScreen ls;
  ls.xscale = 1;
  ls.yscale = 0.5;
  EXPECT_EQ(ls.screen_x(2.5), 3);
  EXPECT_EQ(ls.screen_x(-2.5), -3);
  EXPECT_EQ(ls.screen_x(2.49), 2);
  EXPECT_EQ(ls.screen_y(5), 3);
  EXPECT_EQ(ls.screen_y(-5), -3);
  EXPECT_EQ(ls.screen_x(1e9), 32767);
  EXPECT_EQ(ls.screen_x(-1e9), -32768);
}

TEST(LogicalScreen, ColourDevicesKeepTheirColoursAndMonochromeOnesReduceThem) {
  Opened vga(GraphicsMode::vga);
  EXPECT_FALSE(vga.ls.monochrome);
  EXPECT_EQ(vga.ls.mono_shift, 0);
  EXPECT_EQ(vga.ls.line_colour, 4);
  // Index 0 is Sirius, 1 to 5 are Mercury to Saturn and 6 is the deep-sky colour.
  EXPECT_EQ(vga.body_colour.by_body, (std::array<std::uint8_t, 7>{7, 13, 9, 12, 11, 3, 3}));

  Opened herc(GraphicsMode::herc);
  EXPECT_TRUE(herc.ls.monochrome);
  EXPECT_EQ(herc.ls.mono_shift, 7);
  EXPECT_EQ(herc.ls.line_colour, 3);
  // Sirius (200) and the deep-sky colour (206) stay; the planets all become 3.
  EXPECT_EQ(herc.body_colour.by_body, (std::array<std::uint8_t, 7>{7, 3, 3, 3, 3, 3, 3}));
}

// The colours reduced by the first opening outlive it: body 1 is still 3 after a colour device is
// opened, not 13. Code that needs the full colours again cannot rely on reopening the screen.
TEST(LogicalScreen, OpeningAgainAfterMonochromeResetsTheStateButNotTheBodyColours) {
  Opened o(GraphicsMode::herc);
  o.harness.console.close_graphics();
  // A second console on the same device stands in for a change of mode, while ls and body_colour
  // are carried over from the first opening.
  platform::Console vga_console(o.harness.device, GraphicsMode::vga);
  ASSERT_TRUE(start_graphics_screen(vga_console, o.ls, o.body_colour));
  EXPECT_FALSE(o.ls.monochrome);
  EXPECT_EQ(o.ls.mono_shift, 0);
  EXPECT_EQ(o.ls.line_colour, 4);
  EXPECT_EQ(o.body_colour.of_body(1), 3);  // not restored
}

TEST(LogicalScreen, NoAdapterFailsAndLeavesNoGraphicsOpen) {
  Opened o(GraphicsMode::none);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.harness.console.graphics(), nullptr);
}

TEST(LogicalScreen, TextStylesFollowTheDeviceHeight) {
  for (const GraphicsMode mode : {GraphicsMode::vga, GraphicsMode::ega, GraphicsMode::herc}) {
    Opened o(mode);
    EXPECT_EQ(o.ls.text_size, 0);  // every adapter has at least 300 rows
    set_header_style(o.surface(), o.ls);
    EXPECT_EQ(o.surface().text_style().font, Font::bitmap);
    EXPECT_EQ(o.surface().text_style().size, 0);
    set_label_style(o.surface(), o.ls);
    EXPECT_EQ(o.surface().text_style().font, Font::stroked);
    EXPECT_EQ(o.surface().text_style().size, 4);
    EXPECT_EQ(o.surface().text_style().direction, TextDirection::horizontal);
  }
  // A device under 300 rows (640 x 200 class): the stroked font at size 2 for both.
  GraphicsSurface g(GraphicsMode::vga);
  // None of the three modes has so few rows, so the text size is set by hand and the surface
  // serves only to record the chosen style.
  LogicalScreen small;
  small.text_size = 2;
  set_header_style(g, small);
  EXPECT_EQ(g.text_style().font, Font::stroked);
  EXPECT_EQ(g.text_style().size, 2);
  set_label_style(g, small);
  EXPECT_EQ(g.text_style().font, Font::stroked);
  EXPECT_EQ(g.text_style().size, 2);
}

// write_paragraph against the same words written by hand: the 8x8 font makes
// every character 8 pixels wide and every line 8 + 2 high.
struct ParagraphCase {
  // A case gives the width, up to three texts and the words expected, each with its offset from
  // the paragraph's corner. A word includes the space that ends it, and that space counts towards
  // its width.
  const char* name;
  int width;
  std::vector<std::string> texts;
  std::vector<std::pair<std::pair<int, int>, std::string>> words;  // logical offset, word
};

class WriteParagraph : public ::testing::TestWithParam<GraphicsMode> {};

// Width 56 shows the rule: "ab " and "cd " take 24 each and fill 48, "efg " would make 80, so it
// starts the next line. The same test is applied to the first word of a line, which is why one
// that is too wide leaves the first line empty. A word that ends exactly at the width still fits.
TEST_P(WriteParagraph, PlacesEveryWordAsTheRulesSay) {
  const ParagraphCase cases[] = {
      {"fills a line word by word",
       56,
       {"ab cd efg h"},
       {{{0, 0}, "ab "}, {{24, 0}, "cd "}, {{0, 10}, "efg "}, {{32, 10}, "h"}}},
      {"a first word wider than the width leaves an empty first line",
       20,
       {"abcdef gh"},
       {{{0, 10}, "abcdef "}, {{0, 20}, "gh"}}},
      {"a long word stands alone and runs past",
       40,
       {"a bbbbbbbbbb c"},
       {{{0, 0}, "a "}, {{0, 10}, "bbbbbbbbbb "}, {{0, 20}, "c"}}},
      {"words do not join across texts", 24, {"ab", "cd", ""}, {{{0, 0}, "ab"}, {{0, 10}, "cd"}}},
      {"the end of a text ends a word", 80, {"ab", "cd ", "e"}, {{{0, 0}, "ab"}, {{16, 0}, "cd "}, {{40, 0}, "e"}}},
      {"a word exactly filling the width stays", 32, {"abc d"}, {{{0, 0}, "abc "}, {{0, 10}, "d"}}},
      {"spaces are words of their own", 80, {"a  b"}, {{{0, 0}, "a "}, {{16, 0}, " "}, {{24, 0}, "b"}}},
      {"empty texts write nothing", 80, {"", "", ""}, {}},
  };
  for (const ParagraphCase& c : cases) {
    SCOPED_TRACE(c.name);
    GraphicsSurface got(GetParam()), want(GetParam());
    LogicalScreen ls;
    // The scale is worked out from the surface as an opening would do it. The line step of 10 is
    // logical: on EGA the rows 200 and 210 become 145 and 153.
    ls.xscale = got.max_x() / 640.0;
    ls.yscale = got.max_y() / 480.0;
    // Both surfaces need the same font, or the comparison would show differences that have nothing
    // to do with the line breaks.
    for (GraphicsSurface* g : {&got, &want}) g->set_text_style(Font::bitmap, TextDirection::horizontal, 0);
    // Texts that a case leaves out are passed as empty ones. The views point into the case's own
    // strings, which live until the loop moves on.
    const auto text = [&](std::size_t i) { return i < c.texts.size() ? std::string_view(c.texts[i]) : ""; };
    write_paragraph(got, ls, 100, 200, c.width, text(0), text(1), text(2));
    for (const auto& [at, word] : c.words)
      want.out_text_xy(ls.screen_x(100 + at.first), ls.screen_y(200 + at.second), word);
    // Comparing to a bool keeps a failure from printing every pixel of both frames; the trace
    // above names the case.
    EXPECT_TRUE(got.frame().pixels == want.frame().pixels);
    if (c.words.empty()) {
      // A right edge of -1 means no ink at all. Two equal frames alone would not say that they are
      // blank.
      EXPECT_EQ(ink_box(got).right, -1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, WriteParagraph, ::testing::Values(GraphicsMode::vga, GraphicsMode::ega));

TEST(WriteParagraphFit, TheTwoExplanationsEndInsideTheScreenAtSizeFour) {
  // The sky map's paragraph at (5, 430) width 350 and the calendar's at (20, 410) width 600.
  using platform::utf8_to_cp437;
  // The doubled spaces are part of the text: each extra space is a word of its own and takes up
  // width, so removing one can move the line breaks.
  const std::string sky = utf8_to_cp437(
      "Velmoraati  näitab  ülevaatlikult  taevakehade  paiknemist taevas sõltuvalt  etteantud kohast ja ajast.  "
      "Ringikujulise kaardi serv ühtib silmapiiriga, väiksemad ringid tähistavad kõrgusi 30 ja 60 kraadi, kaardi "
      "keskel on seniit.");
  const std::string cal1 = utf8_to_cp437(
      "Ristkülikukujulise murselokantivi igale punktile vastab mingi ajahetk aastas. Vertikaalselt jooksevad antud "
      "aasta päevad, horisontaalselt vastava päeva tunnid. ");
  const std::string cal2 = utf8_to_cp437(
      "Must värv tähistab pimedat ööd, hall päeva ning viirutatud ala hämarikku (aega, mil päike on vähem kui 18 "
      "kraadi horisondist madalamal).  Valge joon  halli servas  näitab päikese  tõusu või loojangu aja muutumist "
      "aasta jooksul.  ");
  const std::string cal3 = utf8_to_cp437(
      "Keskmine valge kõverjoon näitab öö keskpaiga muutumist,  värvilised jooned planeetide tõusu või loojangu "
      "muutumist. Murselokantiv ei arvesta aja nihutamist kevadel ja sügisel.");
  // Counts bytes after the conversion, where each accented letter takes one byte and not the two
  // it has in UTF-8. A changed text or a failed conversion stops the test before anything is
  // measured.
  ASSERT_EQ(sky.size(), 228u);
  // Each paragraph is written 100 units higher than its place, so that nothing
  // is clipped, and its lowest pixel is moved back down by the same amount.
  for (const GraphicsMode mode : {GraphicsMode::vga, GraphicsMode::ega, GraphicsMode::herc}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Opened o(mode);
    GraphicsSurface& g = o.surface();
    const LogicalScreen& ls = o.ls;
    g.set_text_style(Font::stroked, TextDirection::horizontal, 4);
    g.set_colour(15);
    write_paragraph(g, ls, 5, 330, 350, sky, "", "");
    Box b = ink_box(g);
    // The shift is measured in device rows, since 100 logical units differ by mode. On Hercules
    // 430 gives 311 and 330 gives 239, so 72 rows are added back and the ink may reach down to row
    // 347 - 72 = 275.
    EXPECT_LE(b.bottom + ls.screen_y(430) - ls.screen_y(330), g.max_y());
    EXPECT_LT(b.right, ls.screen_x(460));  // left of the key hints
    // Without clearing, the ink box of the second paragraph would take in the first one too.
    g.clear();
    write_paragraph(g, ls, 20, 310, 600, cal1, cal2, cal3);
    b = ink_box(g);
    EXPECT_LE(b.bottom + ls.screen_y(410) - ls.screen_y(310), g.max_y());
    EXPECT_LT(b.right, g.max_x());
  }
}

}  // namespace
}  // namespace velmo::views
