// Fuzz target: the level state reader on any bytes, over the level of state_level.h; then the game
// itself with the bytes as the state of the demo's vault. The party of a demo save goes down into
// the vault, which reads the state and lays it into the level, and plays a few frames; each member
// spends its skill points and takes off and puts on again what it wears, the party learns every
// spell once more, and the game is saved and loaded again; then the party leaves the vault, which
// writes its state, and comes back, which reads what the game wrote. A state the reader takes must be
// one the game can run with: a value laid into the vault that crashes or overflows, an end of the
// program after the state was taken, a save that fails and a refusal of the game's own save or of
// its own level state are all findings.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/file_size_caps.h"
#include "core/program_end.h"
#include "datafiles/level_state_file.h"
#include "demo_game.h"
#include "fuzz_input.h"
#include "state_level.h"
#include "vault_visit.h"
#include "world/world.h"

namespace {

const VaultVisit& Visit() {
  static const VaultVisit* visit = new VaultVisit(Demo());  // lives as long as the process
  return *visit;
}

// Whether the vault's entry takes the bytes; one it does not is refused there with the damaged-file
// message, which the reader's own part above has covered.
bool TakenByTheVault(const std::vector<uint8_t>& bytes, const VaultVisit& visit) {
  if (bytes.size() > kLevelFileCap) return false;
  BinaryReader in(bytes);
  try {
    const DataState& tables = visit.beforeEntry.world.data;
    ParseLevelStateFile(in, kIntoTheVault.Level, visit.vaultCells,
                        {tables.Items.size(), tables.MonsterTypes.size()});
  } catch (const ReadError&) {
    return false;
  } catch (const OverflowError&) {
    return false;
  }
  return true;
}

void VisitTheVault(const uint8_t* data, size_t size) {
  DemoGame& demo = Demo();
  const VaultVisit& visit = Visit();
  const std::vector<uint8_t> bytes(data, data + size);
  if (!TakenByTheVault(bytes, visit)) return;
  visit.StartAgain(demo, bytes);
  const char* step = "on entering the vault with the state";
  try {
    TakeWay(demo, kIntoTheVault);
    PlayFrames(demo, kFramesInTheVault);
    step = "while the party acted, saved and loaded in the vault";
    ActOnTheParty();
    SaveAndLoadAgain(demo, "In the vault");
    step = "on leaving the vault, which writes its state";
    TakeWay(demo, kOnFromTheVault);
    step = "on entering the vault again, which reads the state the game wrote";
    TakeWay(demo, kIntoTheVault);
  } catch (const ProgramEnd&) {
    std::fprintf(stderr, "the game ended %s\n", step);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The reader alone, against a level with every count of wall objects on its sides.
  ParseOrReport(data, size, [](BinaryReader& in) {
    ParseLevelStateFile(in, "mapa1", StateLevel(), {300, 6});
  });
  VisitTheVault(data, size);
  return 0;
}
