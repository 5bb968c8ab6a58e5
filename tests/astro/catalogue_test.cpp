// The fixed sky: catalogue entries, classes, labels, constellations and the Milky Way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "astro/angles.h"
#include "astro/catalogue.h"
#include "catalogue_sources.h"
#include "milky_way_edges.h"

namespace velmo::astro {
namespace {

// A step such as 0.1 has no exact binary form, so the quotient is compared with its nearest whole
// number. The tolerance is a fraction of a step, not of a degree.
bool on_step(double x, double step) {
  const double n = x / step;
  return std::abs(n - std::round(n)) < 1e-6;
}

// The cosine rule on the sphere. Rounding can push the cosine of two equal points just past 1,
// hence the clamp. Right ascension enters only through a cosine, so values beyond 360 are fine,
// which distance_to_segment relies on.
double separation_deg(SkyPoint a, SkyPoint b) {
  const double c = sin_deg(a.dec) * sin_deg(b.dec) + cos_deg(a.dec) * cos_deg(b.dec) * cos_deg(a.ra - b.ra);
  return arccos_deg(std::clamp(c, -1.0, 1.0));
}

TEST(Catalogue, GivenEntriesAndLabels) {
  struct Row {
    int index;
    double ra, dec;
    const char* label;
  };
  const Row rows[] = {
      {1, 101, -16.7, "Sirius"},
      {2, 95.75, -52.7, "Canopus"},
      {3, 219.5, -60.7, "alfa Centauri"},
      {4, 279, 38.8, "Vega"},
      {5, 213.75, 19.3, "Arcturus"},
      {6, 78.75, 46, "Capella"},
      {7, 78.25, -8.2, "Rigel"},
      {8, 114.5, 5.3, "Procyon"},
      {9, 24.25, -57.3, "Achernar"},
      {10, 210.5, -60.3, ""},
      {11, 297.5, 8.8, "Altair"},
      {12, 88.5, 7.6, "Betelgeuse"},
      {13, 68.75, 16.5, "Aldebaran"},
      {14, 186.25, -62.9, ""},
      {15, 201, -11, "Spica"},
      {16, 247, -26.4, "Antares"},
      {17, 116, 28.1, "Pollux"},
      {18, 344, -29.7, "Fomalhaut"},
      {19, 310.25, 45.2, "Deneb"},
      {20, 191.5, -59.5, ""},
      {21, 151.75, 12.1, "Regulus"},
      {22, 104.5, -28.9, ""},
      {23, 187.5, -57, ""},
      {24, 125.5, -59.4, ""},
      {25, 113.25, 31.9, "Castor"},
      {26, 32, 89.2, "P\x93hjanael"},
      {27, 233.5, 26.8, "Gemma"},
      {174, 56.5, 24, "Plejaadid"},
      {175, 77, -67, ""},
      {176, 17, -73, ""},
      {177, 10, 41, "Andromeeda udukogu"},
  };
  for (const Row& r : rows) {
    const SkyPoint p = catalogue_entry(r.index);
    EXPECT_EQ(p.ra, r.ra) << r.index;
    EXPECT_EQ(p.dec, r.dec) << r.index;
    EXPECT_EQ(object_label(r.index), r.label) << r.index;
  }
  // Entries without a name and indices outside the catalogue, here 0, 178 and -1, both give an
  // empty label.
  for (int i : {0, 28, 99, 100, 173, 178, -1}) EXPECT_EQ(object_label(i), "") << i;
  // The literal is split because a hex escape takes in every hex digit that follows it: unsplit,
  // the "e" would become part of \x83.
  EXPECT_EQ(kMagellanicCloudsLabel,
            "Magalh\x83"
            "esi pilved");
}

TEST(Catalogue, ClassesByIndexRange) {
  int counts[4] = {0, 0, 0, 0};
  for (int i = 1; i <= kStarCount; ++i) {
    const int c = brightness_class(i);
    // brightness_class can return -1, so these two assertions also keep the index into counts
    // within bounds.
    ASSERT_GE(c, 0) << i;
    ASSERT_LE(c, 3) << i;
    ++counts[c];
  }
  // The ranges are 1 to 9, 10 to 24, 25 to 99 and 100 to 173, so the counts add up to 173 stars.
  EXPECT_EQ(counts[0], 9);
  EXPECT_EQ(counts[1], 15);
  EXPECT_EQ(counts[2], 75);
  EXPECT_EQ(counts[3], 74);
  const int edges[][2] = {{9, 0}, {10, 1}, {24, 1}, {25, 2}, {99, 2}, {100, 3}, {173, 3}};
  for (const auto& e : edges) EXPECT_EQ(brightness_class(e[0]), e[1]) << e[0];
  // An index that is not a star has no class: 0 lies before the table, and 174 and 177 are entries
  // after the last star.
  for (int i : {0, 174, 177}) EXPECT_EQ(brightness_class(i), -1) << i;
  // star_limit 2 shows entries 1 to 24, star_limit 0 none.
  int shown = 0;
  for (int i = 1; i <= kStarCount; ++i) shown += brightness_class(i) < 2 ? 1 : 0;
  EXPECT_EQ(shown, 24);
}

TEST(Catalogue, EveryEntryIsOnTheGridAndDistinct) {
  EXPECT_EQ(kCatalogueSize, 177);
  for (int i = 1; i <= kCatalogueSize; ++i) {
    const SkyPoint p = catalogue_entry(i);
    EXPECT_GE(p.ra, 0.0) << i;
    EXPECT_LT(p.ra, 360.0) << i;
    EXPECT_GE(p.dec, -90.0) << i;
    EXPECT_LE(p.dec, 90.0) << i;
    EXPECT_TRUE(on_step(p.ra, 0.25)) << i << " ra " << p.ra;
    EXPECT_TRUE(on_step(p.dec, 0.1)) << i << " dec " << p.dec;
  }
  // No star twice, and none hidden under the Pleiades or another star.
  double closest = 360.0;
  for (int i = 1; i <= kCatalogueSize; ++i) {
    for (int j = i + 1; j <= kCatalogueSize; ++j) {
      // Entry 174 stays in the comparison; that is what finds a star lying under the Pleiades.
      if (i >= 175 || j >= 175) continue;  // the Clouds and the galaxy are extended objects
      closest = std::min(closest, separation_deg(catalogue_entry(i), catalogue_entry(j)));
    }
  }
  EXPECT_GT(closest, 0.2);
  // 0 and 178 are the nearest indices outside the table on either side; both give a zero point
  // instead of reading past its ends.
  EXPECT_EQ(catalogue_entry(0).ra, 0.0);
  EXPECT_EQ(catalogue_entry(178).dec, 0.0);
}

// The generated stars against the magnitudes of their source catalogue.
TEST(Catalogue, GeneratedStarsMatchTheirClass) {
  // The two ranges overlap from 2.4 to 2.7, so by themselves they do not keep the classes apart.
  // The comparison of faintest2 with brightest3 at the end does.
  constexpr double class2_low = 1.4, class2_high = 2.7;
  constexpr double class3_low = 2.4, class3_high = 3.6;
  std::set<int> indices;
  std::set<int> stars;
  // A larger magnitude is a fainter star, so the faintest is a maximum and the brightest a
  // minimum. Each starts beyond the far end of its range, and the first star of its class replaces
  // it.
  double faintest2 = 0.0, brightest3 = 99.0;
  for (const test::CatalogueSource& s : test::catalogue_sources) {
    indices.insert(s.index);
    stars.insert(s.hip);
    if (brightness_class(s.index) == 2) {
      EXPECT_GE(s.mag, class2_low) << s.index;
      EXPECT_LE(s.mag, class2_high) << s.index;
      faintest2 = std::max(faintest2, s.mag);
    } else {
      // Whatever is not class 2 must be class 3, so a source index that falls on a given star or
      // outside the stars fails here.
      EXPECT_EQ(brightness_class(s.index), 3) << s.index;
      EXPECT_GE(s.mag, class3_low) << s.index;
      EXPECT_LE(s.mag, class3_high) << s.index;
      brightest3 = std::min(brightest3, s.mag);
    }
  }
  // 28 to 173 is 146 indices, so 146 distinct values with these two ends leave no gap between
  // them.
  EXPECT_EQ(indices.size(), 146u);
  EXPECT_EQ(*indices.begin(), 28);
  EXPECT_EQ(*indices.rbegin(), 173);
  EXPECT_EQ(stars.size(), 146u);  // no source star used twice
  // Class 2 holds the brightest of the generated stars.
  EXPECT_LE(faintest2, brightest3);
}

// The star is 0.8 degrees from the pole, so over a full turn its altitude swings that far about
// the latitude: 59.2 at hour angle 0 and 57.6 at 180. The bound of 0.81 leaves a little room for
// rounding.
TEST(Catalogue, PoleStarStaysNearItsAltitude) {
  const SkyPoint polaris = catalogue_entry(26);
  EXPECT_NEAR(90.0 - polaris.dec, 0.8, 1e-9);
  const double lat = 58.4;
  for (int h = 0; h < 360; h += 5) {
    const double alt =
        arcsin_deg(sin_deg(lat) * sin_deg(polaris.dec) + cos_deg(lat) * cos_deg(polaris.dec) * cos_deg(h));
    EXPECT_NEAR(alt, 58.4, 0.81) << h;
  }
}

TEST(Constellations, Table) {
  struct Row {
    const char* name;
    double ra, dec;
  };
  const Row rows[] = {
      {"SUUR VANKER", 180, 50},       {"ORION", 79.5, 4},        {"L\x93VI", 161.25, 18},       {"LUIK", 300, 38},
      {"AMBUR", 277.5, -28},          {"VEOMEES", 82.5, 37},     {"L\x93UNARIST", 183.75, -58}, {"SUUR PENI", 103, -20},
      {"V\x8EIKE VANKER", 247.5, 80}, {"NEITSI", 198.75, 0},     {"ANDROMEEDA", 15, 30},        {"KIIL", 135, -62},
      {"KASSIOPEIA", 15, 56},         {"SKORPION", 251.25, -31}, {"KAKSIKUD", 110, 22},         {"KENTAUR", 210, -50},
      {"ERIDANUS", 60, -35},          {"PURJED", 135, -42},
  };
  // Must stop the test on a mismatch, since the loop uses the count to index rows. Constellations
  // count from 1 and rows from 0.
  ASSERT_EQ(kConstellationCount, 18);
  for (int k = 1; k <= kConstellationCount; ++k) {
    const Row& r = rows[k - 1];
    const ConstellationLabel& c = constellation(k);
    EXPECT_EQ(c.name, r.name) << k;
    EXPECT_EQ(c.ra, r.ra) << k;
    EXPECT_EQ(c.dec, r.dec) << k;
  }
}

// Each outline closes by repeating its first point as its last, 33 for 1 and 84 for 34. Code that
// walks neighbouring points thus gets the closing segment without special handling.
TEST(MilkyWay, TellingRowsAndClosedOutlines) {
  struct Row {
    int index;
    double ra, dec;
  };
  const Row rows[] = {
      {1, 0, 54},       {2, 15, 58},   {7, 82.5, 13}, {14, 135, -66},  {17, 180, -71}, {25, 285, -37},
      {26, 277.5, -24}, {33, 0, 54},   {34, 0, 64},   {44, 111.25, 0}, {51, 180, -51}, {56, 225, -54},
      {64, 277.5, 1},   {69, 303, 49}, {75, 265, 4},  {84, 0, 64},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(milky_way_point(r.index).ra, r.ra) << r.index;
    EXPECT_EQ(milky_way_point(r.index).dec, r.dec) << r.index;
  }
  EXPECT_EQ(kMilkyWaySize, 84);
  EXPECT_EQ(milky_way_starts[0], 1);
  EXPECT_EQ(milky_way_starts[1], 34);
  for (int k = 0; k < 2; ++k) {
    const SkyPoint first = milky_way_point(milky_way_starts[k]);
    const SkyPoint last = milky_way_point(milky_way_ends[k]);
    EXPECT_EQ(first.ra, last.ra);
    EXPECT_EQ(first.dec, last.dec);
  }
}

TEST(MilkyWay, OutlinesAreWholeDegreesWithinTheirRangesAndUnbroken) {
  struct Outline {
    int first, last;
    double dec_low, dec_high;
  };
  const Outline outlines[] = {{1, 33, -71, 59}, {34, 84, -59, 69}};
  for (const Outline& o : outlines) {
    // Each outline runs through the whole of its range: its extremes are those ends.
    double north = -90.0, south = 90.0;
    // Both extremes start at the opposite pole, so the first point replaces them.
    for (int i = o.first; i <= o.last; ++i) {
      north = std::max(north, milky_way_point(i).dec);
      south = std::min(south, milky_way_point(i).dec);
    }
    // Exact equality makes the range tight: the bounds checked below would also hold for an
    // outline that stopped short of its ends.
    EXPECT_EQ(north, o.dec_high) << "outline from " << o.first;
    EXPECT_EQ(south, o.dec_low) << "outline from " << o.first;
    double total = 0.0;
    for (int i = o.first; i <= o.last; ++i) {
      const SkyPoint p = milky_way_point(i);
      EXPECT_GE(p.ra, 0.0) << i;
      EXPECT_LT(p.ra, 360.0) << i;
      EXPECT_GE(p.dec, o.dec_low) << i;
      EXPECT_LE(p.dec, o.dec_high) << i;
      EXPECT_TRUE(on_step(p.dec, 1.0)) << i << " dec " << p.dec;
      // Only declinations are whole degrees; right ascensions go in quarter degrees, such as
      // 111.25.
      EXPECT_TRUE(on_step(p.ra, 0.25)) << i << " ra " << p.ra;
      if (i > o.first) {
        // A point out of order or with a wrong coordinate tends to show as a long jump between
        // neighbours.
        const double step = separation_deg(milky_way_point(i - 1), p);
        EXPECT_LT(step, 50.0) << "from " << i - 1 << " to " << i;
        total += step;
      }
    }
    // A band edge goes once around the sky: more than a turn of a small circle, less than two.
    EXPECT_GT(total, 250.0);
    EXPECT_LT(total, 720.0);
  }
  // 0 and 85 lie just outside the 84 points and give a zero point.
  EXPECT_EQ(milky_way_point(0).ra, 0.0);
  EXPECT_EQ(milky_way_point(85).ra, 0.0);
}

// Least distance from p to the segment a-b as the map draws it (straight in right
// ascension and declination), sampled.
double distance_to_segment(SkyPoint p, SkyPoint a, SkyPoint b) {
  double ra0 = a.ra;
  double ra1 = b.ra;
  // Takes the short way across 0 by raising the smaller right ascension a full turn: from 350 to
  // 10 the end becomes 370 and the samples pass through 360. At most one of the two lines applies
  // to a segment.
  if (ra1 - ra0 > 180.0) ra0 += 360.0;
  if (ra0 - ra1 > 180.0) ra1 += 360.0;
  double best = 360.0;
  // 41 samples, both ends included. The least distance over samples can only be equal to or above
  // the true one, so the caller's upper bound errs on the strict side.
  for (int k = 0; k <= 40; ++k) {
    const double u = k / 40.0;
    best = std::min(best, separation_deg(p, {ra0 + (ra1 - ra0) * u, a.dec + (b.dec - a.dec) * u}));
  }
  return best;
}

// Measures to the points of the edge alone, not to the lines between them. N is deduced, so edges
// of different lengths can be passed.
template <std::size_t N>
double distance_to_edge(SkyPoint p, const std::array<SkyPoint, N>& edge) {
  double best = 360.0;
  for (const SkyPoint& q : edge) best = std::min(best, separation_deg(p, q));
  return best;
}

// The outlines follow the band's real edges: each thinned point lies on its edge (up to
// the rounding to whole degrees and the held declinations), and no stretch of the edge
// lies far from the outline (the thinning cuts the smaller loops).
TEST(MilkyWay, OutlinesFollowTheSourceEdges) {
  // The same indices as the rows in TellingRowsAndClosedOutlines; a row added or moved there has
  // to be changed here as well.
  const std::set<int> telling{1, 2, 7, 14, 17, 25, 26, 33, 34, 44, 51, 56, 64, 69, 75, 84};
  constexpr double vertex_bound = 3.5;  // degrees
  constexpr double edge_bound = 7.0;    // degrees
  // Checks both directions, since either alone could pass on a bad outline: points to edge finds a
  // stray vertex, edge to outline finds a stretch left out. The exact comparison with north_end
  // works because declinations are whole degrees.
  const auto check = [&](int first, int last, double north_end, const auto& edge) {
    double worst_vertex = 0.0;
    for (int i = first; i <= last; ++i) {
      // The given rows, and the point put on the outline's northern range end, lie off the edge.
      if (telling.count(i) != 0 || milky_way_point(i).dec == north_end) continue;
      const double d = distance_to_edge(milky_way_point(i), edge);
      EXPECT_LT(d, vertex_bound) << "point " << i;
      worst_vertex = std::max(worst_vertex, d);
    }
    double worst_edge = 0.0;
    for (const SkyPoint& q : edge) {
      double d = 360.0;
      // Stops one short of last because each step uses the segment from i to i + 1.
      for (int i = first; i < last; ++i) {
        d = std::min(d, distance_to_segment(q, milky_way_point(i), milky_way_point(i + 1)));
      }
      EXPECT_LT(d, edge_bound) << "edge point " << q.ra << ", " << q.dec;
      worst_edge = std::max(worst_edge, d);
    }
    // Puts the worst distances in the test report, to show how much of each bound is used. The
    // first index in the key keeps the two outlines apart, as worst_vertex_1 and worst_vertex_34.
    RecordProperty("worst_vertex_" + std::to_string(first), std::to_string(worst_vertex));
    RecordProperty("worst_edge_" + std::to_string(first), std::to_string(worst_edge));
  };
  // The index ranges and northern ends, 59 and 69, repeat those of the outlines table in the test
  // before and must agree with it.
  check(1, 33, 59, test::milky_way_edge1);
  check(34, 84, 69, test::milky_way_edge2);
}

}  // namespace
}  // namespace velmo::astro
