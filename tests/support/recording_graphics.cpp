// The recording graphics device.
#include "support/recording_graphics.h"

using A = CallArg;

// Packs the channels with alpha in the top byte: 128, 255, 0, 0 gives 0x80FF0000. Each shifted
// channel is widened to unsigned first, as an alpha of 128 or more shifted by 24 would not fit a
// signed int. From that alpha on the result is negative; opaque white is -1.
static int32_t Argb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<int32_t>(static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 |
                              static_cast<uint32_t>(green) << 8 | blue);
}

// All seven arguments are logged as integers, in parameter order, so a test reads the width with
// Int(2) and the height with Int(3).
bool RecordingGraphicsDevice::OpenDisplay(int32_t window, int16_t flag, int16_t width, int16_t height,
                                          int32_t depthCode, int16_t hardware, int32_t reserved) {
  return Record("OpenDisplay", {A::Int(window), A::Int(flag), A::Int(width), A::Int(height),
                                A::Int(depthCode), A::Int(hardware), A::Int(reserved)});
}

bool RecordingGraphicsDevice::BeginFrame() { return Record("BeginFrame", {}); }
bool RecordingGraphicsDevice::EndFrame() { return Record("EndFrame", {}); }

int16_t RecordingGraphicsDevice::IsDisplayAlive() {
  // The result of Record is ignored: the answer comes from alive_, so FailCalls has no effect on
  // it.
  Record("IsDisplayAlive", {});
  return alive_;
}

int16_t RecordingGraphicsDevice::LoadImage(const std::string& path, int32_t colourKey) {
  const std::string file = FileNameOf(path);
  const bool ok = Record("LoadImage", {A::Text(path), A::Colour(colourKey)}, file);
  // The handle is given out after both kinds of scripted failure are ruled out, so a failed load
  // uses up no number.
  return ok && !FileFails(path) ? images_.Add(file) : int16_t{-1};
}

bool RecordingGraphicsDevice::FreeImage(int16_t image) {
  const bool ok = Record("FreeImage", {Image(image)}, images_.Name(image));
  // An image whose freeing was scripted to fail stays live.
  if (ok) images_.Free(image);
  return ok;
}

bool RecordingGraphicsDevice::FreeAllImages() {
  const bool ok = Record("FreeAllImages", {});
  // Clears the live handles but not their names, so numbering goes on: after three loads and this
  // call, the next load returns 3.
  if (ok) images_.FreeAll();
  return ok;
}

// Leaves the image handles as they are; images not freed before it still count as live.
bool RecordingGraphicsDevice::CloseDisplay() { return Record("CloseDisplay", {}); }

// All drawing calls pass through here. It puts the image in front of the other arguments, so they
// start at index 1, and logs the image's file name with the call. The handle is not checked:
// drawing with -1 is recorded with an empty file and succeeds unless the op was scripted to fail.
bool RecordingGraphicsDevice::Draw(std::string op, int16_t image, std::vector<CallArg> rest) {
  std::vector<CallArg> args{Image(image)};
  args.insert(args.end(), rest.begin(), rest.end());
  return Record(std::move(op), std::move(args), images_.Name(image));
}

// The position is logged as integers, so a test reads x with Int(1); Real(1) would fail it. The
// scales are at 3 and 4, the colour at 5.
bool RecordingGraphicsDevice::DrawImage(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY,
                                        int32_t colour) {
  return Draw("DrawImage", image,
              {A::Int(x), A::Int(y), A::Real(scaleX), A::Real(scaleY), A::Colour(colour)});
}

// Same order as DrawImage, but the position is real and keeps its fraction. It has an op name of
// its own, so Calls("DrawImage") does not find these calls, and FailCalls needs this name too.
bool RecordingGraphicsDevice::DrawImageF(int16_t image, float x, float y, float scaleX, float scaleY,
                                         int32_t colour) {
  return Draw("DrawImageF", image,
              {A::Real(x), A::Real(y), A::Real(scaleX), A::Real(scaleY), A::Colour(colour)});
}

// The source rectangle follows the scales, at 5 to 8, which moves the colour to 9.
bool RecordingGraphicsDevice::DrawImageCell(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY,
                                            int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                            int32_t colour) {
  return Draw("DrawImageCell", image,
              {A::Int(x), A::Int(y), A::Real(scaleX), A::Real(scaleY), A::Int(srcX), A::Int(srcY),
               A::Int(srcWidth), A::Int(srcHeight), A::Colour(colour)});
}

// Argument positions match DrawImageCell; only x and y change kind, so they are read with Real.
bool RecordingGraphicsDevice::DrawImageCellF(int16_t image, float x, float y, float scaleX, float scaleY,
                                             int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                             int32_t colour) {
  return Draw("DrawImageCellF", image,
              {A::Real(x), A::Real(y), A::Real(scaleX), A::Real(scaleY), A::Int(srcX), A::Int(srcY),
               A::Int(srcWidth), A::Int(srcHeight), A::Colour(colour)});
}

// Indices 3 and 4 hold a target width and height as integers, where DrawImageCell has real scales.
// A test that moves from one to the other must change the accessor as well as the op name.
bool RecordingGraphicsDevice::DrawImageCellSized(int16_t image, int16_t x, int16_t y, int16_t width,
                                                 int16_t height, int16_t srcX, int16_t srcY, int16_t srcWidth,
                                                 int16_t srcHeight, int32_t colour) {
  return Draw("DrawImageCellSized", image,
              {A::Int(x), A::Int(y), A::Int(width), A::Int(height), A::Int(srcX), A::Int(srcY),
               A::Int(srcWidth), A::Int(srcHeight), A::Colour(colour)});
}

// The pivot is at 5 and 6, the angle at 7 and the colour at 8. The angle is logged as passed,
// without being brought into a range.
bool RecordingGraphicsDevice::DrawImageRotated(int16_t image, int16_t x, int16_t y, float scaleX,
                                               float scaleY, int16_t pivotX, int16_t pivotY, float angle,
                                               int32_t colour) {
  return Draw("DrawImageRotated", image,
              {A::Int(x), A::Int(y), A::Real(scaleX), A::Real(scaleY), A::Int(pivotX), A::Int(pivotY),
               A::Real(angle), A::Colour(colour)});
}

// Only the position turns real here; the pivot stays whole and is read with Int.
bool RecordingGraphicsDevice::DrawImageRotatedF(int16_t image, float x, float y, float scaleX, float scaleY,
                                                int16_t pivotX, int16_t pivotY, float angle, int32_t colour) {
  return Draw("DrawImageRotatedF", image,
              {A::Real(x), A::Real(y), A::Real(scaleX), A::Real(scaleY), A::Int(pivotX), A::Int(pivotY),
               A::Real(angle), A::Colour(colour)});
}

// The longest call: source rectangle at 5 to 8, pivot at 9 and 10, angle at 11, colour at 12.
// Without a source rectangle, as in DrawImageRotated, the pivot starts at 5 instead.
bool RecordingGraphicsDevice::DrawImageCellRotated(int16_t image, int16_t x, int16_t y, float scaleX,
                                                   float scaleY, int16_t srcX, int16_t srcY, int16_t srcWidth,
                                                   int16_t srcHeight, int16_t pivotX, int16_t pivotY,
                                                   float angle, int32_t colour) {
  return Draw(
      "DrawImageCellRotated", image,
      {A::Int(x), A::Int(y), A::Real(scaleX), A::Real(scaleY), A::Int(srcX), A::Int(srcY), A::Int(srcWidth),
       A::Int(srcHeight), A::Int(pivotX), A::Int(pivotY), A::Real(angle), A::Colour(colour)});
}

// Keeps the argument positions of DrawImageCellRotated, with x and y as reals.
bool RecordingGraphicsDevice::DrawImageCellRotatedF(int16_t image, float x, float y, float scaleX,
                                                    float scaleY, int16_t srcX, int16_t srcY,
                                                    int16_t srcWidth, int16_t srcHeight, int16_t pivotX,
                                                    int16_t pivotY, float angle, int32_t colour) {
  return Draw(
      "DrawImageCellRotatedF", image,
      {A::Real(x), A::Real(y), A::Real(scaleX), A::Real(scaleY), A::Int(srcX), A::Int(srcY), A::Int(srcWidth),
       A::Int(srcHeight), A::Int(pivotX), A::Int(pivotY), A::Real(angle), A::Colour(colour)});
}

// The colour is computed even if the op is scripted to fail, as the three colour makers ignore
// what Record answers. Alpha is fixed at 255: red 255 alone gives #FFFF0000.
int32_t RecordingGraphicsDevice::MakeColourRgb(uint8_t red, uint8_t green, uint8_t blue) {
  Record("MakeColourRgb", {A::Int(red), A::Int(green), A::Int(blue)});
  return Argb(255, red, green, blue);
}

// The log holds the four channels as separate integers, alpha first; the packed value shows up
// when it is passed on to a drawing call.
int32_t RecordingGraphicsDevice::MakeColourArgb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
  Record("MakeColourArgb", {A::Int(alpha), A::Int(red), A::Int(green), A::Int(blue)});
  return Argb(alpha, red, green, blue);
}

// White with the given alpha: 128 gives #80FFFFFF.
int32_t RecordingGraphicsDevice::MakeColourFromAlpha(uint8_t alpha) {
  Record("MakeColourFromAlpha", {A::Int(alpha)});
  return Argb(alpha, 255, 255, 255);
}

// Source rectangle at 0 to 3, destination at 4 to 7. No image is involved, so the arguments start
// at 0 and the call's file stays empty.
bool RecordingGraphicsDevice::PresentRegion(int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                            int16_t dstX, int16_t dstY, int16_t dstWidth, int16_t dstHeight) {
  return Record("PresentRegion", {A::Int(srcX), A::Int(srcY), A::Int(srcWidth), A::Int(srcHeight),
                                  A::Int(dstX), A::Int(dstY), A::Int(dstWidth), A::Int(dstHeight)});
}

// Answers infoText_ whatever the word is; the word can be checked in the log.
std::string RecordingGraphicsDevice::GetInfoText(const std::string& word) {
  Record("GetInfoText", {A::Text(word)});
  return infoText_;
}
