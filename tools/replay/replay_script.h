// The input script of a replay: window events due at given frames, the frames to capture and the
// frame after which the display ends.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

struct ScriptEvent {
  // Play, Move and Party act on the game directly, for what no input handler reaches yet.
  enum class Kind { KeyDown, KeyPress, KeyUp, MouseMove, MouseDown, MouseUp, Play, Move, Party, Ready };
  Kind kind = Kind::KeyDown;
  int16_t code = 0;   // key code, typed character, mouse button, the party's cell, a move or a member
  int16_t shift = 0;  // the party's facing for Play, the spell for Ready
  int16_t skill = 0;  // the Magic skill for Ready
  float x = 0, y = 0;
  std::string level;  // Play
};

struct ReplayScript {
  // Events delivered while the game waits for frame N (frames count from 1), in script order.
  std::map<int, std::vector<ScriptEvent>> events;
  std::set<int> captures;
  // The display ends after this frame; 0: the game runs until it ends by itself.
  int endAfter = 0;
};

// One command a line; "#" starts a comment. Lines:
//   N keydown CODE [SHIFT] | N keypress CODE | N keyup CODE
//   N mousemove X Y [BUTTON] | N mousedown BUTTON X Y | N mouseup BUTTON X Y
//   N play LEVEL CELL FACING (enter play on a level's cell) | N move ACTION (0 to 5, a party move)
//   N party (four ready-made members, the leader Arden with a long sword, Tobin with a mace, Mira
//            with a throwing knife and Hald with an axe, rolled as a new game rolls them)
//   N ready MEMBER SPELL MAGIC (the member readies SPELL with that Magic skill, full mana and free
//            hands, standing in for the magic book and the party panel)
//   N capture | end N
// Codes are Windows virtual-key codes or characters in decimal. Throws std::runtime_error naming
// the line of a mistake.
ReplayScript ParseReplayScript(std::istream& in);
