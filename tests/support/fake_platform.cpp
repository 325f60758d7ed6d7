// The fake platform and the temporary program folder.
#include "support/fake_platform.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/platform.h"

namespace fs = std::filesystem;

// Installs the doubles as the platform for as long as a FakePlatform lives, and gives each test a
// real folder on disk. The platform receives the addresses of the doubles, so they have to outlive
// the game calls that use them. The folder's file methods all go through Native, which turns the
// game's paths into real ones.
FakePlatform::FakePlatform() {
  InstallPlatform(
      Platform{&graphics, &audio, &decoder, &music, &window, &clock, &random, &messages, &libraries});
}

FakePlatform::~FakePlatform() { InstallPlatform(Platform{}); }

TempAppPath::TempAppPath() {
  // mkdtemp replaces the six X in place, so it needs a writable string, and path_ is taken only
  // after it succeeds.
  std::string pattern = "/tmp/velmorath-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary program folder");
  path_ = pattern;
  fs::create_directory(fs::path(path_) / "data");
}

TempAppPath::~TempAppPath() {
  // With an error code remove_all reports failure without throwing, which would end the program
  // from a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempAppPath::Native(std::string_view relative) const {
  std::string text(relative);
  std::replace(text.begin(), text.end(), '\\', '/');
  // relative_path drops a leading slash; without that, joining an absolute path would discard
  // path_. Both "\data\a.bin" and "data\a.bin" give data/a.bin below the folder.
  return fs::path(path_) / fs::path(text).relative_path();
}

void TempAppPath::Write(std::string_view relative, const std::vector<uint8_t>& bytes) const {
  WriteText(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TempAppPath::WriteText(std::string_view relative, std::string_view text) const {
  const fs::path file = Native(relative);
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Flushing first brings out errors of bytes still in the buffer.
  if (!out.flush()) ADD_FAILURE() << "cannot write " << file;
}

void TempAppPath::MakeFolder(std::string_view relative) const { fs::create_directories(Native(relative)); }

std::string TempAppPath::ReadText(std::string_view relative) const {
  std::ifstream in(Native(relative), std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "missing file " << Native(relative);
    return {};
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> TempAppPath::Read(std::string_view relative) const {
  const std::string text = ReadText(relative);
  return std::vector<uint8_t>(text.begin(), text.end());
}

bool TempAppPath::Exists(std::string_view relative) const { return fs::exists(Native(relative)); }
