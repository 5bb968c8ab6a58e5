/*
 * Runs the built binary through a shell and collects its exit status and output. The runners
 * differ only in the command line they build; one helper starts it and reads it to the end.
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

namespace {

ProcessResult run_program_command(const std::string& cmd) {
  ProcessResult r;
  FILE* pipe = popen(cmd.c_str(), "r");
  // If the shell cannot be started, the result keeps status -1 and no output.
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
  const int raw = pclose(pipe);
  // An end by signal is mapped the way shells do it: signal 9 gives 137.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return r;
}

}  // namespace

ProcessResult run_program(const std::string& args, const std::string& env) {
  return run_program_command((env.empty() ? "" : "env " + env + " ") + "'" + VELMO_BINARY + "' " + args + " 2>&1");
}

ProcessResult run_shell(const std::string& script) {
  std::string quoted = "'";
  // A single quote closes the quoting, adds an escaped quote and opens it again: it's becomes
  // 'it'\''s'.
  for (char c : script) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  return run_program_command("VELMO='" + std::string(VELMO_BINARY) + "' sh -c " + quoted + " 2>&1");
}

ProcessResult run_into_closed_pipe(const std::string& args, const std::string& shell) {
  int out[2];
  if (::pipe(out) != 0) return {};
  ::close(out[0]);
  // Redirections apply from left to right: standard error first joins the captured pipe, then
  // standard output alone moves to the one without a reader.
  const std::string cmd = (shell.empty() ? "" : shell + "; ") + "'" + std::string(VELMO_BINARY) + "' " + args +
                          " 2>&1 >&" + std::to_string(out[1]);
  // The shell inherits the pipe's writing end; what it captures is standard error.
  ProcessResult r = run_program_command(cmd);
  ::close(out[1]);
  return r;
}

// A file that cannot be opened reads as an empty string.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string scratch_dir(const std::string& name) {
  // The process id keeps test processes running side by side apart; a second call with the same
  // name in one process empties the first directory.
  const auto dir = std::filesystem::temp_directory_path() / ("velmo-test-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace velmo::testing
