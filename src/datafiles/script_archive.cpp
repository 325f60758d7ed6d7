// Unpacking of the script archive into the script folder.
#include "datafiles/script_archive.h"

#include <cerrno>
#include <set>

#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/whole_file_writer.h"
#include "datafiles/damaged_file.h"
#include "datafiles/keyed_text.h"
#include "platform/platform.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

constexpr const char* kPackedPath = "\\data\\fablemill\\fablemill.jov";
constexpr const char* kPlainPath = "\\data\\fablemill\\fablemill.dat";

}  // namespace

std::vector<ScriptArchiveEntry> ReadScriptArchive(BinaryReader& in) {
  const int n = in.U8();
  std::vector<ScriptArchiveEntry> entries(n > 0 ? static_cast<size_t>(n - 1) : 0);
  for (ScriptArchiveEntry& entry : entries) {
    entry.Name = ReadKeyedText(in, KeyedForm::Sum);
    const int32_t size = BinaryReader::Checked<int32_t>(in.I32(), 0, INT32_MAX);
    entry.Content = in.Bytes(static_cast<size_t>(size));
  }
  return entries;
}

void UnpackScripts() {
  // Every file of the folder besides the packed ones is then this start's own.
  ClearScriptFolder();
  UnderDamagedFileRule(kPackedPath, [] {
    const std::string plainPath = g.shell.AppPath + kPlainPath;
    const bool decoded = platform().Decoder->DecodeFile(g.shell.AppPath + kPackedPath, plainPath);
    auto plain = decoded ? ReadWholeFile(GamePath(plainPath), kPackedFileCap) : std::nullopt;
    DeleteFile(GamePath(plainPath));
    if (!plain) throw ReadError("the script archive cannot be decoded");
    BinaryReader in(std::move(*plain));
    std::set<std::filesystem::path> written;
    for (const ScriptArchiveEntry& entry : ReadScriptArchive(in)) {
      // A name with a folder, a drive or a parent in it is passed over like an empty one, and so
      // is one that would replace a file this unpacking did not write: the archive itself above all.
      if (!IsPlainName(entry.Name)) continue;
      const auto target = GamePath(g.shell.AppPath + "\\data\\fablemill\\" + entry.Name);
      if (!written.contains(target) && std::filesystem::exists(std::filesystem::symlink_status(target)))
        continue;
      if (!WriteWholeFile(target, entry.Content, Durability::Working)) throw WriteError(target, errno);
      written.insert(target);
    }
  });
}
