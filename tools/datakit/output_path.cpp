// Output paths of manifest entries.
#include "datakit/output_path.h"

#include <algorithm>
#include <stdexcept>

namespace datakit {

// Turns backslashes into slashes first, so that a ".." beside either separator shows up as a
// component of its own, and creates folders only after the path has passed every check.
std::filesystem::path OutputFile(const std::filesystem::path& root, std::string relative) {
  std::replace(relative.begin(), relative.end(), '\\', '/');
  const std::filesystem::path path(relative);
  const bool escapes = std::any_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
  // A path ending in a slash, such as "a/", has no file name and is refused too.
  if (relative.empty() || path.has_root_path() || escapes || !path.has_filename()) {
    throw std::invalid_argument("\"" + relative + "\" is not a file path inside the output folder");
  }
  const std::filesystem::path file = root / path;
  std::filesystem::create_directories(file.parent_path());
  return file;
}

}  // namespace datakit
