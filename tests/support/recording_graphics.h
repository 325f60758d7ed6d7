// A GraphicsDevice that draws nothing and records every call, for tests of what the game draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/devices.h"
#include "support/recorded_call.h"

// Colours are 0xAARRGGBB, so a recorded colour reads as what was asked for. Image handles are
// 0, 1, 2, ... in load order; a load that a test made fail returns -1 and takes no handle.
class RecordingGraphicsDevice : public GraphicsDevice, public CallRecorder {
 public:
  bool OpenDisplay(int32_t window, int16_t flag, int16_t width, int16_t height, int32_t depthCode,
                   int16_t hardware, int32_t reserved) override;
  bool BeginFrame() override;
  bool EndFrame() override;
  int16_t IsDisplayAlive() override;
  int16_t LoadImage(const std::string& path, int32_t colourKey) override;
  // Kept apart from the calls: preparing changes nothing the game sees.
  void PrepareImages(const std::vector<ImageRequest>& requests) override {
    prepared_.insert(prepared_.end(), requests.begin(), requests.end());
  }
  bool FreeImage(int16_t image) override;
  bool FreeAllImages() override;
  bool CloseDisplay() override;
  bool DrawImage(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int32_t colour) override;
  bool DrawImageF(int16_t image, float x, float y, float scaleX, float scaleY, int32_t colour) override;
  bool DrawImageCell(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int16_t srcX,
                     int16_t srcY, int16_t srcWidth, int16_t srcHeight, int32_t colour) override;
  bool DrawImageCellF(int16_t image, float x, float y, float scaleX, float scaleY, int16_t srcX, int16_t srcY,
                      int16_t srcWidth, int16_t srcHeight, int32_t colour) override;
  bool DrawImageCellSized(int16_t image, int16_t x, int16_t y, int16_t width, int16_t height, int16_t srcX,
                          int16_t srcY, int16_t srcWidth, int16_t srcHeight, int32_t colour) override;
  bool DrawImageRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int16_t pivotX,
                        int16_t pivotY, float angle, int32_t colour) override;
  bool DrawImageRotatedF(int16_t image, float x, float y, float scaleX, float scaleY, int16_t pivotX,
                         int16_t pivotY, float angle, int32_t colour) override;
  bool DrawImageCellRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int16_t srcX,
                            int16_t srcY, int16_t srcWidth, int16_t srcHeight, int16_t pivotX, int16_t pivotY,
                            float angle, int32_t colour) override;
  bool DrawImageCellRotatedF(int16_t image, float x, float y, float scaleX, float scaleY, int16_t srcX,
                             int16_t srcY, int16_t srcWidth, int16_t srcHeight, int16_t pivotX,
                             int16_t pivotY, float angle, int32_t colour) override;
  int32_t MakeColourRgb(uint8_t red, uint8_t green, uint8_t blue) override;
  int32_t MakeColourArgb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) override;
  int32_t MakeColourFromAlpha(uint8_t alpha) override;
  bool PresentRegion(int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight, int16_t dstX,
                     int16_t dstY, int16_t dstWidth, int16_t dstHeight) override;
  std::string GetInfoText(const std::string& word) override;

  // What IsDisplayAlive answers from now on (-1 at first).
  void SetDisplayAlive(int16_t alive) { alive_ = alive; }
  void SetInfoText(std::string text) { infoText_ = std::move(text); }
  // The file loaded under a handle, empty when none was.
  std::string ImageName(int16_t image) const { return images_.Name(image); }
  // The file names of the images loaded and not yet freed, in handle order.
  std::vector<std::string> LiveImages() const { return images_.Live(); }
  HandleTable& Images() { return images_; }
  // Every picture the game said it would load, in the order it said so.
  const std::vector<ImageRequest>& PreparedImages() const { return prepared_; }

 private:
  CallArg Image(int16_t image) const { return CallArg::Handle(image, images_.Name(image)); }
  bool Draw(std::string op, int16_t image, std::vector<CallArg> rest);

  HandleTable images_;
  std::vector<ImageRequest> prepared_;
  int16_t alive_ = -1;
  std::string infoText_;
};
