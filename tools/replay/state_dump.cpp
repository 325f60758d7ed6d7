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
    out << "Member" << m << " Face " << p.Face << " Health " << p.Health << " MaxHealth " << p.MaxHealth
        << " Mana " << p.Mana << " Experience " << p.Experience << " Conditions";
    for (int i = 0; i < p.StatusEffectCount; ++i) out << " " << p.StatusEffects[i];
    out << "\n";
  }
  const RulesState& r = g.rules;
  out << "Monsters " << r.MonstersUpper + 1 << "\n";
  for (int16_t i = 0; i <= r.MonstersUpper; ++i) {
    const MonsterInstance& monster = r.Monsters[static_cast<size_t>(i)];
    out << "Monster" << i << " Type " << monster.Type << " Cell " << monster.Cell << " Health "
        << monster.Health << " MaxHealth " << monster.MaxHealth << "\n";
  }
}
