// The graphics device on SDL2 and SDL2_image: every frame is drawn on the CPU into a frame of the
// display's size (800 by 600), which is then copied into the window's own surface (the software
// renderer's, at the frame's size) or uploaded to one texture and shown on the window. Only the parts
// of a frame that differ from the last one are drawn, copied and handed to the window, and a frame
// that changed nothing is not presented.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backends/sdl_session.h"
#include "platform/devices.h"
#include "platform/kept_calls.h"
#include "platform/software_canvas.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

class SdlGraphicsDevice : public GraphicsDevice {
 public:
  explicit SdlGraphicsDevice(SdlSession& session);
  ~SdlGraphicsDevice() override;
  SdlGraphicsDevice(const SdlGraphicsDevice&) = delete;
  SdlGraphicsDevice& operator=(const SdlGraphicsDevice&) = delete;

  bool OpenDisplay(int32_t window, int16_t flag, int16_t width, int16_t height, int32_t depthCode,
                   int16_t hardware, int32_t reserved) override;
  bool BeginFrame() override;
  bool EndFrame() override;
  int16_t IsDisplayAlive() override;

  int16_t LoadImage(const std::string& path, int32_t colourKey) override;
  void PrepareImages(const std::vector<ImageRequest>& requests) override;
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

  // The last shown frame (the size OpenDisplay was given), ARGB pixels row by row (for tests and the replay
  // tool).
  bool ReadFrame(std::vector<uint32_t>& argb);
  bool SaveFramePng(const std::string& path);
  // What the last EndFrame or PresentRegion put on the window, ARGB row by row. Only the software
  // renderer keeps the window's pixels after presenting, so other renderers may answer garbage.
  bool ReadWindow(std::vector<uint32_t>& argb, int& width, int& height);
  // The name SDL gives the renderer in use ("software", "opengl", ...); empty when not open.
  std::string RendererName();
  // Whether every frame is drawn, uploaded and shown whole, each call drawn as it comes, as if all
  // of the frame had changed; for measuring what drawing costs, and for tests to compare against.
  void DrawEveryFrameWhole(bool whole) { everyFrameWhole_ = whole; }
  // How many times the window was handed pixels to show (a present or an update of its surface).
  int64_t WindowUpdates() const { return windowUpdates_; }
  // How many threads decode the pictures prepared at once (1: one after another on the caller's);
  // at first as many as the cores the process may run on, at most 4.
  void SetDecodeThreads(int threads) { decodeThreads_ = std::max(threads, 1); }
  int DecodeThreads() const { return decodeThreads_; }

 private:
  // What a picture is loaded from: its file and colour key.
  struct PictureName {
    std::string Path;
    int32_t ColourKey = 0;
    bool operator==(const PictureName&) const = default;
  };
  struct PictureNameHash {
    size_t operator()(const PictureName& n) const {
      return std::hash<std::string>()(n.Path) ^ std::hash<int32_t>()(n.ColourKey);
    }
  };
  // Pictures held by what they were loaded from.
  using PictureStore = std::unordered_multimap<PictureName, SharedPicture, PictureNameHash>;
  // A loaded picture and what it was loaded from.
  struct LoadedPicture {
    SharedPicture Pixels;
    PictureName Name;
  };
  const SharedPicture& Image(int16_t image) const;
  // The picture of that name taken out of from; none when from holds none.
  static SharedPicture TakePicture(PictureStore& from, const PictureName& name);
  static int DefaultDecodeThreads();
  bool DrawCell(const SharedPicture& picture, float x, float y, float width, float height,
                const PictureCell* cell, const PictureTurn* turn, int32_t colour);
  bool DrawScaled(int16_t image, float x, float y, float scaleX, float scaleY, const PictureCell* cell,
                  const PictureTurn* turn, int32_t colour);
  bool Upload(const std::vector<FrameRect>& parts);
  bool ShowOnSurface(const std::vector<FrameRect>& changed);
  bool ShowOnWindow(const SDL_Rect* src, const SDL_FRect* dst, const std::vector<FrameRect>& changed);

  SdlSession& session_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // Carries the frame to the window when its surface cannot take it, and to a stretched region.
  SDL_Texture* screen_ = nullptr;
  // Whether screen_ holds the last shown frame; a frame copied into the window's surface leaves it
  // behind, and the next use uploads the frame whole.
  bool textureHoldsFrame_ = false;
  int64_t windowUpdates_ = 0;
  // The frame last shown. Drawing calls are only kept, or drawn on drawing_ when every frame is
  // drawn whole, so it stays intact for reading back until the next frame is shown.
  Canvas shown_;
  Canvas drawing_;
  KeptCalls kept_;
  // The parts of the frame last shown, and their rectangles as the window takes them.
  std::vector<FrameRect> changed_;
  std::vector<SDL_Rect> surfaceRects_;
  bool everyFrameWhole_ = false;
  // Set, from SDL's event queue, when the window is shown, uncovered or resized or the renderer
  // loses its textures: the next frame is then uploaded and copied whole.
  std::atomic<bool> screenLost_ = false;
  // Whether the window holds every pixel of the last shown frame, so that the next frame's changes
  // are all it needs; a region shown stretched over it undoes that.
  bool windowHoldsFrame_ = false;
  // The software renderer keeps the window's pixels from one frame to the next; others may not.
  bool windowKeepsPixels_ = false;
  // Indexed by handle; a freed handle leaves an empty slot that the next load reuses.
  std::vector<std::optional<LoadedPicture>> images_;
  // The pictures freed since the last frame was shown. A level change or a quick load frees the
  // level's pictures and loads the next level's at once, many of them the same files: those are
  // taken from here instead of being decoded again. Showing a frame lets the rest go.
  PictureStore freedThisFrame_;
  // Pictures decoded ahead of their loads, until a load takes each or the next frame is shown.
  PictureStore prepared_;
  int decodeThreads_ = DefaultDecodeThreads();
};
