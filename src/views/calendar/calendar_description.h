#pragma once
// The year chart in words, for a screen reader: what the chart is of, its legend, and
// the times of one day's row.
#include <string>
#include <vector>

#include "model/model.h"

namespace velmo::views {

// UTF-8 lines: "MURSELOKANTIV 1993, TARTU, 58°23'pl 26°45'ip, GMT+02, efemeriid classic"; the legend
// (describe_calendar_legend); then the row of month/day in the year, as the chart
// computes it: the Sun's rise and set, astronomical night, solar midnight, and the
// rise and set of Sirius and of each planet the chart draws, in the chart's clock.
std::vector<std::string> describe_calendar(const model::Model& model, int year, int month, int day);

}  // namespace velmo::views
