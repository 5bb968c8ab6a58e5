// A long headless script as a whole process: N tokens of Up at the main menu, then the
// exit. Counters: time per token and the peak memory, which stays that of the script's
// text (it is read as it runs), not a record per token.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program on the script; the peak memory in KiB, or -1 on failure.
long run_script(const std::string& path) {
  std::string program = VELMO_BINARY;
  std::vector<std::string> args = {program, "--device", "headless", "--script", path};
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int err = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

void BM_HeadlessScriptOfUpTokens(benchmark::State& state) {
  const auto tokens = static_cast<std::size_t>(state.range(0));
  const std::string path = "/tmp/velmo-script-bench-" + std::to_string(::getpid()) + ".txt";
  {
    std::ofstream out(path);
    for (std::size_t i = 0; i < tokens; ++i) out << "Up ";
    out << "End Enter\n";
  }
  long peak_kb = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    peak_kb = run_script(path);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (peak_kb < 0) {
      state.SkipWithError("the run failed");
      break;
    }
  }
  std::remove(path.c_str());
  state.counters["us_per_token"] = seconds * 1e6 / static_cast<double>(tokens * state.iterations());
  state.counters["peak_MiB"] = static_cast<double>(peak_kb) / 1024.0;
  state.counters["script_MiB"] = static_cast<double>(tokens * 3) / (1024.0 * 1024.0);
}
BENCHMARK(BM_HeadlessScriptOfUpTokens)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
