// OpenAL output devices and the contexts the effects and the music play on.
#include "platform/backends/openal_session.h"

#include <AL/alext.h>

#include <cstring>
#include <utility>

namespace {

// Every loaded effect holds a source, playing or not, and a level keeps its sources loaded.
constexpr ALCint kSourcesPerContext = 512;

// Held weakly, so remembering a session never keeps its device open: once the last shared owner
// lets go, Latest() returns null.
std::weak_ptr<OpenAlSession>& LatestSlot() {
  static std::weak_ptr<OpenAlSession> latest;
  return latest;
}

template <class Function>
Function AlcFunction(ALCdevice* device, const char* name) {
  return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

}  // namespace

std::vector<std::string> OpenAlSession::DeviceNames() {
  const ALCenum list = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE
                           ? ALC_ALL_DEVICES_SPECIFIER
                           : ALC_DEVICE_SPECIFIER;
  std::vector<std::string> names;
  // The list is a run of NUL-terminated names ended by an empty one.
  for (const ALCchar* name = alcGetString(nullptr, list); name != nullptr && *name != '\0';
       name += std::strlen(name) + 1) {
    // Copies each name, because the list itself belongs to the library.
    names.emplace_back(name);
  }
  return names;
}

// An empty name opens the default device. A failed open returns null before any session exists, so
// a session always owns an open device.
std::shared_ptr<OpenAlSession> OpenAlSession::Open(const std::string& deviceName, int sampleRate) {
  ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (device == nullptr) return nullptr;
  // The attributes are name and value pairs ended by 0. They do nothing here: the session keeps
  // them until OpenAlContext::Create hands them to alcCreateContext.
  return Register(std::shared_ptr<OpenAlSession>(new OpenAlSession(
      device, {ALC_FREQUENCY, sampleRate, ALC_MONO_SOURCES, kSourcesPerContext, 0}, false)));
}

std::shared_ptr<OpenAlSession> OpenAlSession::OpenLoopback(int sampleRate) {
  // The extension is checked before the lookup because its entry point is called without a null
  // test.
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
  const auto open = AlcFunction<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
  ALCdevice* device = open(nullptr);
  if (device == nullptr) return nullptr;
  // Plain stereo, no head-related filtering: left and right carry exactly the pan asked for.
  std::vector<ALCint> attributes = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_STEREO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY,
                                    sampleRate,
                                    ALC_MONO_SOURCES,
                                    kSourcesPerContext,
                                    ALC_HRTF_SOFT,
                                    ALC_FALSE,
                                    0};
  return Register(std::shared_ptr<OpenAlSession>(new OpenAlSession(device, std::move(attributes), true)));
}

std::shared_ptr<OpenAlSession> OpenAlSession::Latest() { return LatestSlot().lock(); }

std::shared_ptr<OpenAlSession> OpenAlSession::Register(std::shared_ptr<OpenAlSession> session) {
  // A newer session takes the slot, while an older one lives on for as long as its contexts share
  // it.
  LatestSlot() = session;
  return session;
}

OpenAlSession::OpenAlSession(ALCdevice* device, std::vector<ALCint> attributes, bool loopback)
    : device_(device), attributes_(std::move(attributes)), loopback_(loopback) {}

// Each context holds a share of its session, so the device closes only after the last context on
// it is destroyed.
OpenAlSession::~OpenAlSession() { alcCloseDevice(device_); }

bool OpenAlSession::Render(std::vector<float>& stereoFrames, int frames) {
  if (!loopback_ || frames < 0) return false;
  // Two floats a frame, left then right: 480 frames make 960 floats. The buffer must have its full
  // size before the library writes through the raw pointer.
  stereoFrames.assign(static_cast<size_t>(frames) * 2, 0.0f);
  // Clears any earlier error, so that the check at the end reports on this render alone.
  alcGetError(device_);
  const auto render = AlcFunction<LPALCRENDERSAMPLESSOFT>(device_, "alcRenderSamplesSOFT");
  render(device_, stereoFrames.data(), frames);
  return alcGetError(device_) == ALC_NO_ERROR;
}

// Accepts null, so the result of a failed open can be passed straight in. If context creation
// fails, the session share taken here is dropped, which closes the device when nobody else holds
// it.
std::unique_ptr<OpenAlContext> OpenAlContext::Create(std::shared_ptr<OpenAlSession> session) {
  if (session == nullptr) return nullptr;
  ALCcontext* context = alcCreateContext(session->device_, session->attributes_.data());
  if (context == nullptr) return nullptr;
  return std::unique_ptr<OpenAlContext>(new OpenAlContext(std::move(session), context));
}

OpenAlContext::OpenAlContext(std::shared_ptr<OpenAlSession> session, ALCcontext* context)
    : session_(std::move(session)), context_(context) {}

OpenAlContext::~OpenAlContext() {
  // OpenAL does not allow the current context to be destroyed, so it is released first. session_
  // goes after this body, keeping the device open until the context is gone.
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
}

bool OpenAlContext::MakeCurrent() {
  // The current context is shared by the whole process, so effects and music must each select
  // theirs before AL calls; the comparison spares a needless switch.
  return alcGetCurrentContext() == context_ || alcMakeContextCurrent(context_) == ALC_TRUE;
}
