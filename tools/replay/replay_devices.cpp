// The replay's wrappers around the real window and graphics device.
#include <cstdint>
#include <cstdio>
#include <utility>

#include "core/whole_file_writer.h"
#include "replay_actions.h"
#include "replay_devices.h"
#include "replay_party.h"
#include "story/party_movement.h"
#include "world/missing_files.h"
#include "world/world.h"

namespace {

// A path the game named, from its data folder on, as the report shows it.
std::string InGameFolder(const std::string& path) {
  const std::string& folder = g.shell.AppPath;
  return path.starts_with(folder) ? path.substr(folder.size()) : path;
}

// The frame's pixels as bytes alpha, red, green, blue, row by row: what the golden checksums hash,
// so that they follow the picture and not how a PNG library happens to pack it.
bool SavePixels(SdlGraphicsDevice& graphics, const std::filesystem::path& path) {
  std::vector<uint32_t> argb;
  if (!graphics.ReadFrame(argb)) return false;
  std::vector<uint8_t> bytes;
  bytes.reserve(argb.size() * 4);
  for (const uint32_t pixel : argb) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(pixel >> shift));
  }
  return WriteWholeFile(path, bytes);
}

}  // namespace

int16_t ReplayGraphics::LoadImage(const std::string& path, int32_t colourKey) {
  const int16_t image = real_.LoadImage(path, colourKey);
  if (image < 0) NoteMissing("picture", InGameFolder(path));
  return image;
}

int16_t ReplayAudio::LoadSound(const std::string& path, int16_t flag1, int16_t flag2, int16_t flag3) {
  const int16_t sound = real_.LoadSound(path, flag1, flag2, flag3);
  if (sound < 0) NoteMissing("sound", InGameFolder(path));
  return sound;
}

bool ReplayMusic::StartTrack(const std::string& path, float volume, int16_t flag) {
  const bool started = real_.StartTrack(path, volume, flag);
  if (!started) NoteMissing("music", InGameFolder(path));
  return started;
}

bool ReplayGraphics::EndFrame() {
  const bool ended = real_.EndFrame();
  if (++frames_ == 1) firstFrameShown_ = std::chrono::steady_clock::now();
  if (script_.captures.contains(frames_)) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04d", frames_);
    const std::filesystem::path frame = captureFolder_ / name;
    if (real_.SaveFramePng(frame.string() + ".png") && SavePixels(real_, frame.string() + ".argb")) {
      ++capturesWritten_;
    } else {
      std::fprintf(stderr, "replay: frame %d could not be saved\n", frames_);
    }
  }
  return ended;
}

int16_t ReplayGraphics::IsDisplayAlive() {
  if (script_.endAfter > 0 && frames_ >= script_.endAfter) {
    if (onScriptEnd_) std::exchange(onScriptEnd_, nullptr)();
    return 0;
  }
  return real_.IsDisplayAlive();
}

bool ReplayWindow::WaitForEvent(int32_t microseconds) {
  if (clock_ == nullptr) return real_.WaitForEvent(microseconds);
  clock_->Sleep(microseconds / 1000);
  return true;
}

void ReplayWindow::PumpEvents(WindowEvents& handlers) {
  if (clock_ != nullptr) clock_->Step();
  // A frame that took longer than the frame period starts without a pump: the events due by then
  // arrive at the next pump, as a real window's queued messages would, and none is lost.
  const int coming = graphics_.Frames() + 1;
  for (; deliveredFor_ < coming; ++deliveredFor_) {
    const auto due = script_.events.find(deliveredFor_ + 1);
    if (due != script_.events.end()) {
      using K = ScriptEvent::Kind;
      for (const ScriptEvent& e : due->second) {
        switch (e.kind) {
          case K::KeyDown:
            handlers.KeyDown(e.code, e.shift);
            break;
          case K::KeyPress:
            handlers.KeyPress(e.code);
            break;
          case K::KeyUp:  // the game's window has no key-up handler: nothing to deliver
            break;
          case K::MouseMove:
            handlers.MouseMove(e.code, 0, e.x, e.y);
            break;
          case K::MouseDown:
            handlers.MouseDown(e.code, 0, e.x, e.y);
            break;
          case K::MouseUp:
            handlers.MouseUp(e.code, 0, e.x, e.y);
            break;
          case K::Play:
            EnterPlay(e.level, e.code, e.shift);
            break;
          case K::Move:
            MoveParty(e.code);
            break;
          case K::Party:
            FillReadyParty();
            break;
          case K::Ready:
            ReadySpell(e.code, e.shift, e.skill);
            break;
        }
      }
    }
  }
  real_.PumpEvents(handlers);
}
