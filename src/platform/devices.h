// The outside devices the game draws, plays and decodes through. The game only calls them; the
// real backends live in backends/, the recording doubles in tests/support/. Every call reports
// failure through its result and no game caller needs to look at it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // window: the window handle; flag: always -1; depthCode: 4 for 32-bit colour, 1 otherwise;
  // hardware: -1 to ask for accelerated rendering; reserved: always 0.
  virtual bool OpenDisplay(int32_t window, int16_t flag, int16_t width, int16_t height, int32_t depthCode,
                           int16_t hardware, int32_t reserved) = 0;
  virtual bool BeginFrame() = 0;
  virtual bool EndFrame() = 0;
  // 0 once the display is gone (window closed); the game then ends.
  virtual int16_t IsDisplayAlive() = 0;

  // Handle 0 or more, -1 on failure. Pixels of exactly the key colour are transparent (key 0:
  // none).
  virtual int16_t LoadImage(const std::string& path, int32_t colourKey) = 0;
  // The pictures the next loads will ask for, in no particular order, so that the device may decode
  // them ahead, all at once; each load still succeeds or fails as it would have, in its own order.
  struct ImageRequest {
    std::string Path;
    int32_t ColourKey = 0;
    bool operator==(const ImageRequest&) const = default;
  };
  virtual void PrepareImages(const std::vector<ImageRequest>& requests) = 0;
  virtual bool FreeImage(int16_t image) = 0;
  virtual bool FreeAllImages() = 0;
  virtual bool CloseDisplay() = 0;

  // Whole picture with its top-left at (x, y); a negative scale mirrors it about that corner.
  virtual bool DrawImage(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int32_t colour) = 0;
  virtual bool DrawImageF(int16_t image, float x, float y, float scaleX, float scaleY, int32_t colour) = 0;
  virtual bool DrawImageCell(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int16_t srcX,
                             int16_t srcY, int16_t srcWidth, int16_t srcHeight, int32_t colour) = 0;
  virtual bool DrawImageCellF(int16_t image, float x, float y, float scaleX, float scaleY, int16_t srcX,
                              int16_t srcY, int16_t srcWidth, int16_t srcHeight, int32_t colour) = 0;
  virtual bool DrawImageCellSized(int16_t image, int16_t x, int16_t y, int16_t width, int16_t height,
                                  int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                  int32_t colour) = 0;
  // Turned by angle (radians) about the pivot, a point of the scaled picture relative to (x, y); a
  // positive angle turns counterclockwise on the screen, so the automap's arrow for east and the
  // shop's up arrows are turned by minus a quarter turn.
  virtual bool DrawImageRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY,
                                int16_t pivotX, int16_t pivotY, float angle, int32_t colour) = 0;
  virtual bool DrawImageRotatedF(int16_t image, float x, float y, float scaleX, float scaleY, int16_t pivotX,
                                 int16_t pivotY, float angle, int32_t colour) = 0;
  virtual bool DrawImageCellRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY,
                                    int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                    int16_t pivotX, int16_t pivotY, float angle, int32_t colour) = 0;
  virtual bool DrawImageCellRotatedF(int16_t image, float x, float y, float scaleX, float scaleY,
                                     int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                     int16_t pivotX, int16_t pivotY, float angle, int32_t colour) = 0;

  // Colour values are the device's own; the game never composes one.
  virtual int32_t MakeColourRgb(uint8_t red, uint8_t green, uint8_t blue) = 0;
  virtual int32_t MakeColourArgb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) = 0;
  // White with that alpha; 255 is the plain drawing colour.
  virtual int32_t MakeColourFromAlpha(uint8_t alpha) = 0;

  // Shows a rectangle of the last shown frame stretched onto the destination rectangle.
  virtual bool PresentRegion(int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight, int16_t dstX,
                             int16_t dstY, int16_t dstWidth, int16_t dstHeight) = 0;
  virtual std::string GetInfoText(const std::string& word) = 0;
};

// What SetSoundParam sets; the extra parameter is always given 0.
enum SoundParam : int16_t {
  kSoundParamExtra = 0,
  kSoundParamVolume = 1,
  kSoundParamPan = 2,
  kSoundParamPitch = 3
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual bool OpenAudio(int16_t device, int32_t window, int32_t sampleRate, uint8_t bits) = 0;
  virtual bool CloseAudio() = 0;
  // Fills names from index 0; -1 when at least one device exists, else 0.
  virtual int16_t ListAudioDevices(std::vector<std::string>& names) = 0;
  virtual bool SetMasterVolume(float volume) = 0;
  // Handle 0 or more, -1 on failure. With the flags -1, -1, -1 the sound starts by itself and frees
  // its handle when it has played to its end.
  virtual int16_t LoadSound(const std::string& path, int16_t flag1, int16_t flag2, int16_t flag3) = 0;
  // Volume 0 to 1; pan -1 (left) to 1 (right); pitch as a factor of the normal rate.
  virtual bool SetSoundParam(int16_t sound, SoundParam parameter, float value) = 0;
  virtual bool StartSound(int16_t sound, int16_t looping, int16_t flag) = 0;
  virtual bool StopSound(int16_t sound) = 0;
  virtual bool StopAllSounds(int16_t flag) = 0;
  virtual bool FreeSound(int16_t sound) = 0;
  virtual bool UpdateAudio() = 0;
};

class FileDecoder {
 public:
  virtual ~FileDecoder() = default;

  virtual bool OpenDecoder(uint8_t mode) = 0;
  virtual bool CloseDecoder() = 0;
  // Writes the plain form of a packed file; false (and no destination file) when the source is
  // missing or damaged. A sound source whose plain form cannot be written (a read-only folder, a
  // full disk) throws WriteError instead, so that nobody is told the data are damaged.
  virtual bool DecodeFile(const std::string& packedPath, const std::string& plainPath) = 0;
};

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;

  // The track plays on, looping, until it is stopped.
  virtual bool StartTrack(const std::string& path, float volume, int16_t flag) = 0;
  virtual bool StopTrack() = 0;
  virtual bool SetTrackVolume(float volume) = 0;
  virtual bool UpdateStream() = 0;
};
