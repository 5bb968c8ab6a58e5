#include "model/ephemeris.h"

#include "model/classic_ephemeris.h"
#ifdef VELMO_HAVE_MODERN_EPHEMERIS
#include "model/modern/modern_ephemeris.h"
#endif

namespace velmo::model {

std::string_view ephemeris_name(EphemerisKind kind) { return kind == EphemerisKind::modern ? "modern" : "classic"; }

std::optional<EphemerisKind> parse_ephemeris_name(std::string_view name) {
  if (name == "classic") return EphemerisKind::classic;
  if (name == "modern") return EphemerisKind::modern;
  return std::nullopt;
}

std::string_view ephemeris_method(EphemerisKind kind) {
  if (kind == EphemerisKind::modern)
    return "libnova (VSOP87 planets, ELP 2000-82B Moon, precession, nutation, aberration, apparent sidereal "
           "time): the Sun's upper limb at the horizon with refraction (-0°50'), planets and stars at -0°34', "
           "the Moon's upper limb with its parallax; twilights with the Sun's centre at -6°, -12° and -18°";
  return "the classic model: fixed orbits, the Sun's centre at the horizon without refraction, "
         "astronomical night with the Sun below -18°";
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
  return nullptr;
#endif
}

}  // namespace velmo::model
