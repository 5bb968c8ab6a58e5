// `velmoraati render` as a whole process, as a user runs it from a shell: start-up,
// the drawing, the PNG or text written, the exit. Wall-clock time of each run, against
// the start-up alone (--version).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

// Each benchmark hands a command line to process, which times one run of the VELMO_BINARY
// executable per iteration. A run spawns the child, waits for it to end and accepts only exit
// status 0. Runs that write files share the stem kOut, so each iteration reuses the same path, and
// process removes the files after its loop.
extern char** environ;

namespace {

// The process id keeps two benchmark processes running at once from using the same output files.
const std::string kOut = "/tmp/velmo-render-bench-" + std::to_string(::getpid());

// Runs the program with the arguments, its standard output to /dev/null; false on failure.
bool run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = VELMO_BINARY;
  argv.push_back(program.data());
  // argv needs writable char pointers but args is const. The pointers lead into program and copy,
  // so neither may change or go out of scope before posix_spawn returns.
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, and it takes program as a path, without a PATH
  // search.
  const int err = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return false;
  int status = 0;
  // Waiting puts the child's whole life inside the timed iteration and reaps it. A child killed by
  // a signal fails WIFEXITED and counts as a failure.
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void process(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state)
    if (!run(args)) {
      state.SkipWithError("the run failed");
      break;
    }
  // Removal comes after the timed loop; for runs that wrote no such file, remove just fails and
  // its result is ignored.
  std::remove((kOut + ".png").c_str());
  std::remove((kOut + ".csv").c_str());
}

void BM_StartUpOnly(benchmark::State& state) { process(state, {"--version"}); }
void BM_RenderSkyMapPng(benchmark::State& state) {
  process(state, {"render", "skymap", "--city", "Tartu", "--at", "1993-03-21T22:00", "-o", kOut + ".png"});
}
void BM_RenderSkyMapText(benchmark::State& state) {
  process(state, {"render", "skymap", "--city", "Tartu", "--at", "1993-03-21T22:00", "--text"});
}
void BM_RenderCalendarPng(benchmark::State& state) {
  process(state, {"render", "calendar", "--city", "Tartu", "--year", "1996", "-o", kOut + ".png"});
}
void BM_RenderCalendarPngAndCsv(benchmark::State& state) {
  process(state,
          {"render", "calendar", "--city", "Tartu", "--year", "1996", "-o", kOut + ".png", "--csv", kOut + ".csv"});
}
void BM_RenderCalendarModernPng(benchmark::State& state) {
  process(state,
          {"render", "calendar", "--ephemeris", "modern", "--city", "Tartu", "--year", "2027", "-o", kOut + ".png"});
}
void BM_RenderTables(benchmark::State& state) {
  process(state, {"render", "tables", "--city", "Tartu", "--at", "1993-03-21T12:00"});
}

// The work happens in the child, so this process's own CPU time would miss it; real time drives
// the iteration count instead.
BENCHMARK(BM_StartUpOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderSkyMapPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderSkyMapText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderCalendarPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderCalendarPngAndCsv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderCalendarModernPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderTables)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
