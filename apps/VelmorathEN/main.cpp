// VelmorathEN: the game, on the real devices, with its data folder beside the program.
#include <filesystem>
#include <string>
#include <system_error>

#include "app/startup.h"
#include "core/program_end.h"
#include "platform/backends/real_platform.h"

namespace {

std::string ProgramFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path().string();
}

}  // namespace

// The game takes no arguments; only the program's own path is looked at.
int main(int /*argc*/, char** argv) {
  RealPlatform real;
  InstallPlatform(real.Devices());
  try {
    Main(ProgramFolder(argv[0]));
  } catch (const ProgramEnd& end) {
    return end.exitCode;
  }
}
