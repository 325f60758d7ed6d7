// Reading replay scripts.
#include "replay_script.h"

#include <sstream>
#include <stdexcept>

namespace {

// Turns script text into a ReplayScript, one line at a time. ParseReplayScript cuts off the
// comment, reads the leading frame number or "end", and passes event commands to ParseEvent. Line
// carries the remaining words together with the line number, so that errors can say where they
// are.
struct Line {
  int number;
  std::istringstream words;

  template <class T>
  T Next(const char* what) {
    T value{};
    // A missing word, a word of the wrong type and a number too large for T all fail here: as an
    // int16_t, 40000 is refused.
    if (!(words >> value))
      throw std::runtime_error("line " + std::to_string(number) + ": " + what + " expected");
    return value;
  }
  template <class T>
  T Optional(T fallback) {
    T value{};
    return (words >> value) ? value : fallback;
  }
  void End() {
    std::string rest;
    if (words >> rest)
      throw std::runtime_error("line " + std::to_string(number) + ": unexpected '" + rest + "'");
  }
};

ScriptEvent ParseEvent(const std::string& command, Line& line) {
  using K = ScriptEvent::Kind;
  ScriptEvent e;
  if (command == "keydown" || command == "keypress" || command == "keyup") {
    e.kind = command == "keydown" ? K::KeyDown : command == "keypress" ? K::KeyPress : K::KeyUp;
    e.code = line.Next<int16_t>("key code");
    // Only keydown takes a shift value; a second number after keyup is left over for End to
    // refuse.
    if (e.kind == K::KeyDown) e.shift = line.Optional<int16_t>(0);
  } else if (command == "mousemove") {
    e.kind = K::MouseMove;
    e.x = line.Next<float>("x");
    e.y = line.Next<float>("y");
    e.code = line.Optional<int16_t>(0);
  } else if (command == "mousedown" || command == "mouseup") {
    e.kind = command == "mousedown" ? K::MouseDown : K::MouseUp;
    // The button comes first and is required here, while mousemove takes it last and optionally.
    e.code = line.Next<int16_t>("button");
    e.x = line.Next<float>("x");
    e.y = line.Next<float>("y");
  } else if (command == "play") {
    e.kind = K::Play;
    e.level = line.Next<std::string>("level");
    e.code = line.Next<int16_t>("cell");
    e.shift = line.Next<int16_t>("facing");
  } else if (command == "move") {
    e.kind = K::Move;
    e.code = line.Next<int16_t>("move");
  } else if (command == "party") {
    e.kind = K::Party;
  } else if (command == "ready") {
    e.kind = K::Ready;
    e.code = line.Next<int16_t>("member");
    e.shift = line.Next<int16_t>("spell");
    e.skill = line.Next<int16_t>("magic");
    // ReadySpell uses the member as an index into the party without a check of its own, so a
    // member of 4 must be stopped here.
    if (e.code < 0 || e.code > 3 || e.shift < 0 || e.shift > 23)
      throw std::runtime_error("line " + std::to_string(line.number) +
                               ": a member 0-3 and a spell 0-23 expected");
  } else {
    throw std::runtime_error("line " + std::to_string(line.number) + ": unknown command '" + command + "'");
  }
  return e;
}

}  // namespace

ReplayScript ParseReplayScript(std::istream& in) {
  ReplayScript script;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // Without a "#", find gives npos and substr keeps the whole line.
    Line line{number, std::istringstream(text.substr(0, text.find('#')))};
    std::string first;
    // Blank and comment lines are skipped but still counted, so line numbers match the file.
    if (!(line.words >> first)) continue;
    if (first == "end") {
      script.endAfter = line.Next<int>("frame");
    } else {
      int frame = 0;
      if (!(std::istringstream(first) >> frame) || frame < 1)
        throw std::runtime_error("line " + std::to_string(number) + ": a frame number from 1 on expected");
      const std::string command = line.Next<std::string>("command");
      if (command == "capture") {
        script.captures.insert(frame);
      } else {
        script.events[frame].push_back(ParseEvent(command, line));
      }
    }
    // Runs after every command, so "3 capture 5" is an error rather than a capture with an ignored
    // word.
    line.End();
  }
  return script;
}
