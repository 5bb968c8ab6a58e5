#pragma once
// The coordinates rule, the same wherever coordinates are given: the coordinates
// dialog, and a start at coordinates from the command line. A longitude other than
// the stored one offers its own zone, and coordinates other than the stored ones
// lose the place's name.
#include <optional>

#include "astro/observer.h"
#include "dialogs/entries.h"

namespace velmo::dialogs {

// The zone offered with a typed longitude, as the zone step's template shows it:
// the longitude's own zone (proposed_zone) and sign when it differs from the
// stored longitude, else the stored zone.
struct ZoneOffer {
  char sign = '+';
  int zone = 0;
  bool operator==(const ZoneOffer&) const = default;
};
ZoneOffer zone_offer(const astro::Observer& stored, const AngleEntry& longitude);

// Stores the coordinates and a zone: the one given (what the zone step accepted, or
// the command line's), else the one offered.
void store_coordinates(astro::Observer& o, const AngleEntry& latitude, const AngleEntry& longitude,
                       std::optional<int> zone);

}  // namespace velmo::dialogs
