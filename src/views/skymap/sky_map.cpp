#include "views/skymap/sky_map.h"

namespace velmo::views {

void show_sky_map(shell::Program&) {}

}  // namespace velmo::views
