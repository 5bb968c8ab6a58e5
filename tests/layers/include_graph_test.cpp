// The layer table of src/layers.txt against every #include in src/, and against the
// table that docs/architecture.md shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string name;
  std::vector<std::string> folders;
  std::vector<std::string> links;
  bool operator==(const Layer&) const = default;
};

void PrintTo(const Layer& l, std::ostream* os) {
  *os << l.name << " |";
  for (const std::string& f : l.folders) *os << " " << f;
  *os << " |";
  for (const std::string& k : l.links) *os << " " << k;
}

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t`");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t`") - first + 1);
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) {
    w = trim(w);
    if (!w.empty() && w.back() == '/') w.pop_back();
    if (!w.empty() && w != "-" && w != "\u2014") out.push_back(w);
  }
  return out;
}

std::vector<std::string> cells_of(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, '|')) cells.push_back(cell);
  return cells;
}

// "name | folders | links" lines; '#' starts a comment line.
std::vector<Layer> read_table(const std::string& text) {
  std::vector<Layer> layers;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (trim(line).empty() || trim(line)[0] == '#') continue;
    const std::vector<std::string> c = cells_of(line);
    layers.push_back({trim(c.at(0)), words(c.at(1)), c.size() > 2 ? words(c[2]) : std::vector<std::string>{}});
  }
  return layers;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const fs::path kSource = VELMO_SOURCE_DIR;

std::vector<Layer> layer_table() { return read_table(read_file(kSource / "src/layers.txt")); }

// The layer owning a path under src/: the one with the longest folder that holds it.
std::string owner(const std::vector<Layer>& layers, const std::string& path) {
  std::string best;
  std::size_t best_length = 0;
  for (const Layer& l : layers)
    for (const std::string& f : l.folders)
      if (path.compare(0, f.size() + 1, f + "/") == 0 && f.size() > best_length) {
        best = l.name;
        best_length = f.size();
      }
  return best;
}

// Every layer a layer may include: itself and what its links reach.
std::map<std::string, std::set<std::string>> reachable(const std::vector<Layer>& layers) {
  std::map<std::string, std::set<std::string>> reach;
  for (const Layer& l : layers) {  // bottom up, so the links' sets are complete
    std::set<std::string>& r = reach[l.name];
    r.insert(l.name);
    for (const std::string& link : l.links) r.insert(reach[link].begin(), reach[link].end());
  }
  return reach;
}

// Each include edge that the table does not allow, as "file: include (from -> to)".
std::vector<std::string> forbidden_includes(const std::vector<Layer>& layers, const fs::path& src) {
  const auto reach = reachable(layers);
  const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> bad;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".cxx")) continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    const std::string from = owner(layers, file);
    if (from.empty()) {
      bad.push_back(file + ": in no layer's folder");
      continue;
    }
    std::istringstream in(read_file(entry.path()));
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (!std::regex_search(line, m, include_line)) continue;
      const std::string to = owner(layers, m[1]);
      if (!to.empty() && !reach.at(from).contains(to))
        bad.push_back(file + ": " + std::string(m[1]) + " (" + from + " -> " + to + ")");
    }
  }
  std::sort(bad.begin(), bad.end());
  return bad;
}

// Each include from one device's folder into another's, as "file: include": a device is
// the folder of the devices layer it lives in (devices/terminal/...), and devices share
// only what the layers below them hold.
std::vector<std::string> includes_between_devices(const std::vector<Layer>& layers, const fs::path& src,
                                                  const std::string& devices_layer) {
  const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> folders;
  for (const Layer& l : layers)
    if (l.name == devices_layer) folders = l.folders;
  // The device a path is in: its folder's next component, for a file of the devices layer.
  const auto device_of = [&](const std::string& path) -> std::string {
    if (owner(layers, path) != devices_layer) return {};
    for (const std::string& f : folders)
      if (path.compare(0, f.size() + 1, f + "/") == 0) {
        const std::string rest = path.substr(f.size() + 1);
        const auto slash = rest.find('/');
        return slash == std::string::npos ? std::string{} : f + "/" + rest.substr(0, slash);
      }
    return {};
  };
  std::vector<std::string> bad;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    const std::string from = device_of(file);
    if (from.empty()) continue;
    std::istringstream in(read_file(entry.path()));
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (!std::regex_search(line, m, include_line)) continue;
      const std::string to = device_of(m[1]);
      if (!to.empty() && to != from) bad.push_back(file + ": " + std::string(m[1]));
    }
  }
  std::sort(bad.begin(), bad.end());
  return bad;
}

TEST(Layers, EveryLinkPointsToALayerBelow) {
  const std::vector<Layer> layers = layer_table();
  ASSERT_FALSE(layers.empty());
  std::set<std::string> below;
  for (const Layer& l : layers) {
    EXPECT_FALSE(l.folders.empty()) << l.name;
    for (const std::string& link : l.links) EXPECT_TRUE(below.contains(link)) << l.name << " links " << link;
    below.insert(l.name);
  }
}

TEST(Layers, NoIncludeReachesALayerTheTableDoesNotAllow) {
  const std::vector<std::string> bad = forbidden_includes(layer_table(), kSource / "src");
  std::string list;
  for (const std::string& b : bad) list += "  " + b + "\n";
  EXPECT_TRUE(bad.empty()) << "includes against src/layers.txt:\n" << list;
}

// The checker itself, on a small tree: an upward include and a sideways one are caught,
// a downward one and one into the layer itself are not, and a subfolder that another
// layer owns counts as that layer.
TEST(Layers, TheCheckerFindsUpwardAndSidewaysEdges) {
  const fs::path root = fs::temp_directory_path() / ("layers_test_" + std::to_string(::getpid()));
  fs::remove_all(root);
  const auto write = [&](const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  const std::vector<Layer> layers = read_table(
      "# bottom up\n"
      "kit    | kit         |\n"
      "calc   | calc        |\n"
      "views  | views       | kit calc\n"
      "device | kit/devices | kit\n");
  write("kit/a.h", "#include \"kit/b.h\"\n");
  write("kit/b.h", "#include \"views/v.h\"\n");  // up
  write("calc/c.h", "#include \"kit/a.h\"\n");   // sideways
  write("views/v.h", "#include \"calc/c.h\"\n#include \"kit/a.h\"\n");
  write("kit/devices/d.cpp", "#include \"kit/a.h\"\n#include \"views/v.h\"\n");  // up from the device
  write("stray.cpp", "");
  EXPECT_EQ(
      forbidden_includes(layers, root),
      (std::vector<std::string>{"calc/c.h: kit/a.h (calc -> kit)", "kit/b.h: views/v.h (kit -> views)",
                                "kit/devices/d.cpp: views/v.h (device -> views)", "stray.cpp: in no layer's folder"}));
  fs::remove_all(root);
}

// Each outside library lives in one folder, as docs/architecture.md says: only that
// folder's files include its headers.
TEST(Layers, EachOutsideLibraryIsIncludedFromItsOneFolderOnly) {
  const struct {
    const char* header;  // the start of the name inside <...>
    const char* folder;
  } libraries[] = {
      {"SDL", "devices/window/"},
      {"emscripten", "devices/web/"},
      {"termios.h", "devices/terminal/"},
      {"libnova/", "model/modern/"},
  };
  const std::regex system_include(R"re(^\s*#\s*include\s*<([^>]+)>)re");
  std::vector<std::string> bad;
  const fs::path src = kSource / "src";
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    std::istringstream in(read_file(entry.path()));
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (!std::regex_search(line, m, system_include)) continue;
      for (const auto& l : libraries)
        if (std::string(m[1]).rfind(l.header, 0) == 0 && file.rfind(l.folder, 0) != 0)
          bad.push_back(file + ": <" + std::string(m[1]) + "> belongs in " + l.folder);
    }
  }
  std::string list;
  for (const std::string& b : bad) list += "  " + b + "\n";
  EXPECT_TRUE(bad.empty()) << list;
}

TEST(Layers, NoDeviceIncludesAnotherDevice) {
  const std::vector<std::string> bad = includes_between_devices(layer_table(), kSource / "src", "devices");
  std::string list;
  for (const std::string& b : bad) list += "  " + b + "\n";
  EXPECT_TRUE(bad.empty()) << "includes from one device into another:\n" << list;

  // The checker on a small tree: a device reaching into its sibling is caught; its own
  // folder, the shared layer's folder and a file at the top of the layer are not.
  const fs::path root = fs::temp_directory_path() / ("devices_test_" + std::to_string(::getpid()));
  fs::remove_all(root);
  const auto write = [&](const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  const std::vector<Layer> layers = read_table(
      "kit    | kit                 |\n"
      "shared | devices/shared      | kit\n"
      "dev    | devices             | shared\n");
  write("devices/web/w.cpp", "#include \"devices/window/v.h\"\n#include \"devices/web/k.h\"\n");
  write("devices/window/v.h", "#include \"devices/shared/s.h\"\n#include \"devices/top.h\"\n");
  write("devices/shared/s.h", "#include \"kit/k.h\"\n");
  EXPECT_EQ(includes_between_devices(layers, root, "dev"),
            (std::vector<std::string>{"devices/web/w.cpp: devices/window/v.h"}));
  fs::remove_all(root);
}

// docs/architecture.md shows the same table: rows "| `name` | `folder/` ... | links ... | ... |".
TEST(Layers, TheArchitecturePageShowsTheSameTable) {
  const std::string page = read_file(kSource / "docs/architecture.md");
  ASSERT_FALSE(page.empty());
  std::vector<Layer> shown;
  std::istringstream in(page);
  const std::regex row(R"(^\|\s*`[a-z]+`\s*\|)");
  for (std::string line; std::getline(in, line);) {
    if (!std::regex_search(line, row)) continue;
    const std::vector<std::string> c = cells_of(line);  // c[0] is the empty cell before the first bar
    shown.push_back({trim(c.at(1)), words(c.at(2)), words(c.at(3))});
  }
  EXPECT_EQ(shown, layer_table());
}

}  // namespace
