/*
 * Runs the built program through the shell and collects its output and status, with helpers for
 * reading files and making scratch directories.
 */
#include "support/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmo::testing {

ProcessResult run_program(const std::string& args, const std::string& env) {
  ProcessResult r;
  // Only the binary's path is quoted; the shell splits args and env, so a value with spaces must
  // bring its own quotes.
  const std::string cmd = (env.empty() ? "" : "env " + env + " ") + "'" + VELMO_BINARY + "' " + args + " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
  const int raw = pclose(pipe);
  // A run killed by signal 11 gives 139, as a shell would report it.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return r;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string scratch_dir(const std::string& name) {
  // The process number keeps test processes running side by side out of each other's directories.
  const auto dir = std::filesystem::temp_directory_path() / ("velmo-test-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace velmo::testing
