#pragma once
// Where the program's data files are found, relative to the program itself.
#include <string>
#include <vector>

namespace velmo::app {

// The folders searched for the help file after the current one, given the program's
// folder: an installed program's ../share/velmoraati, then the program's own folder
// (the build tree). None when the program's folder is unknown.
std::vector<std::string> help_dirs_for(const std::string& program_dir);

}  // namespace velmo::app
