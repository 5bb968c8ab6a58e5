/*
 * Passes the model's own observer and sky to the astro routines, so callers choose only whether
 * planets are included.
 */
#include "model/model.h"

#include "astro/time_base.h"

namespace velmo::model {

void Model::recompute(bool with_planets) { astro::recompute_positions(observer, sky, with_planets); }
void Model::recompute_without_status(bool with_planets) {
  astro::recompute_positions_without_status(observer, sky, with_planets);
}

}  // namespace velmo::model
