// The starting point of the screens' tests: fresh doubles, the screen images loaded under their
// file names, a font whose glyph widths tell the characters apart, and the state as start-up has it.
#pragma once

#include <gtest/gtest.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/files.h"
#include "datafiles/screen_images.h"
#include "support/fake_platform.h"
#include "world/world.h"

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

  // An item table of Count items on picture sheet 1, item i named Prefix + i, Width by Height.
  static void ItemTable(size_t count, const std::string& prefix, int16_t width, int16_t height) {
    g.data.Items.resize(count);
    for (size_t i = 0; i < count; ++i) {
      ItemType& item = g.data.Items[i];
      item.Name = prefix + std::to_string(i);
      item.Sheet = 1;
      item.Width = width;
      item.Height = height;
    }
  }
  // A string table of 60 texts, empty but the ones given.
  static void Texts(std::initializer_list<std::pair<size_t, std::string>> texts) {
    g.data.StringTable.assign(60, "");
    for (const auto& [number, text] : texts) g.data.StringTable[number] = text;
  }
  // Makes Member the active member: a character of face 1 with an empty backpack.
  static PartyMember& ActivateMember(int16_t member) {
    g.rules.ActiveMember = member;
    PartyMember& m = g.party.Party[member];
    m.Face = 1;
    std::fill(std::begin(m.Backpack), std::end(m.Backpack), int16_t{-1});
    return m;
  }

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
