// Runs a write with each step of the whole-file writer failing in turn, so a test can show that no
// failure at any step loses or damages the file that was there before.
#pragma once

#include <functional>
#include <string>

#include "core/files.h"

// Calls write() once for every Write, Flush and Rename step it takes, with that step failing, and
// check(step) after each run (the flush of a kept file's folder, which comes after the rename and so
// leaves the new file, is not one of these steps: its tests fail it themselves); stops after a run that met
// no failure. The number of failed steps. With deletesFail, every Delete fails as well, so that an orderly
// end that clears folders leaves the files for check() to see.
inline int FailEachWriteStepInTurn(const std::function<void()>& write,
                                   const std::function<void(const std::string& step)>& check,
                                   bool deletesFail = false) {
  int failed = 0;
  for (int n = 1;; ++n) {
    int seen = 0;
    std::string step;
    SetFileFaultHook([&](FileOp op, const std::filesystem::path& path) {
      if (op == FileOp::Delete) return deletesFail;
      if (op != FileOp::Write && op != FileOp::Flush && op != FileOp::Rename) return false;
      if (op == FileOp::Flush && std::filesystem::is_directory(path)) return false;
      if (++seen != n) return false;
      step = "step " + std::to_string(n) + " on " + path.filename().string();
      return true;
    });
    write();
    SetFileFaultHook({});
    if (seen < n) return failed;
    ++failed;
    check(step);
  }
}
