// Setup: the settings program of VelmorathEN, edits data/velmorath.ini beside the program.
#include <filesystem>
#include <system_error>

#include "platform/backends/library_registry.h"
#include "platform/backends/openal_audio.h"
#include "platform/platform.h"
#include "settings/window.h"
#include "settings/window_message_box.h"

namespace {

// Finds the folder holding the running program, installs sound, message box and library devices as
// the platform, then runs the settings window on that folder and returns its result as the exit
// code.
std::string ProgramFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without /proc, argv[0] is resolved against the current directory, so a bare name found through
  // PATH gives that directory instead.
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path().string();
}

}  // namespace

int main(int /*argc*/, char** argv) {
  OpenAlAudioDevice sound;
  RealLibraryRegistry libraries;
  FltkMessageBox messages;
  Platform devices;
  // The platform holds pointers to these locals, which live until RunSetup has returned.
  devices.Audio = &sound;
  devices.Messages = &messages;
  devices.Libraries = &libraries;
  InstallPlatform(devices);

  SettingsModel model;
  return RunSetup(model, ProgramFolder(argv[0]));
}
