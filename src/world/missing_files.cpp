// The list of things the game asked for and did not find.
#include "world/missing_files.h"

namespace {

std::set<std::string>& Missing() {
  static std::set<std::string> missing;
  return missing;
}

}  // namespace

void NoteMissing(const std::string& kind, const std::string& name) { Missing().insert(kind + " " + name); }

const std::set<std::string>& MissingSoFar() { return Missing(); }

void ForgetMissing() { Missing().clear(); }
