#pragma once
// `velmoraati render`: a view drawn by its own code on a console without input, and
// written to files or standard output.
#include <iosfwd>

#include "app/render_job.h"

namespace velmo::app {

// Draws the job and writes every output, or none (status 2 with the message on err).
int run_render(const RenderJob& job, std::ostream& out, std::ostream& err);

// The print palette of --paper: white paper for colour 0, black ink for 15, and every
// colour a darker ink of its own, so no two colours print alike.
extern const std::array<platform::Rgb, 16> kPaperPalette;

}  // namespace velmo::app
