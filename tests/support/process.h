#pragma once
// Running the program binary as a process, for tests of its command line.
#include <string>

namespace velmo::testing {

struct ProcessResult {
  int status = -1;
  std::string out;  // standard output and standard error together
};

// Runs the velmoraati binary with the given shell-quoted arguments.
// env, when given, is passed to env(1) first: "-u DISPLAY TERM=dumb".
ProcessResult run_program(const std::string& args, const std::string& env = "");
// Runs a shell script with $VELMO naming the binary; its output and errors together.
ProcessResult run_shell(const std::string& script);
// Runs the binary with its standard output a pipe whose reader has gone; out is what it
// wrote to standard error. shell, when given, runs first in the shell that starts it.
ProcessResult run_into_closed_pipe(const std::string& args, const std::string& shell = "");
std::string read_file(const std::string& path);
// A fresh scratch directory for one test.
std::string scratch_dir(const std::string& name);

}  // namespace velmo::testing
