// A real window with its graphics device on the headless SDL driver, and small PNG pictures
// written at test time.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/backends/sdl_graphics.h"
#include "platform/backends/sdl_session.h"
#include "platform/backends/sdl_window.h"

namespace sdl_test {

constexpr uint32_t kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                   kWhite = 0xFFFFFFFF, kYellow = 0xFFFFFF00, kMagenta = 0xFFFF00FF;

// Writes a width by height ARGB picture whose pixels the function gives.
inline void WritePng(const std::filesystem::path& path, int width, int height,
                     const std::function<uint32_t(int x, int y)>& pixel) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x) row[x] = pixel(x, y);
  }
  ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
}

// A fresh folder for one test's pictures, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("velmorath_gfx_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

// An open 800 by 600 display on the software renderer.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create("Test", 0, 0, 10, 10)) << SDL_GetError();
    ASSERT_TRUE(graphics.OpenDisplay(window.Handle(), -1, 800, 600, 4, -1, 0)) << SDL_GetError();
    ASSERT_EQ(graphics.RendererName(), "software");
  }

  uint32_t FramePixel(int x, int y) {
    if (frame_.empty() && !graphics.ReadFrame(frame_)) ADD_FAILURE() << "frame not readable";
    return frame_.empty() ? 0 : frame_[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
  }
  // Forgets the frame read last, after a new frame was shown.
  void Reread() { frame_.clear(); }

  SdlSession session;
  SdlWindow window{session};
  SdlGraphicsDevice graphics{session};
  TempFolder folder;

 private:
  std::vector<uint32_t> frame_;
};

// Each channel within the tolerance that blending rounding allows.
inline ::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tolerance = 2) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF),
              e = static_cast<int>((expected >> shift) & 0xFF);
    if (a - e > tolerance || e - a > tolerance) {
      char text[64];
      std::snprintf(text, sizeof text, "0x%08X, expected 0x%08X", actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace sdl_test
