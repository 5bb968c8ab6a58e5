/*
 * Runs one render job from scene to files. The job's view draws into an Outputs value held in
 * memory, and only then does write_outputs encode the pictures and write all the files. The words
 * for --text come last, once the files have succeeded, so a failed write leaves standard output
 * without them. Errors go to err, and the return value is the exit status.
 */
#include "app/render.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "app/render_label.h"
#include "app/render_scene.h"
#include "platform/atomic_file.h"
#include "platform/exit_status.h"
#include "platform/png_writer.h"
#include "platform/time_zones.h"
#include "views/calendar/year_table.h"
#include "views/skymap/map_description.h"

namespace velmo::app {

// Stands in for the usual palette with paper output. A frame holds colour indices, so the drawing
// is the same and only the colours behind the indices change: 0 is white here and 15 black.
const std::array<platform::Rgb, 16> kPaperPalette = {{
    {0xFF, 0xFF, 0xFF},
    {0x00, 0x00, 0x80},
    {0x00, 0x64, 0x00},
    {0x00, 0x70, 0x70},
    {0x8B, 0x00, 0x00},
    {0x80, 0x00, 0x80},
    {0x8B, 0x45, 0x13},
    {0x70, 0x70, 0x70},
    {0xC8, 0xC8, 0xC8},
    {0x00, 0x50, 0xD0},
    {0x00, 0x8C, 0x00},
    {0x00, 0x90, 0xE0},
    {0xD0, 0x10, 0x10},
    {0xC0, 0x00, 0xC0},
    {0xB0, 0x78, 0x00},
    {0x00, 0x00, 0x00},
}};

namespace {

namespace exit_status = platform::exit_status;

platform::Frame enlarged(platform::Frame f, int n) {
  if (n == 1) return f;
  platform::Frame big(f.width * n, f.height * n, f.monochrome);
  // Each pixel becomes an n by n block without smoothing: with n = 3, columns 0 to 2 of the result
  // all read column 0 of the source. n must be positive.
  for (int y = 0; y < big.height; ++y)
    for (int x = 0; x < big.width; ++x) big.at(x, y) = f.at(x / n, y / n);
  return big;
}

// One file a run writes: a picture or a text, drawn in full before anything is written.
struct Output {
  std::string path;
  // When this is empty the text is written instead.
  std::optional<platform::Frame> picture;
  std::string text;
  std::vector<platform::PngText> texts;  // a picture's text chunks
};

// What a run leaves: its files ("-" for standard output), and the words of --text.
struct Outputs {
  std::vector<Output> files;
  std::string printed;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

constexpr const char* kStandardOutput = "-";

// Reads job.output without a test, so callers check first that it is set.
void add_picture(Outputs& out, const RenderJob& job, platform::Frame frame, const RenderLabel& label) {
  out.files.push_back({*job.output, enlarged(std::move(frame), job.scale), {}, png_texts(label)});
}

void add_text(Outputs& out, const std::string& path, std::string text) {
  out.files.push_back({path, std::nullopt, std::move(text), {}});
}

Outputs render_sky_map(RenderScene& scene, const RenderJob& job) {
  Outputs out;
  // The picture also carries the values the description needs, so the words and the image come
  // from one drawing.
  SkyMapPicture picture = draw_sky_map_picture(scene);
  const RenderLabel label = render_label(scene.program(), job);
  if (job.text)
    out.printed = text_first_line(label) + "\n" +
                  joined(views::describe_sky_map(picture.sun_altitude, picture.moon_age, picture.drawn));
  // The frame is moved out, so this stays the last use of the picture.
  if (job.output) add_picture(out, job, std::move(picture.frame), label);
  return out;
}

Outputs render_calendar(RenderScene& scene, const RenderJob& job) {
  Outputs out;
  const int year = job.start.chart_year;
  const RenderLabel label = render_label(scene.program(), job);
  if (job.csv) {
    const astro::Observer& observer = scene.program().model.observer;
    views::CsvClock clock = views::chart_clock(observer);
    // The zone stays the C library's while the table is written.
    const std::unique_ptr<platform::ZoneScope> zone =
        job.start.zone_name.empty() ? nullptr : platform::ZoneScope::open(job.start.zone_name);
    // The function refers to the local zone pointer, so the clock may be used only inside this
    // block. Without an opened zone the clock stays as chart_clock made it.
    if (zone) clock.offset_at = [&zone](const model::Moment& greenwich) { return zone->offset_at(greenwich); };
    add_text(
        out, *job.csv,
        csv_comment(label) +
            views::year_table_csv(views::compute_year_table(*scene.program().model.ephemeris, observer, year), clock));
  }
  // Independent of the table: a job may ask for both, and they are then written together.
  if (job.output) add_picture(out, job, draw_calendar_picture(scene, year), label);
  return out;
}

Outputs render_tables(RenderScene& scene, const RenderJob& job) {
  Outputs out;
  // The tables go to standard output when no path is given.
  add_text(out, job.output.value_or(kStandardOutput), tables_text(scene));
  return out;
}

// Every output by the output rule (platform/atomic_file.h), "-" as standard output: the
// pictures encoded first, then all written together or none.
int write_outputs(const Outputs& out, bool paper, std::ostream& err) {
  const std::array<platform::Rgb, 16>& palette = paper ? kPaperPalette : platform::kPalette;
  // Owns the encoded bytes until the write below, since data is only a view of them.
  std::vector<std::vector<std::uint8_t>> pngs;
  pngs.reserve(out.files.size());
  platform::OutputFiles files;
  for (const Output& o : out.files) {
    std::string_view data = o.text;
    if (o.picture) {
      auto png = platform::encode_png(*o.picture, palette, platform::kSnapshotEncoding, o.texts);
      // A failed encoding returns before files.write(), so pictures already encoded are not
      // written either.
      if (!png) {
        err << "velmoraati: cannot encode the picture: " << png.error() << "\n";
        return exit_status::kWriteFailed;
      }
      pngs.push_back(std::move(*png));
      data = {reinterpret_cast<const char*>(pngs.back().data()), pngs.back().size()};
    }
    // Standard output is given as a device path, so it goes through the same writer as the named
    // files.
    files.add(o.path == kStandardOutput ? "/dev/stdout" : o.path, data);
  }
  const auto written = files.write();
  if (written) return exit_status::kDone;
  err << "velmoraati: " << written.error().message << "\n";
  return written.error().status;
}

}  // namespace

int run_render(const RenderJob& job, std::ostream& out, std::ostream& err) {
  RenderScene scene(job);
  Outputs outputs;
  switch (job.view) {
    case RenderView::skymap:
      outputs = render_sky_map(scene, job);
      break;
    case RenderView::calendar:
      outputs = render_calendar(scene, job);
      break;
    case RenderView::tables:
      outputs = render_tables(scene, job);
      break;
  }
  // A failure ends the run here, before the words are printed.
  if (const int status = write_outputs(outputs, job.paper, err); status != exit_status::kDone) return status;
  // The flush makes a failed write show in the stream's state before it is tested; text still in
  // the buffer would hide it. Files written by now stay in place even if this fails.
  out << outputs.printed << std::flush;
  if (!out) {
    err << "velmoraati: cannot write to standard output\n";
    return exit_status::kWriteFailed;
  }
  return exit_status::kDone;
}

}  // namespace velmo::app
