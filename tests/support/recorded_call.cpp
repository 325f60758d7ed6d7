// The shared call log of the recording devices.
#include "support/recorded_call.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

// The factories fill kind, integer, real and text in that order, with zero or empty for what the
// kind does not use.
CallArg CallArg::Int(int64_t v) { return {Kind::Integer, v, 0, {}}; }
CallArg CallArg::Real(float v) { return {Kind::Real, 0, v, {}}; }
// A negative colour is sign-extended into the 64-bit field; Show cuts it back to 32 bits.
CallArg CallArg::Colour(int32_t v) { return {Kind::Colour, v, 0, {}}; }
CallArg CallArg::Text(std::string v) { return {Kind::Text, 0, 0, std::move(v)}; }
// Keeps both the number and the name, so a test can read the same argument through Int or through
// Text.
CallArg CallArg::Handle(int16_t handle, std::string fileName) {
  return {Kind::Handle, handle, 0, std::move(fileName)};
}

std::string CallArg::Show() const {
  switch (kind) {
    case Kind::Integer:
      return std::to_string(integer);
    case Kind::Real: {
      char buffer[32];
      // Without a precision, to_chars writes the fewest digits that read back as the same float:
      // 1.0f gives 1 and 0.1f gives 0.1. It adds no terminating zero, so the string is made from
      // the two pointers.
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, real).ptr;
      return std::string(buffer, end);
    }
    case Kind::Colour: {
      char buffer[16];
      // The cast to uint32_t drops the sign-extended upper half: -1 shows as #FFFFFFFF.
      std::snprintf(buffer, sizeof buffer, "#%08X", static_cast<unsigned>(static_cast<uint32_t>(integer)));
      return buffer;
    }
    case Kind::Text:
      return "\"" + text + "\"";
    case Kind::Handle:
      return text.empty() ? "handle(" + std::to_string(integer) + ")" : text;
  }
  return {};
}

// ADD_FAILURE marks the test as failed but lets it run on, so callers must handle the null
// pointer; each returns a zero or an empty text instead.
static const CallArg* ArgOf(const RecordedCall& call, size_t i) {
  if (i < call.args.size()) return &call.args[i];
  ADD_FAILURE() << call.Line() << " has no argument " << i;
  return nullptr;
}

int64_t RecordedCall::Int(size_t i) const {
  const CallArg* a = ArgOf(*this, i);
  if (!a) return 0;
  // Colours and handles pass as integers. For a wrong kind the failure is noted and the integer
  // field is still returned, which is 0 for values made by Real or Text.
  if (a->kind == CallArg::Kind::Real || a->kind == CallArg::Kind::Text) {
    ADD_FAILURE() << "argument " << i << " of " << Line() << " is not an integer";
  }
  return a->integer;
}

float RecordedCall::Real(size_t i) const {
  const CallArg* a = ArgOf(*this, i);
  if (!a) return 0;
  if (a->kind != CallArg::Kind::Real) ADD_FAILURE() << "argument " << i << " of " << Line() << " is not real";
  return a->real;
}

const std::string& RecordedCall::Text(size_t i) const {
  // The result is a reference, so the empty text must outlive the call.
  static const std::string none;
  const CallArg* a = ArgOf(*this, i);
  if (!a) return none;
  // A handle counts as text through the file name loaded under it, which may be empty.
  if (a->kind != CallArg::Kind::Text && a->kind != CallArg::Kind::Handle) {
    ADD_FAILURE() << "argument " << i << " of " << Line() << " is not a text";
  }
  return a->text;
}

// The accessors call this to word their failures, so it formats through Show and must not use them
// itself.
std::string RecordedCall::Line() const {
  std::string line = op + "(";
  for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i].Show();
  return line + ")";
}

// Whichever separator comes last decides: "a\b/c.plx" gives "c.plx". A path without one is
// returned whole, and one that ends in a separator gives an empty name.
std::string FileNameOf(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Returns copies, which stay valid when more calls are recorded or the log is cleared. The name
// must match exactly.
std::vector<RecordedCall> CallRecorder::Calls(std::string_view op) const {
  std::vector<RecordedCall> found;
  for (const RecordedCall& c : calls_) {
    if (c.op == op) found.push_back(c);
  }
  return found;
}

std::vector<std::string> CallRecorder::Lines() const {
  std::vector<std::string> lines;
  for (const RecordedCall& c : calls_) lines.push_back(c.Line());
  return lines;
}

std::vector<std::string> CallRecorder::Lines(std::string_view op) const {
  std::vector<std::string> lines;
  for (const RecordedCall& c : Calls(op)) lines.push_back(c.Line());
  return lines;
}

bool CallRecorder::Record(std::string op, std::vector<CallArg> args, std::string file) {
  // Looked up before op is moved into the log, since a moved-from string can no longer be relied
  // on. A call scripted to fail is logged like any other.
  const bool ok = failingOps_.count(op) == 0;
  calls_.push_back({std::move(op), std::move(args), std::move(file)});
  return ok;
}

// Only the bare name is compared, so a scripted failure hits files of that name in every folder.
bool CallRecorder::FileFails(const std::string& path) const {
  return failingFiles_.count(FileNameOf(path)) != 0;
}

int16_t HandleTable::Add(const std::string& fileName) {
  // A handle past 16 bits would read as a failed load: the double says so instead.
  if (names_.size() > static_cast<size_t>(INT16_MAX)) throw std::length_error("the double's handles ran out");
  // The handle is the index of its name in names_. The last one given out is 32767; the next Add
  // throws.
  const auto handle = static_cast<int16_t>(names_.size());
  names_.push_back(fileName);
  live_.insert(handle);
  return handle;
}

// Given 5 handles, Rewind(3) forgets 3 and 4, and the next Add returns 3 again. A count at or past
// the current size changes nothing.
void HandleTable::Rewind(size_t count) {
  if (count >= names_.size()) return;
  names_.resize(count);
  // live_ is ordered, so everything from count upward goes in one range. The cast fits because
  // count is below a size of at most 32768.
  live_.erase(live_.lower_bound(static_cast<int16_t>(count)), live_.end());
}

// Freeing leaves names_ alone, so a freed handle still resolves and a late call on it is logged
// with its file. A failed load's -1 gives an empty name.
std::string HandleTable::Name(int16_t handle) const {
  return handle >= 0 && static_cast<size_t>(handle) < names_.size() ? names_[static_cast<size_t>(handle)]
                                                                    : std::string();
}

// A file loaded twice and not freed appears twice. The index is valid because Rewind drops live
// handles together with their names.
std::vector<std::string> HandleTable::Live() const {
  std::vector<std::string> names;
  for (int16_t h : live_) names.push_back(names_[static_cast<size_t>(h)]);
  return names;
}
