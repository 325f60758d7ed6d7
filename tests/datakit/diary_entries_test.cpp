// The diary entries of dialogue scenes: what the game would add, read from the scripts.
#include "datakit/diary_entries.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using Entries = std::vector<std::string>;

// Two scripts: the first as lines, with the traps a reader can fall into, the second as one text.
const json kArchive = json::parse(R"({"files": [
  {"name": "scene.dlg", "lines": [
    "; dadddiary in a comment before any section",
    "[1]",
    "dprint Not a diary text.",
    "dadddiary First entry.",
    "  DADDDIARY Second entry, said loudly.   ; a comment after it",
    "\tdadddiary Third, after a tab.",
    "[end]",
    "dadddiary Between sections.",
    "[2]",
    "dprint Nothing for the diary here.",
    "[end]",
    "[3]",
    "dadddiary Pick <the sword,the staff> up.",
    "[end]",
    "[4]",
    "dadddiary 12",
    "[end]"]},
  {"name": "other.dlg", "text": "[7]\r\ndadddiary From a text.\r\n[end]\r\n"}]})");

TEST(DiaryEntries, EachSceneAddsItsEntriesInOrderEachEndingInTheGamesTwoBlanks) {
  EXPECT_EQ(
      datakit::DiaryEntriesOf(kArchive, json::parse(R"([["other.dlg", 7], ["scene.dlg", 1]])")),
      (Entries{"From a text.  ", "First entry.  ", "Second entry, said loudly.  ", "Third, after a tab.  "}));
  EXPECT_EQ(datakit::DiaryEntriesOf(kArchive, json::array()), Entries{});
}

TEST(DiaryEntries, RefusesWhatTheGameWouldNotWriteAsTheManifestSays) {
  const char* refused[] = {
      R"([["missing.dlg", 1]])",  // no such script
      R"([["scene.dlg", 9]])",    // no such section
      R"([["scene.dlg", 2]])",    // a scene that adds nothing: a stale reference
      R"([["scene.dlg", 3]])",    // the leader decides between the two wordings
      R"([["scene.dlg", 4]])",    // the game shows string-table text 12 instead
  };
  for (const char* scenes : refused) {
    EXPECT_THROW(datakit::DiaryEntriesOf(kArchive, json::parse(scenes)), std::invalid_argument) << scenes;
  }
}

}  // namespace
