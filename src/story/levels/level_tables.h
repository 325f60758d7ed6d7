// Every level's story tables: its plates, what pressing and releasing them does, the events of
// entering its cells and its answers to clicks on wall objects.
#pragma once

#include <string>
#include <vector>

#include "story/story_rows.h"

struct LevelTables {
  std::string name;  // lower case
  // The plates that the party leaving them re-checks, in the order they are tested.
  std::vector<int16_t> plateCells;
  StoryRows pressRows;
  StoryRows releaseRows;
  StoryRows entryRows;
  StoryRows clickRows;
};

// The tables of the level named (in any case); nullptr for a level the story does not react on.
const LevelTables* FindLevelTables(const std::string& levelName);
// The tables of the level in play.
const LevelTables* CurrentLevelTables();

LevelTables Mapa1Tables();
LevelTables Mapa2Tables();
LevelTables Mapa3Tables();
LevelTables Mapa4Tables();
LevelTables Mapa5Tables();
LevelTables Mapa6Tables();
LevelTables Mapa7Tables();
LevelTables Mapa8Tables();
LevelTables Mapa9Tables();
LevelTables Mapa10Tables();
LevelTables Mapa11Tables();
LevelTables Mapa12Tables();
LevelTables Mapa13Tables();
LevelTables Mapa14Tables();
LevelTables Mapa15Tables();
LevelTables Mapa16Tables();
LevelTables Mapa17Tables();
LevelTables Mapa18Tables();
LevelTables Mapa19Tables();
LevelTables Mapa20Tables();
LevelTables Mapa21Tables();
LevelTables Mapa22Tables();
LevelTables Mapa23Tables();
LevelTables Mapa24Tables();
LevelTables Mapa25Tables();
LevelTables Mapa26Tables();
LevelTables Mapa27Tables();
LevelTables Mapa28Tables();
LevelTables Mapa29Tables();
LevelTables Mapa30Tables();
LevelTables Mapa31Tables();
LevelTables Mapa32Tables();
LevelTables Mapa33Tables();
LevelTables Mapa34Tables();
LevelTables Mapa35Tables();
LevelTables Mapa36Tables();
