/*
 * Derives the help folders from the program's own: /opt/bin gives /opt/share/velmoraati, then
 * /opt/bin.
 */
#include "app/data_dirs.h"

#include <filesystem>

namespace velmo::app {

std::vector<std::string> help_dirs_for(const std::string& program_dir) {
  if (program_dir.empty()) return {};
  const std::filesystem::path dir(program_dir);
  return {(dir.parent_path() / "share" / "velmoraati").lexically_normal().string(), dir.string()};
}

}  // namespace velmo::app
