#pragma once
// The fixed sky: star catalogue, constellation labels and the Milky Way outline.
// Constant data; positions are right ascension and declination in degrees, used as they
// stand for every date (equinox 1975, no precession applied).
#include <string_view>

#include "text/cp437.h"

namespace velmo::astro {

inline constexpr int kCatalogueSize = 177;  // 1..173 stars, 174..177 deep-sky objects
inline constexpr int kStarCount = 173;
inline constexpr int kMilkyWaySize = 84;
inline constexpr int kConstellationCount = 18;

struct SkyPoint {
  double ra;   // degrees, 0 <= ra < 360
  double dec;  // degrees
};

// Entry 1..177; an index outside that range gives {0, 0}.
SkyPoint catalogue_entry(int index);

// Brightness class of star 1..173 by its index range: 0 (1-9), 1 (10-24), 2 (25-99),
// 3 (100-173). Any other index gives -1.
int brightness_class(int index);

struct ConstellationLabel {
  std::string_view name;  // CP437, upper case
  double ra;              // degrees: the point on which the name is centred
  double dec;
};
// k = 1..18; any other k gives the first row.
const ConstellationLabel& constellation(int k);

// Point 1..84; the outlines run 1..33 and 34..84, each closed by repeating its first point.
// An index outside that range gives {0, 0}.
SkyPoint milky_way_point(int i);
inline constexpr int milky_way_starts[2] = {1, 34};
inline constexpr int milky_way_ends[2] = {33, 84};

// CP437 label written beside the object on the map; empty where there is none (the
// Magellanic Clouds, the unnamed stars and any index outside 1..177).
std::string_view object_label(int index);

// The one label written between the two Magellanic Clouds (entries 175 and 176).
inline constexpr std::string_view kMagellanicCloudsLabel = "Magalhâesi pilved"_cp437;

}  // namespace velmo::astro
