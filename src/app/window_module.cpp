#include "app/window_module.h"

#include <dlfcn.h>

#include <filesystem>

#include "app/signals.h"
#include "devices/window/window_module.h"

namespace velmo::app {

std::vector<std::string> window_module_paths(const std::string& program_dir) {
  const std::filesystem::path dir(program_dir);
  return {(dir / platform::kWindowModuleName).string(),
          (dir / ".." / "lib" / "velmoraati" / "devices" / platform::kWindowModuleName).lexically_normal().string()};
}

std::unique_ptr<platform::Device> load_window_device(const std::string& program_dir, std::string& error) {
  std::string tried;
  for (const std::string& path : window_module_paths(program_dir)) {
    if (!std::filesystem::exists(path)) {
      tried += (tried.empty() ? "" : ", ") + path;
      continue;
    }
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* why = dlerror();
      error = std::string("the window device cannot start: ") + (why ? why : path);
      return nullptr;
    }
    const auto open = reinterpret_cast<platform::OpenWindowDevice>(dlsym(module, platform::kWindowModuleEntry));
    if (!open) {
      error = "the window device cannot start: " + path + " has no " + platform::kWindowModuleEntry;
      return nullptr;
    }
    if (const auto remove = reinterpret_cast<void (*)()>(dlsym(module, platform::kWindowModuleCleanup)))
      also_remove_on_signal(remove);
    return std::unique_ptr<platform::Device>(open(&error));
  }
  error = "the window device cannot start: its module is missing (looked for " + tried + ")";
  return nullptr;
}

}  // namespace velmo::app
