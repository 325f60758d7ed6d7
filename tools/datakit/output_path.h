// Paths that a manifest names for the files it asks for, kept inside the output folder.
#pragma once

#include <filesystem>
#include <string>

namespace datakit {

// The file under root named by a relative path with "/" or "\" separators; its folders are
// created. An empty or absolute path, or one with a ".." component, throws: a manifest must not
// write outside the folder it builds.
std::filesystem::path OutputFile(const std::filesystem::path& root, std::string relative);

}  // namespace datakit
