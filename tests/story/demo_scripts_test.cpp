// The demo's dialogue scripts and character files as the game reads them: every section a button
// or jump names exists, every picture, sound, track, text and level cell a command names is in the
// demo data, the intro can end, the character files offer their characters round and round, and the
// demo saves' diaries are what their scenes write.
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/byte_text.h"
#include "datafiles/script_line.h"
#include "datakit/diary_entries.h"
#include "datakit/json_fields.h"
#include "story/character_files.h"
#include "story/dialogues.h"
#include "story/section_runner.h"
#include "story/timed_events.h"
#include "story_fixture.h"
#include "world/game_modes.h"

namespace {

using nlohmann::json;

json DemoSource(const std::string& name) {
  std::ifstream in(std::string(VELMORATH_SOURCE_DIR) + "/demo/" + name);
  EXPECT_TRUE(in) << name;
  return json::parse(in);
}

// The base names of the files a manifest builds under folder (for example "data/sound/").
std::set<std::string> DemoFiles(const std::string& manifest, const std::string& folder) {
  std::set<std::string> names;
  for (const json& e : DemoSource(manifest)) {
    const std::string path = e.at("path").get<std::string>();
    if (path.rfind(folder, 0) == 0) names.insert(AsciiLower(path.substr(folder.size())));
  }
  return names;
}

struct DemoScript {
  std::string name;
  std::vector<std::string> lines;
};

std::vector<DemoScript> DemoScripts(const std::string& extension) {
  std::vector<DemoScript> scripts;
  const json source = DemoSource("scripts.json");
  for (const json& f : source.at("files")) {
    const std::string name = f.at("name").get<std::string>();
    if (name.size() > extension.size() && name.substr(name.size() - extension.size()) == extension) {
      scripts.push_back(
          {name.substr(0, name.size() - extension.size()), f.at("lines").get<std::vector<std::string>>()});
    }
  }
  return scripts;
}

// A command line split as the runner splits it: the lower-cased word and the blank-separated words.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  words[0] = AsciiLower(words[0]);
  return words;
}

// Whether the demo level's layout has floor at the cell (cells count 40 a row).
bool OpenDemoCell(const std::string& level, int cell) {
  for (const json& e : DemoSource("levels.json")) {
    if (e.at("path").get<std::string>() != "data/maps/" + level + ".qxe") continue;
    const json layout = DemoSource(e.at("source").get<std::string>()).at("layout");
    const size_t row = static_cast<size_t>(cell / 40);
    const size_t column = static_cast<size_t>(cell % 40);
    if (row >= layout.size()) return false;
    const std::string line = layout[row].get<std::string>();
    return column < line.size() && line[column] != ' ';
  }
  return false;
}

TEST(DemoScriptsTest, EverythingTheScriptsNameExists) {
  const std::set<std::string> pictures = DemoFiles("pictures.json", "data/obr/scenes/");
  const std::set<std::string> sounds = DemoFiles("sounds.json", "data/sound/");
  const std::set<std::string> tracks = DemoFiles("music.json", "data/music/");
  const json texts = DemoSource("strings.json").at("texts");
  std::set<std::string> dialogues;
  for (const DemoScript& s : DemoScripts(".dlg")) dialogues.insert(s.name);
  const std::map<int, std::string> eventDialogues = {{1, "dialog02"}, {2, "start3"},   {3, "dialog17"},
                                                     {4, "dialog15"}, {5, "dialog20"}, {6, "dialog56"},
                                                     {11, "dialog78"}};

  for (const DemoScript& script : DemoScripts(".dlg")) {
    SCOPED_TRACE(script.name);
    std::set<int> sections;
    std::vector<int> targets;
    for (std::string line : script.lines) {
      StripScriptLine(line);
      if (line.size() > 2 && line[0] == '[' && line != "[end]") sections.insert(std::stoi(line.substr(1)));
      if (line.empty() || line[0] == '[') continue;
      const std::vector<std::string> w = Words(line);
      if (w[0] == "dshowbutton" && !(w[1] == "1" && w[2] == "0")) targets.push_back(std::stoi(w[2]));
      if (w[0] == "djump" && std::stoi(w[1]) > 0) targets.push_back(std::stoi(w[1]));
      if (w[0] == "drnd") targets.insert(targets.end(), {std::stoi(w[1]), std::stoi(w[2])});
      if (w[0] == "dhaschar" || w[0] == "dhasitem" || w[0] == "dremmoney") targets.push_back(std::stoi(w[2]));
      if (w[0] == "disvarr") targets.push_back(std::stoi(w[3]));
      if (w[0] == "dshowimage") {
        EXPECT_TRUE(pictures.count(AsciiLower(w[1]))) << line;
      }
      if (w[0] == "dplaysound") {
        EXPECT_TRUE(sounds.count(AsciiLower(w[1]) + ".wav")) << line;
      }
      if (w[0] == "dplaymusic") {
        EXPECT_TRUE(tracks.count(AsciiLower(w[1]) + ".mp3")) << line;
      }
      if ((w[0] == "dprint" || w[0] == "dadddiary") && w.size() == 2 && std::isdigit(w[1][0])) {
        EXPECT_TRUE(texts.contains(w[1])) << line;
      }
      if (w[0] == "dchmap") {
        EXPECT_TRUE(OpenDemoCell(w[1], std::stoi(w[2]))) << line;
      }
      if (w[0] == "drunscript") {
        const auto opens = eventDialogues.find(std::stoi(w[1]));
        ASSERT_NE(opens, eventDialogues.end()) << line;
        EXPECT_TRUE(dialogues.count(opens->second)) << line;
      }
    }
    for (int target : targets) {
      if (target >= 0) {
        EXPECT_TRUE(sections.count(target)) << "no section " << target;
      }
    }
  }
}

// The first level's rat, dying, schedules timed event 1: a scene that schedules the same event would
// come back with the rat's death. Each event the scripts schedule is one scene's own.
TEST(DemoScriptsTest, EachScheduledEventBelongsToOneScene) {
  std::map<int, std::set<std::string>> schedulers;
  for (const DemoScript& script : DemoScripts(".dlg")) {
    for (std::string line : script.lines) {
      StripScriptLine(line);
      if (line.empty() || line[0] == '[') continue;
      const std::vector<std::string> w = Words(line);
      if (w[0] == "drunscript") schedulers[std::stoi(w[1])].insert(script.name);
    }
  }
  EXPECT_EQ(schedulers.count(1), 0U) << "event 1 is the rat's death on the first level";
  for (const auto& [event, scenes] : schedulers) EXPECT_EQ(scenes.size(), 1U) << "event " << event;
}

// What an item number stands for once it is placed: a random group is any of its members, and a
// variant number of the window that applies is one of its four variants.
std::set<int> PlacedForms(const json& items, int item, int firstVariant) {
  std::set<int> forms;
  const json& type = items.at(static_cast<size_t>(item));
  if (type.value("class", 0) == 33) {
    for (const json& member : type.at("params")) {
      if (member.get<int>() >= 0) forms.insert(member.get<int>());
    }
  } else if (item >= firstVariant && item < firstVariant + 6 && type.value("class", 0) == 21) {
    for (int r = 0; r < 4; ++r) forms.insert(item * 4 - 102 + r);
  } else {
    forms.insert(item);
  }
  return forms;
}

// Every item the demo can give is a real item: no stand-in that names variants (class 21) reaches a
// player, whether it lies on a floor or in an alcove, a monster carries it, a scene or a character
// file hands it over or the pedlar sells it; and every readable item opens a scene that exists.
TEST(DemoScriptsTest, EveryItemTheDemoGivesIsReal) {
  const json items = DemoSource("items.json").at("items");
  std::map<int, std::string> given;  // item -> where it is given
  auto give = [&](int item, int firstVariant, const std::string& where) {
    for (int form : PlacedForms(items, item, firstVariant)) given.emplace(form, where);
  };
  for (const json& e : DemoSource("levels.json")) {
    const json level = DemoSource(e.at("source").get<std::string>());
    const std::string name = level.at("name").get<std::string>();
    for (const json& cell : level.value("cells", json::array())) {
      for (const json& floor : cell.value("floor_items", json::array())) give(floor[0].get<int>(), 26, name);
      const json sides = cell.value("sides", json::object());
      for (const auto& [side, details] : sides.items()) {
        for (const json& item : details.value("alcove_items", json::array())) give(item.get<int>(), 26, name);
      }
    }
    for (const json& monster : level.value("monsters", json::array())) {
      for (const json& item : monster.value("items", json::array()))
        give(item.get<int>(), 32, name + " monster");
    }
  }
  const json monsters = DemoSource("monsters.json");
  for (const json& type : monsters.at("types")) {
    for (const json& item : type.at("carried_items"))
      give(item.get<int>(), 32, type.at("name").get<std::string>());
  }
  for (const json& shop : DemoSource("shops.json")) {
    for (const json& stock : shop.at("stock")) give(stock[0].get<int>(), 26, "shop");
  }
  for (const std::string& extension : {std::string(".dlg"), std::string(".chr")}) {
    for (const DemoScript& script : DemoScripts(extension)) {
      for (const std::string& line : script.lines) {
        if (line.rfind("dadditem ", 0) == 0) give(std::stoi(line.substr(9)), 32, script.name);
        if (line.rfind("itm", 0) == 0) give(std::stoi(line.substr(line.find('=') + 1)), 32, script.name);
      }
    }
  }
  // What the level events themselves give: the first level's map and bread, the kings' silver map.
  for (int item : {226, 184, 119}) give(item, 32, "level event");

  std::set<std::string> dialogues;
  for (const DemoScript& s : DemoScripts(".dlg")) dialogues.insert(s.name);
  for (const auto& [item, where] : given) {
    SCOPED_TRACE(std::to_string(item) + " from " + where);
    ASSERT_LT(static_cast<size_t>(item), items.size());
    const json& type = items.at(static_cast<size_t>(item));
    EXPECT_NE(type.value("class", 0), 21) << type.at("name");
    const int kind = type.value("class", 0);
    if (kind == 20 || kind == 22) {
      EXPECT_TRUE(dialogues.count("dialog" + std::to_string(type.at("params")[0].get<int>())))
          << type.at("name");
    }
  }
}

class DemoDialoguesTest : public StoryTest {
 public:
  DemoDialoguesTest() {
    for (const DemoScript& s : DemoScripts(".dlg")) Script(s.name, s.lines);
    for (const DemoScript& s : DemoScripts(".chr")) {
      folder.WriteText("data\\fablemill\\" + s.name + ".chr", [&] {
        std::string text;
        for (const std::string& line : s.lines) text += line + "\r\n";
        return text;
      }());
    }
  }
};

TEST_F(DemoDialoguesTest, TheIntroEndsWithItsLastAnswer) {
  g.shell.GameMode = kModeIntroDialogue;
  StartDialogue("introdata", -1);
  bool closedByAnswer = false;
  for (int page = 0; page < 10 && DialogueRuns(); ++page) {
    EXPECT_NE(g.story.DialogueText, "");
    const int16_t answer = g.story.DialogueButtonOrder[1] > 0 ? 1 : 0;
    ASSERT_GT(g.story.DialogueButtonOrder[answer], 0);
    closedByAnswer = answer == 1 && g.story.DialogueButtonTarget[1] == 0;
    ChooseDialogueAnswer(answer);
  }
  EXPECT_TRUE(closedByAnswer);
  EXPECT_EQ(g.shell.GameMode, kModeSecondLogo);
}

TEST_F(DemoDialoguesTest, TheOpeningOffersTheLeaderAndThenTheCompanions) {
  g.shell.GameMode = kModeCreationBackground;
  g.rules.ActiveMember = 0;
  fake.random.Push({0.5f, 0.5f, 0.5f});
  StartDialogue("start1", -1);
  EXPECT_FALSE(DialogueRuns());
  EXPECT_EQ(g.shell.GameMode, kModeCreateLeader);
  EXPECT_EQ(Member(0).Name, "Arden");
  CloseCharacterScript();
  g.shell.GameMode = kModeCreationBackground;
  StartDialogue("start2", -1);
  EXPECT_TRUE(DialogueRuns());
  EXPECT_NE(g.story.DialogueText, "");
  ChooseDialogueAnswer(0);
  EXPECT_EQ(g.shell.GameMode, kModeCreateCompanions);
  EXPECT_EQ(g.rules.ActiveMember, 1);
  EXPECT_EQ(Member(1).Name, "Tobin");
  // The companions come round again after the last one.
  std::vector<std::string> names;
  for (int n = 0; n < 5; ++n) {
    ResetPartyMember(1);
    LoadCharacterFile();
    names.push_back(Member(1).Name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Mira", "Hald", "Yveta", "Tobin", "Mira"}));
}

// The first level's scene: the purse gives money, bread and experience, and Mira (face 3), called
// and returned from, finds a knife; listening takes a random turn and a later dialogue is due;
// backing away ends the scene with the fade back to the stairs.
TEST_F(DemoDialoguesTest, TheFirstScenePaysListensAndSendsThePartyBack) {
  g.shell.SoundOn = -1;
  MakeMember(2, 3);
  StartDialogue("dialog01", 0);
  ASSERT_TRUE(DialogueRuns());
  EXPECT_NE(g.data.SceneImage, -1);
  ChooseDialogueAnswer(2);
  EXPECT_EQ(g.rules.PartyGold, 25);
  EXPECT_EQ(g.rules.HandItem, 172);
  EXPECT_EQ(Member(0).Backpack[0], 57);
  EXPECT_GT(Member(0).Experience, 0);
  EXPECT_EQ(g.rules.StoryFlags[60], 1);
  EXPECT_EQ(g.story.DialogueCallDepth, 0);
  fake.random.Push(0.2f);
  ChooseDialogueAnswer(0);
  EXPECT_EQ(g.story.DialogueText.rfind("Claws", 0), 0u) << g.story.DialogueText;
  ASSERT_EQ(g.engine.TimedEventsUpper, 0);
  EXPECT_EQ(g.engine.TimedEvents[0].EventId, 5);
  // The fade back ignores clicks while it runs, so the scene ends with it rather than wait for one.
  ChooseDialogueAnswer(5);
  EXPECT_FALSE(DialogueRuns());
  EXPECT_EQ(g.story.SceneSound, -1);
  EXPECT_EQ(g.covers.TransitionActive, -1);
  EXPECT_EQ(g.covers.TransitionTargetCell, 1058);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
}

// The way through the demo game: the bone passage's scene teaches the spells and gives the storm
// scroll only once; Farewell leaves the party on the first level, and only the stair's own answer,
// after words that say there is no way back, leads to the proving vault.
TEST_F(DemoDialoguesTest, TheBonePassageGivesThePackOnceAndLeadsToTheVault) {
  StartDialogue("dialog04", 0);
  ASSERT_TRUE(DialogueRuns());
  ChooseDialogueAnswer(2);
  EXPECT_EQ(g.data.Spells[18].Known, -1);
  EXPECT_EQ(g.data.Spells[18].Level, 1);
  EXPECT_EQ(g.rules.HandItem, 213);
  EXPECT_EQ(g.story.DiaryLinesUpper, 0);
  ChooseDialogueAnswer(1);
  EXPECT_FALSE(DialogueRuns());
  EXPECT_NE(g.covers.TransitionActive, -1);

  // A second visit offers the stair but not the pack, so the spells are not raised again.
  StartDialogue("dialog04", 0);
  EXPECT_EQ(g.story.DialogueButtonOrder[2], 0);
  ChooseDialogueAnswer(0);
  EXPECT_NE(g.story.DialogueText.find("will not climb back"), std::string::npos) << g.story.DialogueText;
  ChooseDialogueAnswer(0);
  EXPECT_FALSE(DialogueRuns());
  EXPECT_EQ(g.data.Spells[18].Level, 1);
  EXPECT_EQ(g.covers.TransitionActive, -1);
  EXPECT_EQ(g.covers.TransitionText, "mapa2");
  EXPECT_EQ(g.covers.TransitionTargetCell, 1099);
}

// The game ends only after the last level: the vault's shaft, the lift of the flooded halls and the
// silver map's Farewell schedule nothing; the map's Accept schedules the ending, which rolls the
// credits.
TEST_F(DemoDialoguesTest, OnlyTheSilverMapLeadsToTheEnding) {
  struct Way {
    const char* scene;
    int16_t answer;
    const char* level;  // the level the answer leads to, "" for none
    int16_t cell;
  };
  const Way ways[] = {
      {"dialog13", 0, "mapa4", 901},
      {"dialog13", 1, "", 0},
      {"dialog17", 0, "mapa21", 1378},
      {"dialog79", 1, "", 0},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(std::string(way.scene) + " answer " + std::to_string(way.answer));
    g.covers.TransitionActive = 0;
    g.covers.TransitionText = "";
    g.shell.GameMode = kModeDialogue;
    StartDialogue(way.scene, 0);
    ASSERT_TRUE(DialogueRuns());
    ChooseDialogueAnswer(way.answer);
    EXPECT_FALSE(DialogueRuns());
    EXPECT_EQ(g.engine.TimedEventsUpper, -1);
    EXPECT_EQ(g.covers.TransitionText, way.level);
    if (way.cell != 0) {
      EXPECT_EQ(g.covers.TransitionTargetCell, way.cell);
    }
  }

  g.shell.GameMode = kModeDialogue;
  StartDialogue("dialog79", 0);
  ChooseDialogueAnswer(2);
  EXPECT_FALSE(DialogueRuns());
  ASSERT_EQ(g.engine.TimedEventsUpper, 0);
  EXPECT_EQ(g.engine.TimedEvents[0].EventId, 11);

  g.shell.GameMode = kModeDialogue;
  StartDialogue("dialog78", 0);
  ASSERT_TRUE(DialogueRuns());
  ChooseDialogueAnswer(1);
  EXPECT_EQ(g.shell.GameMode, kModeCredits);
  EXPECT_EQ(g.shell.GameRunning, 0);
}

// The ending tells of the party back at the inn: it is drawn over a picture that no other scene shows,
// not over the cellar of the opening scene.
TEST(DemoScriptsTest, TheEndingHasAPictureOfItsOwn) {
  std::map<std::string, std::set<std::string>> shownBy;
  for (const DemoScript& script : DemoScripts(".dlg")) {
    for (std::string line : script.lines) {
      StripScriptLine(line);
      if (line.empty() || line[0] == '[') continue;
      const std::vector<std::string> w = Words(line);
      if (w[0] == "dshowimage") shownBy[AsciiLower(w[1])].insert(script.name);
    }
  }
  int endingPictures = 0;
  for (const auto& [picture, scripts] : shownBy) {
    if (!scripts.count("dialog78")) continue;
    ++endingPictures;
    EXPECT_EQ(scripts.size(), 1u) << picture << " is shown by another scene too";
  }
  EXPECT_EQ(endingPictures, 1);
}

// The anvil held to the hook is the lift's counterweight: the lift's scene takes it from the hand.
TEST_F(DemoDialoguesTest, TheLiftTakesTheAnvil) {
  g.rules.HandItem = 78;
  g.rules.HandHoldsItem = -1;
  StartDialogue("dialog17", 0);
  ASSERT_TRUE(DialogueRuns());
  EXPECT_EQ(g.rules.HandHoldsItem, 0);
}

// A demo save names the scenes played before it ([script, section]); the datakit writes its diary
// from them. The game running those sections must write the same entries, blanks and all.
TEST_F(DemoDialoguesTest, EachDemoSavesDiaryIsWhatItsScenesWriteInTheGame) {
  const json archive = DemoSource("scripts.json");
  for (const json& save : DemoSource("saves.json")) {
    SCOPED_TRACE(save.at("title").get<std::string>());
    ResetStoryState();
    std::vector<std::string> written;
    for (const json& scene : save.at("diary_scenes")) {
      const std::string script = scene.at(0).get<std::string>();
      const auto section = scene.at(1).get<int16_t>();
      const size_t before = section == 1 ? g.story.DiaryLines.size() : 0;
      StartDialogue(script.substr(0, script.size() - std::string(".dlg").size()), 0);
      const size_t from = section == 1 ? before : g.story.DiaryLines.size();
      if (section != 1) RunDialogSection(section);
      written.insert(written.end(), g.story.DiaryLines.begin() + static_cast<std::ptrdiff_t>(from),
                     g.story.DiaryLines.end());
      if (DialogueRuns()) EndDialogue();
    }
    std::vector<std::string> saved;
    for (const std::string& entry : datakit::DiaryEntriesOf(archive, save.at("diary_scenes"))) {
      saved.push_back(datakit::GameText(entry));
    }
    EXPECT_EQ(saved, written);
    EXPECT_FALSE(written.empty());
  }
}

}  // namespace
