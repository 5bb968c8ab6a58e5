/*
 * Feeds a scripted session to the program through the console's input queue. Each idle call takes
 * one token, first from the queued tokens and then from the script reader, and either pushes its
 * keys or click or writes a snapshot of the screen as it stands at that moment. A script that runs
 * out, a click off the screen and a failed snapshot each end the program with an exit status, so
 * the script has to bring the program to its own end.
 */
#include "devices/headless/headless_device.h"

#include <cstdio>
#include <iostream>

#include "platform/atomic_file.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/png_writer.h"
#include "platform/text_raster.h"

namespace velmo::platform {

namespace {

// Text cells count from 1,1; graphics pixels from 0,0.
bool on_screen(const Console& console, std::pair<int, int> at) {
  // Only the upper bounds are tested here, because click_token already refuses negative
  // coordinates.
  if (const GraphicsSurface* g = console.graphics())
    return at.first < g->frame().width && at.second < g->frame().height;
  return at.first >= 1 && at.first <= TextScreen::kColumns && at.second >= 1 && at.second <= TextScreen::kRows;
}

}  // namespace

HeadlessDevice::HeadlessDevice(const std::vector<ScriptToken>& tokens) { add_tokens(tokens); }

HeadlessDevice::HeadlessDevice(ScriptReader script) : script_(std::move(script)) {}

void HeadlessDevice::add_tokens(const std::vector<ScriptToken>& tokens) {
  tokens_.insert(tokens_.end(), tokens.begin(), tokens.end());
}

void HeadlessDevice::idle(Console& console) {
  ++idle_count_;
  ScriptToken token;
  if (!tokens_.empty()) {
    token = std::move(tokens_.front());
    tokens_.pop_front();
  } else if (!script_ || !script_->next(token)) {
    std::cerr << "velmoraati: the script ran out before the program ended\n";
    console.exit_program(3);
  }
  switch (token.kind) {
    case ScriptToken::Kind::keys:
      // All the keys of a token go in during one idle call, so a quoted text arrives as a whole
      // and an extended key's 0 stays next to its scan code.
      for (std::uint8_t k : token.keys) console.input().push_char(k);
      break;
    case ScriptToken::Kind::click: {
      // Starting from the last event means that a click without a position happens where the
      // pointer already is.
      MouseEvent e = console.last_mouse_event();
      e.word = token.mouse_word;
      if (token.at) {
        // The parser knows only the largest screen, so the position is checked against the current
        // mode here, when the click is due.
        if (!on_screen(console, *token.at)) {
          std::cerr << "velmoraati: click outside the screen: " << token.source << "\n";
          console.exit_program(exit_status::kBadArguments);
        }
        if (console.graphics()) {
          e.x = token.at->first;
          e.y = token.at->second;
          // Cells are 8 by 16 pixels and count from 1: pixel 100,50 lies in column 13, row 4.
          e.column = e.x / 8 + 1;
          e.row = e.y / 16 + 1;
        } else {
          e.column = token.at->first;
          e.row = token.at->second;
          // The pointer is put in the middle of the cell: column 13, row 4 gives pixel 100,56.
          e.x = (e.column - 1) * 8 + 4;
          e.y = (e.row - 1) * 16 + 8;
        }
      }
      console.input().push_mouse(e);
      break;
    }
    // The remaining kinds are the three snapshots.
    default:
      snapshot(console, token);
  }
}

void HeadlessDevice::snapshot(Console& console, const ScriptToken& token) {
  Result<void> written;
  switch (token.kind) {
    case ScriptToken::Kind::text_snapshot:
      written = write_text_snapshot(console, token.path);
      break;
    case ScriptToken::Kind::attr_snapshot:
      written = write_attr_snapshot(console, token.path);
      break;
    case ScriptToken::Kind::png_snapshot:
      written = write_png_snapshot(console, token.path);
      break;
    default:
      break;
  }
  if (!written) {
    std::cerr << "velmoraati: snapshot failed: " << written.error() << "\n";
    console.exit_program(exit_status::kWriteFailed);
  }
}

Result<void> write_text_snapshot(const Console& console, const std::string& path) {
  return write_file_atomically(path, console.screen().to_utf8());
}

Result<void> write_attr_snapshot(const Console& console, const std::string& path) {
  return write_file_atomically(path, console.screen().attributes_hex());
}

Result<void> write_png_snapshot(const Console& console, const std::string& path) {
  // In graphics mode the frame is written as it is; in text mode the cells must first be drawn
  // into pixels.
  if (const GraphicsSurface* g = console.graphics()) return write_png(g->frame(), path);
  return write_png(rasterise_text(console.screen()), path);
}

}  // namespace velmo::platform
