// Writing the end-state dump.
#include "state_dump.h"

#include <string>

#include "shell/world.h"

void WriteStateDump(std::ostream& out) {
  out << "GameMode " << g.shell.GameMode << "\n";
  out << "GameRunning " << g.shell.GameRunning << "\n";
  out << "Level " << g.data.CurrentMapName << "\n";
  out << "PartyPosX " << g.engine.PartyPosX << "\n";
  out << "PartyPosY " << g.engine.PartyPosY << "\n";
  out << "PartyCell " << g.engine.PartyCell << "\n";
  out << "PartyFacing " << g.engine.PartyFacing << "\n";
  out << "Notice " << g.screens.NoticeShown << " \"" << g.screens.NoticeText << "\"\n";
  out << "Paused " << g.shell.Paused << "\n";
  out << "ActiveMember " << g.rules.ActiveMember << "\n";
  out << "Volume " << g.shell.Volume << "\n";
  out << "MusVolume " << g.shell.MusVolume << "\n";
  // The track without the program folder, so dumps of different folders compare equal.
  const std::string& music = g.shell.CurrentMusic;
  out << "Music " << music.substr(music.find_last_of('\\') + 1) << "\n";
  for (size_t m = 0; m < g.rules.Party.size(); ++m) {
    const PartyMember& p = g.rules.Party[m];
    out << "Member" << m << " Face " << p.Face << " Health " << p.Health << " Mana " << p.Mana
        << " Experience " << p.Experience << " Conditions";
    for (int i = 0; i < p.StatusEffectCount; ++i) out << " " << p.StatusEffects[i];
    out << "\n";
  }
}
