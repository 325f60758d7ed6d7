// The name of a folder as deep as a player's may be: names of 200 characters, one below the other.
#pragma once

#include <algorithm>
#include <string>

// An absolute path of exactly length characters; nothing is made.
inline std::string DeepFolderPath(size_t length) {
  std::string path;
  while (path.size() + 1 < length)
    path += "/" + std::string(std::min<size_t>(200, length - path.size() - 1), 'd');
  return path;
}
