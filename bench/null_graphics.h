// A graphics device that draws nothing and counts the drawing calls, so that a benchmark can
// measure the game's own work apart from the drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

class NullGraphics : public GraphicsDevice {
 public:
  long draws = 0;

  bool OpenDisplay(int32_t, int16_t, int16_t, int16_t, int32_t, int16_t, int32_t) override { return true; }
  bool BeginFrame() override { return true; }
  bool EndFrame() override { return true; }
  int16_t IsDisplayAlive() override { return -1; }
  // Handles go round within 0 to 32767: a long run loads pictures far more often than that, and a
  // handle of -1 would be a failed load, which the game reports as a damaged file.
  int16_t LoadImage(const std::string&, int32_t) override {
    const int16_t handle = next_;
    next_ = next_ == INT16_MAX ? int16_t{0} : static_cast<int16_t>(next_ + 1);
    return handle;
  }
  // Nothing is decoded, ahead or not.
  void PrepareImages(const std::vector<ImageRequest>&) override {}
  bool FreeImage(int16_t) override { return true; }
  bool FreeAllImages() override { return true; }
  bool CloseDisplay() override { return true; }
  bool DrawImage(int16_t, int16_t, int16_t, float, float, int32_t) override { return Count(); }
  bool DrawImageF(int16_t, float, float, float, float, int32_t) override { return Count(); }
  bool DrawImageCell(int16_t, int16_t, int16_t, float, float, int16_t, int16_t, int16_t, int16_t,
                     int32_t) override {
    return Count();
  }
  bool DrawImageCellF(int16_t, float, float, float, float, int16_t, int16_t, int16_t, int16_t,
                      int32_t) override {
    return Count();
  }
  bool DrawImageCellSized(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t,
                          int32_t) override {
    return Count();
  }
  bool DrawImageRotated(int16_t, int16_t, int16_t, float, float, int16_t, int16_t, float, int32_t) override {
    return Count();
  }
  bool DrawImageRotatedF(int16_t, float, float, float, float, int16_t, int16_t, float, int32_t) override {
    return Count();
  }
  bool DrawImageCellRotated(int16_t, int16_t, int16_t, float, float, int16_t, int16_t, int16_t, int16_t,
                            int16_t, int16_t, float, int32_t) override {
    return Count();
  }
  bool DrawImageCellRotatedF(int16_t, float, float, float, float, int16_t, int16_t, int16_t, int16_t, int16_t,
                             int16_t, float, int32_t) override {
    return Count();
  }
  int32_t MakeColourRgb(uint8_t, uint8_t, uint8_t) override { return 0; }
  int32_t MakeColourArgb(uint8_t, uint8_t, uint8_t, uint8_t) override { return 0; }
  int32_t MakeColourFromAlpha(uint8_t) override { return 0; }
  bool PresentRegion(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) override {
    return true;
  }
  std::string GetInfoText(const std::string&) override { return {}; }

 private:
  bool Count() {
    ++draws;
    return true;
  }
  int16_t next_ = 0;
};
