// The call log shared by the recording devices: each call with its arguments as passed, handles
// resolved to the file loaded under them, and the failures a test scripts.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct CallArg {
  enum class Kind { Integer, Real, Colour, Text, Handle };
  Kind kind = Kind::Integer;
  int64_t integer = 0;  // Integer, Colour (the 32-bit value as passed) and Handle
  float real = 0;
  std::string text;  // Text; for a Handle the file name loaded under it, empty when none

  static CallArg Int(int64_t v);
  static CallArg Real(float v);
  static CallArg Colour(int32_t v);
  static CallArg Text(std::string v);
  static CallArg Handle(int16_t handle, std::string fileName);

  // Integers plainly, reals in their shortest form, colours as #AARRGGBB, texts quoted, handles as
  // the file name (handle(n) when nothing is loaded under n).
  std::string Show() const;
};

struct RecordedCall {
  std::string op;
  std::vector<CallArg> args;
  // The file the call is about, without its folder: the one loaded for a load, the one loaded
  // under the handle argument otherwise; empty when there is none.
  std::string file;

  // Argument i as a number or text; a missing argument or one of another kind fails the test.
  int64_t Int(size_t i) const;
  float Real(size_t i) const;
  const std::string& Text(size_t i) const;
  // "DrawImageCell(gui-dot.plx, 10, 20, 1, 1, 0, 0, 4, 4, #FFFFFFFF)"
  std::string Line() const;
};

// The name of a file without its folder; both separators count, as the game passes backslash paths.
std::string FileNameOf(std::string_view path);

class CallRecorder {
 public:
  const std::vector<RecordedCall>& Calls() const { return calls_; }
  std::vector<RecordedCall> Calls(std::string_view op) const;
  std::vector<std::string> Lines() const;
  std::vector<std::string> Lines(std::string_view op) const;
  // Forgets the calls so far (for example those of a test's set-up); handles stay as they are.
  void Clear() { calls_.clear(); }

  // Every later call of op reports failure (false, or -1 for a load).
  void FailCalls(const std::string& op) { failingOps_.insert(op); }
  // Loading a file of this name (without folder) fails.
  void FailLoading(const std::string& fileName) { failingFiles_.insert(fileName); }

 protected:
  // Records a call and answers whether it succeeds.
  bool Record(std::string op, std::vector<CallArg> args, std::string file = {});
  // Whether a test made loading this file fail.
  bool FileFails(const std::string& path) const;

 private:
  std::vector<RecordedCall> calls_;
  std::set<std::string> failingOps_;
  std::set<std::string> failingFiles_;
};

// Handles given out 0, 1, 2, ... in load order and never reused, so each names one load.
class HandleTable {
 public:
  int16_t Add(const std::string& fileName);
  // The file loaded under the handle, empty when none was.
  std::string Name(int16_t handle) const;
  void Free(int16_t handle) { live_.erase(handle); }
  void FreeAll() { live_.clear(); }
  // The file names of the handles loaded and not freed, in handle order.
  std::vector<std::string> Live() const;
  // How many handles were given out, and a return to that point: a long run that starts every case
  // from one saved world (a fuzz target's) takes the handles of each case back, as they are 16 bits.
  size_t Count() const { return names_.size(); }
  void Rewind(size_t count);

 private:
  std::vector<std::string> names_;
  std::set<int16_t> live_;
};
