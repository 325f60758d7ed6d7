// An open OpenAL output device shared by the sound effects and the music, each on its own context.
#pragma once

#include <AL/alc.h>

#include <memory>
#include <string>
#include <vector>

class OpenAlSession {
 public:
  // The output devices in the order the game numbers them (the settings keep an index into it).
  static std::vector<std::string> DeviceNames();
  // Opens the named device ("" for the system default) mixing at the given rate; nothing on
  // failure.
  static std::shared_ptr<OpenAlSession> Open(const std::string& deviceName, int sampleRate);
  // A device that mixes only when Render asks, so a test can measure exactly what was played.
  static std::shared_ptr<OpenAlSession> OpenLoopback(int sampleRate);
  // The device opened last that is still open: the music joins the effects' device when there is
  // one, and opens the default device itself when sound effects are off.
  static std::shared_ptr<OpenAlSession> Latest();

  OpenAlSession(const OpenAlSession&) = delete;
  OpenAlSession& operator=(const OpenAlSession&) = delete;
  ~OpenAlSession();

  // Mixes the next frames of a loopback device as interleaved left/right floats.
  bool Render(std::vector<float>& stereoFrames, int frames);

 private:
  friend class OpenAlContext;
  OpenAlSession(ALCdevice* device, std::vector<ALCint> attributes, bool loopback);
  static std::shared_ptr<OpenAlSession> Register(std::shared_ptr<OpenAlSession> session);

  ALCdevice* device_;
  // Every context of a device must be created with the same attributes: a loopback device refuses
  // a context without its format, and any other set would reconfigure the device under the first.
  std::vector<ALCint> attributes_;
  bool loopback_;
};

// A context on a session's device. Each user has its own listener, so the effects' master volume
// (the listener gain) never changes the music.
class OpenAlContext {
 public:
  static std::unique_ptr<OpenAlContext> Create(std::shared_ptr<OpenAlSession> session);

  OpenAlContext(const OpenAlContext&) = delete;
  OpenAlContext& operator=(const OpenAlContext&) = delete;
  ~OpenAlContext();

  // The AL calls that follow act on this context; false when it cannot be made current.
  bool MakeCurrent();
  const std::shared_ptr<OpenAlSession>& Session() const { return session_; }

 private:
  OpenAlContext(std::shared_ptr<OpenAlSession> session, ALCcontext* context);

  std::shared_ptr<OpenAlSession> session_;
  ALCcontext* context_;
};
