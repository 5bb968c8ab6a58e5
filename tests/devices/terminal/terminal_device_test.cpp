// The terminal device on a pseudo-terminal: raw mode, keys typed on the
// terminal reaching the program as its codes, output, and the restore.
#include "devices/terminal/terminal_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "devices/terminal/pty.h"
#include "platform/console.h"

namespace velmo::platform {
namespace {

TEST(TerminalDevice, KeysTypedOnTheTerminalReachTheProgramAsItsCodes) {
  // 80x25 is large enough for the screen; on a smaller terminal the device would hold the keys
  // back.
  Pty pty(80, 25);
  ASSERT_TRUE(pty.ok());
  // One descriptor serves for input and output; what the test types on the master arrives here.
  auto opened = open_terminal_device(pty.slave, pty.slave);
  ASSERT_TRUE(opened) << opened.error();
  // Declared after pty, so the device is destroyed while its terminal is still open.
  auto device = std::move(*opened);
  Console console(*device);

  // Enter stays 13 and 8-bit bytes stay whole: the line is raw.
  pty.type("õ\r\x7f\x1b[A\x13\x11\x1a");
  // Seven keys give eight codes: the two bytes of õ become 0x93, 0x7f becomes 8, and Up becomes
  // the pair 0, 72. 19, 17 and 26 (Ctrl+S, Ctrl+Q, Ctrl+Z) arrive as keys instead of acting on the
  // line.
  EXPECT_EQ(read_keys(console, pty, 8), (std::vector<int>{0x93, 13, 8, 0, 72, 19, 17, 26}));

  pty.type("\x1b");  // a lone Esc comes after the timeout
  EXPECT_EQ(read_keys(console, pty, 1), (std::vector<int>{27}));

  // Mouse reports: button 2 (the right one), column 10, row 5; M is the press and m the release.
  pty.type("\x1b[<2;10;5M\x1b[<2;10;5m");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (!console.mouse_event_pending() && std::chrono::steady_clock::now() < end) {
  }
  ASSERT_TRUE(console.mouse_event_pending());
  // The press comes first, and its position is passed on counted from 1, as the terminal sent it.
  EXPECT_EQ(console.read_mouse_event(), kMouseRight);
  EXPECT_EQ(console.last_mouse_event().column, 10);
  EXPECT_EQ(console.last_mouse_event().row, 5);
}

TEST(TerminalDevice, ShowsTheScreenAndLeavesTheTerminalAsItWas) {
  // The colour codes expected below depend on TERM, so it is fixed before the device opens.
  const TerminalEnvironment env("xterm");  // 16 colours
  Pty pty(80, 25);
  ASSERT_TRUE(pty.ok());
  // Has to be read before the device opens, as it is what the end is compared with.
  termios before{};
  ASSERT_EQ(tcgetattr(pty.slave, &before), 0);
  auto opened = open_terminal_device(pty.slave, pty.slave);
  ASSERT_TRUE(opened) << opened.error();
  auto device = std::move(*opened);

  termios raw{};
  ASSERT_EQ(tcgetattr(pty.slave, &raw), 0);
  EXPECT_EQ(raw.c_lflag & (ECHO | ICANON), 0u);
  // ICRNL would turn Enter's 13 into 10, and IXON would keep Ctrl+S and Ctrl+Q for the line.
  EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
  EXPECT_NE(raw.c_lflag & ISIG, 0u) << "Ctrl+C stays the interrupt";

  {
    // The block ends the console before the device it refers to is destroyed.
    Console console(*device);
    console.screen().cursor_to(3, 2);
    console.screen().set_attribute(0x1E);
    console.screen().write("Tere \x93htust");
    console.delay_ms(0);  // the program settles: the picture is shown
    const std::string out = pty.output();
    EXPECT_NE(out.find("\x1b[?1049h"), std::string::npos) << "alternate screen";
    EXPECT_NE(out.find("\x1b[?1006h"), std::string::npos) << "mouse reports";
    // cursor_to takes column, row but the sequence has row;column. 0x1E is bright yellow (93) on
    // blue (44), and 0x93 goes out as the UTF-8 õ.
    EXPECT_NE(out.find("\x1b[2;3H\x1b[93;44mTere õhtust"), std::string::npos);
  }
  // Destroying the device is what restores the terminal.
  device.reset();
  // The earlier output was already read, so these sequences come from the closing.
  const std::string out = pty.output();
  EXPECT_NE(out.find("\x1b[?1049l"), std::string::npos);
  EXPECT_NE(out.find("\x1b[?1000l"), std::string::npos);
  EXPECT_NE(out.find("\x1b[?25h"), std::string::npos);
  termios after{};
  ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  // Compared with an explicit length, as control characters may be zero bytes.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(after.c_cc), NCCS),
            std::string(reinterpret_cast<const char*>(before.c_cc), NCCS));
}

TEST(TerminalDevice, ASmallTerminalSaysSo) {
  Pty pty(60, 20);
  ASSERT_TRUE(pty.ok());
  auto opened = open_terminal_device(pty.slave, pty.slave);
  ASSERT_TRUE(opened) << opened.error();
  auto device = std::move(*opened);
  Console console(*device);
  console.screen().write("menu");
  console.delay_ms(0);
  const std::string out = pty.output();
  EXPECT_NE(out.find("The terminal is 60x20."), std::string::npos);
  // The message takes the place of the screen and is not drawn over it.
  EXPECT_EQ(out.find("menu"), std::string::npos);
}

TEST(TerminalDevice, AHungUpTerminalEndsTheProgram) {
  Pty pty(80, 25);
  ASSERT_TRUE(pty.ok());
  auto opened = open_terminal_device(pty.slave, pty.slave);
  ASSERT_TRUE(opened) << opened.error();
  auto device = std::move(*opened);
  Console console(*device);
  // Also sets master to -1, so that Pty's destructor does not close it again.
  pty.hang_up();
  // Stays -1 when nothing is thrown within the two seconds, which fails the check below.
  int status = -1;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  try {
    while (std::chrono::steady_clock::now() < end) console.key_pressed();
  } catch (const ProgramExit& e) {
    // The end arrives as an exception out of key_pressed, so the test process itself lives on.
    status = e.status;
  }
  EXPECT_EQ(status, 1);
}

TEST(TerminalDevice, NotATerminalIsRefused) {
  int fds[2];
  // A pipe's ends are valid descriptors, so the refusal is about their kind.
  ASSERT_EQ(pipe(fds), 0);
  const auto opened = open_terminal_device(fds[0], fds[1]);
  ASSERT_FALSE(opened);
  EXPECT_NE(opened.error().find("not a terminal"), std::string::npos);
  ::close(fds[0]);
  ::close(fds[1]);
}

}  // namespace
}  // namespace velmo::platform
