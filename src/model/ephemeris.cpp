/*
 * Translates ephemeris names to kinds and back, and creates the object for a kind; a build macro
 * decides whether the modern one can be made.
 */
#include "model/ephemeris.h"

#include "model/classic_ephemeris.h"
#ifdef VELMO_HAVE_MODERN_EPHEMERIS
#include "model/modern/modern_ephemeris.h"
#endif

namespace velmo::model {

std::string_view ephemeris_name(EphemerisKind kind) { return kind == EphemerisKind::modern ? "modern" : "classic"; }

std::optional<EphemerisKind> parse_ephemeris_name(std::string_view name) {
  // The match is exact and case-sensitive: "Modern" gives nullopt.
  if (name == "classic") return EphemerisKind::classic;
  if (name == "modern") return EphemerisKind::modern;
  return std::nullopt;
}

bool ephemeris_built(EphemerisKind kind) {
#ifdef VELMO_HAVE_MODERN_EPHEMERIS
  (void)kind;
  return true;
#else
  return kind == EphemerisKind::classic;
#endif
}

std::shared_ptr<const Ephemeris> make_ephemeris(EphemerisKind kind) {
  if (kind == EphemerisKind::classic) return std::make_shared<ClassicEphemeris>();
#ifdef VELMO_HAVE_MODERN_EPHEMERIS
  return std::make_shared<ModernEphemeris>();
#else
  // The name "modern" still parses in such a build, so callers must ask ephemeris_built() or test
  // for null.
  return nullptr;
#endif
}

}  // namespace velmo::model
