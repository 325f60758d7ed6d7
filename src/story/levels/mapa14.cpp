// The fourteenth level: its exits, dialogues and the passage that opens once the story allows it.
#include "story/levels/level_tables.h"
#include "world/level_kinds.h"
#include "world/story_state.h"

// Fills the level's entry and click rows, with flag 25 as the thread between two of them. Cell 731
// moves it from 0 to 1 while changing the walls at 816 and 736, and cell 776 then plays its
// dialogue and moves it to 2, so neither row matches again at that value.
LevelTables Mapa14Tables() {
  LevelTables t;
  t.name = "mapa14";
  t.entryRows = {
      {{729}, {}, {Exit("mapa13", 1182, 3)}},
      {{821}, {FlagIs(21, 0)}, {Dialogue("dialog52")}},
      {{823}, {FlagIs(21, 1)}, {Dialogue("dialog52")}},
      {{824}, {FlagIs(7, 0)}, {EnterScene("dialog32", 825, 1)}},
      {{696}, {}, {Exit("mapa15", 1218, 0)}},
      {{731},
       {EitherFlagIs(9, kMonstersRousedFlag, 1), FlagIs(25, 0)},
       {SetFlag(25, 1), HideObject(816, 0, 0), ShowObject(816, 0, 1), SideKind(816, 0, kSidePlain),
        HideObject(736, 1, 0), ShowObject(736, 1, 1), SideKind(736, 1, kSidePlain)},
       true},
      {{776}, {FlagIs(25, 1)}, {Dialogue("dialog37"), SetFlag(25, 2)}},
  };
  t.clickRows = {
      {{{736, 3, 0}}, {}, {Text(128, 2000)}},
      {{{811, 1, 0}}, {}, {Text(129, 2000)}},
  };
  return t;
}
