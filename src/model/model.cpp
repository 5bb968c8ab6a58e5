#include "model/model.h"

#include "astro/time_base.h"

namespace velmo::model {

void Model::recompute(bool with_planets) { astro::recompute_positions(observer, sky, with_planets); }

}  // namespace velmo::model
