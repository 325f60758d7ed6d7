// The starting point of the screens' tests: fresh doubles, the screen images loaded under their
// file names, a font whose glyph widths tell the characters apart, and the state as start-up has it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files.h"
#include "shell/screen_images.h"
#include "shell/world.h"
#include "support/fake_platform.h"

class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() {
    g = World{};
    g.shell.AppPath = app.Path();
    BuildColourTable();
    LoadImages();
    // Glyph of code c: cell at x 10 * (c - 32), width 5 for a blank, 6 for 'a' to 'z', 8 otherwise.
    for (int c = 32; c < 256; ++c) {
      FontGlyph& glyph = g.shell.FontGlyphs[c - 32];
      glyph.SrcX = static_cast<int16_t>(10 * (c - 32));
      glyph.SrcY = 0;
      glyph.Width = static_cast<int16_t>(c == ' ' ? 5 : (c >= 'a' && c <= 'z') ? 6 : 8);
      glyph.Height = 16;
    }
    fake.graphics.Clear();
  }
  ~ScreensTest() override { SetFileFaultHook({}); }

  // The draw calls so far (colour making left out), then forgets them.
  std::vector<std::string> Draws() {
    std::vector<std::string> lines;
    for (const std::string& line : fake.graphics.Lines()) {
      if (line.rfind("Draw", 0) == 0) lines.push_back(line);
    }
    fake.graphics.Clear();
    return lines;
  }

  // The sound files loaded to play, in order.
  std::vector<std::string> SoundsPlayed() const {
    std::vector<std::string> names;
    for (const RecordedCall& call : fake.audio.Calls("LoadSound")) names.push_back(call.file);
    return names;
  }

  FakePlatform fake;
  TempAppPath app;
};
