/*
 * Both calls update the model's own observer and sky in place; ephemeris must not be null.
 */
#include "model/model.h"

namespace velmo::model {

void Model::recompute(bool with_planets) { ephemeris->recompute(observer, sky, with_planets, true); }
void Model::recompute_without_status(bool with_planets) { ephemeris->recompute(observer, sky, with_planets, false); }

}  // namespace velmo::model
