// The program's side of the window module's C interface, against a module of plain
// functions: the picture goes over as plain records, input comes back in rounds, a
// call the module reports failed ends the program with its message, and the window
// is closed once at the end.
#include "app/window_module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/console.h"

namespace velmo::app {
namespace {

// What the module was handed, and what it hands back.
struct FakeModule {
  int keys_to_send = 0;
  // Kept across pump calls, so each round goes on where the last one stopped. It also serves as
  // the code of the next key.
  int sent = 0;
  // The largest capacity the program offered in one pump call, not the number of records filled
  // in.
  int biggest_round = 0;
  int fail_tone = 0;
  int is_closed = 0;
  int closes = 0;
  std::string title;
  std::vector<std::string> calls;
  // The last picture, read during the call as the module must.
  bool text = false;
  std::uint8_t cell_3_2[2] = {};
  // cursor_shown, like monochrome below, starts at -1, so an expected 0 can only have come from a
  // picture.
  int cursor_column = 0, cursor_row = 0, cursor_shown = -1;
  int width = 0, height = 0, monochrome = -1;
  std::uint8_t pixel_10_20 = 0;
};

FakeModule& fake(void* self) { return *static_cast<FakeModule*>(self); }

// A null graphics pointer marks a text picture. Only the fields of that kind are written; those of
// the other kind keep what an earlier picture left.
void note(FakeModule& m, const char* call, const velmo_window_picture* p) {
  m.calls.emplace_back(call);
  m.text = p->graphics == nullptr;
  if (m.text) {
    // Two bytes a cell and 80 cells a row: column 3, row 2, counted from 1, is cell 1 * 80 + 2 =
    // 82, at byte 164, with the character first and the attribute after it.
    const std::uint8_t* cell = p->cells + 2 * (1 * 80 + 2);
    m.cell_3_2[0] = cell[0];
    m.cell_3_2[1] = cell[1];
    m.cursor_column = p->cursor_column;
    m.cursor_row = p->cursor_row;
    m.cursor_shown = p->cursor_shown;
  } else {
    m.width = p->width;
    m.height = p->height;
    m.monochrome = p->monochrome;
    // One byte a pixel, row after row without padding: at width 640, x 10 and y 20 give index
    // 12810.
    m.pixel_10_20 = p->graphics[20 * p->width + 10];
  }
}

// The lambdas capture nothing, so they convert to plain function pointers and reach their state
// through self alone. The table holds the address of m, which must therefore outlive the device,
// up to and including the close call.
velmo_window fake_window(FakeModule& m) {
  velmo_window w{};
  w.self = &m;
  w.pump = [](void* self, velmo_window_input* inputs, int capacity, int* count) {
    FakeModule& f = fake(self);
    f.biggest_round = std::max(f.biggest_round, capacity);
    *count = 0;
    // Stops when the round is full or the keys run out. A capacity of 64, for example, would split
    // 150 keys into rounds of 64, 64 and 22.
    for (; *count < capacity && f.sent < f.keys_to_send; ++*count, ++f.sent) {
      inputs[*count] = {};
      // The keys are numbered from 0, so the reader can check their order. One byte holds them
      // without wrapping up to 256 keys.
      inputs[*count].key = static_cast<std::uint8_t>(f.sent);
    }
    return VELMO_WINDOW_OK;
  };
  w.present = [](void* self, const velmo_window_picture* p) {
    note(fake(self), "present", p);
    return VELMO_WINDOW_OK;
  };
  w.idle = [](void* self, const velmo_window_picture* p) {
    note(fake(self), "idle", p);
    return VELMO_WINDOW_OK;
  };
  w.delay_ms = [](void* self, int, const velmo_window_picture* p) {
    note(fake(self), "delay", p);
    return VELMO_WINDOW_OK;
  };
  w.tone = [](void* self, int) { return fake(self).fail_tone ? VELMO_WINDOW_FAILED : VELMO_WINDOW_OK; };
  w.tone_off = [](void*) { return VELMO_WINDOW_OK; };
  w.closed = [](void* self, int* closed) {
    *closed = fake(self).is_closed;
    return VELMO_WINDOW_OK;
  };
  w.set_title = [](void* self, const char* title) {
    fake(self).title = title;
    return VELMO_WINDOW_OK;
  };
  // A string literal lives as long as the program, so the pointer stays valid after the call
  // returns.
  w.error = [](void*) { return "the window device failed: no audio device"; };
  w.close = [](void* self) { ++fake(self).closes; };
  return w;
}

TEST(WindowModule, PicturesGoOverAsPlainRecordsAndInputComesBackInRounds) {
  FakeModule m;
  m.keys_to_send = 150;
  {
    // The device and console live in an inner block so that the close can be counted after it. The
    // console refers to the device and is declared second, so it is destroyed first.
    auto device = device_from_module(fake_window(m));
    platform::Console console(*device);
    console.screen().cursor_to(3, 2);
    console.screen().set_attribute(0x1E);
    console.screen().write("T");
    console.screen().hide_cursor();
    std::vector<int> keys;
    while (keys.size() < 150 && console.key_pressed()) keys.push_back(console.read_key());
    // Must stop the test on a shortfall, because the loop below indexes 150 elements.
    ASSERT_EQ(keys.size(), 150u);
    for (int i = 0; i < 150; ++i) ASSERT_EQ(keys[static_cast<std::size_t>(i)], i) << "in order";
    EXPECT_LT(m.biggest_round, 150) << "in rounds";
    ASSERT_FALSE(m.calls.empty());
    EXPECT_EQ(m.calls[0], "present");
    EXPECT_TRUE(m.text);
    EXPECT_EQ(m.cell_3_2[0], 'T');
    EXPECT_EQ(m.cell_3_2[1], 0x1E);
    // Writing "T" at column 3 moved the cursor on to column 4, and hide_cursor gives the 0.
    EXPECT_EQ((std::vector<int>{m.cursor_column, m.cursor_row, m.cursor_shown}), (std::vector<int>{4, 2, 0}));

    ASSERT_NE(console.open_graphics(), nullptr);
    console.graphics()->put_pixel(10, 20, 14);
    // The delay call carries the current picture with it, so the pixel reaches the module without
    // a separate present.
    console.delay_ms(5);
    EXPECT_EQ(m.calls.back(), "delay");
    EXPECT_FALSE(m.text);
    EXPECT_EQ((std::vector<int>{m.width, m.height, m.monochrome, m.pixel_10_20}), (std::vector<int>{640, 480, 0, 14}));
    device->set_title("VELMORAATI ja MURSELOKANTIV (ephemeris: modern)");
    EXPECT_EQ(m.title, "VELMORAATI ja MURSELOKANTIV (ephemeris: modern)");
    EXPECT_EQ(m.closes, 0);
  }
  EXPECT_EQ(m.closes, 1) << "the window is closed with the device";
}

TEST(WindowModule, AFailedCallEndsTheProgramWithTheModulesMessage) {
  FakeModule m;
  m.fail_tone = 1;
  auto device = device_from_module(fake_window(m));
  platform::Console console(*device);
  ::testing::internal::CaptureStderr();
  try {
    // The failure status from the module surfaces as a ProgramExit exception, so the test can
    // catch it and go on using the same console and device below.
    console.tone(440);
    ADD_FAILURE() << "the program went on";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.status, 1);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "velmoraati: the window device failed: no audio device\n");

  m.is_closed = 1;  // the user closed the window: the program ends with 0
  try {
    console.key_pressed();
    ADD_FAILURE() << "the program went on";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
}

// The module the build wrote beside the program, without a display: it refuses to
// open with its message, and refuses a program of another interface version.
TEST(WindowModule, TheBuiltModuleRefusesThroughItsInterface) {
  const std::string dir = VELMO_BINARY_DIR;
  if (!std::filesystem::exists(dir + "/" VELMO_WINDOW_MODULE_NAME)) GTEST_SKIP() << "built without the window";
  const char* display = std::getenv("DISPLAY");
  // Copied before unsetenv, since the pointer from getenv may not stay valid once the environment
  // changes.
  const std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const auto device = load_window_device(dir);
  ASSERT_FALSE(device);
  // rfind with position 0 can match only at the start, so 0 means the message begins with this
  // text, whatever detail follows.
  EXPECT_EQ(device.error().rfind("cannot open a window", 0), 0u) << device.error();
  if (display) setenv("DISPLAY", saved.c_str(), 1);

  // Opened by hand so that the entry function can be called with a version number of the test's
  // choosing. RTLD_NOW makes an unresolved symbol fail here and not at a later call.
  void* module = dlopen((dir + "/" VELMO_WINDOW_MODULE_NAME).c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  const auto open = reinterpret_cast<velmo_window_open_fn>(dlsym(module, VELMO_WINDOW_OPEN));
  ASSERT_NE(open, nullptr);
  char why[128] = {};
  velmo_window window{};
  // The expected text below spells out 2 and 3, so it has to change along with
  // VELMO_WINDOW_INTERFACE_VERSION.
  EXPECT_EQ(open(VELMO_WINDOW_INTERFACE_VERSION + 1, &window, why, sizeof why), VELMO_WINDOW_FAILED);
  EXPECT_EQ(std::string(why), "the window module has interface 2, the program 3");
  EXPECT_EQ(window.self, nullptr);
}

// No module beside the program or under ../lib: the paths tried are named, and the
// packaged program (in /usr/bin) names the package that holds the module.
TEST(WindowModule, AMissingModuleIsNamedWithThePackageWhenPackaged) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "velmo-no-module" / "bin";
  std::filesystem::create_directories(dir);
  const auto device = load_window_device(dir.string());
  ASSERT_FALSE(device);
  EXPECT_EQ(device.error(), "the window device cannot start: its module is missing (looked for " +
                                window_module_paths(dir.string())[0] + ", " + window_module_paths(dir.string())[1] +
                                ")");

  const std::string plain = "the window device cannot start: its module is missing (looked for X)";
  const struct {
    const char* program_dir;
    std::string message;
  } cases[] = {
      {"/usr/bin", plain + "; install the package velmoraati-window"},
      {"/usr/bin/", plain + "; install the package velmoraati-window"},
      {"/usr/local/bin", plain},
      {"/home/user/velmoraati/build/default", plain},
  };
  // The package hint depends on the whole directory, with or without its final slash:
  // /usr/local/bin also ends in /bin but gets the plain message.
  for (const auto& c : cases) EXPECT_EQ(missing_module_message(c.program_dir, "X"), c.message) << c.program_dir;
}

}  // namespace
}  // namespace velmo::app
