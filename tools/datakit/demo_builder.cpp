// The demo data folder, built from the manifests of demo/.
#include "datakit/demo_builder.h"
#include "core/whole_file_writer.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "core/binary_io.h"
#include "datakit/audio_writer.h"
#include "datakit/diary_entries.h"
#include "datakit/font_writer.h"
#include "datakit/item_database_writer.h"
#include "datakit/jov_writer.h"
#include "datakit/level_state_writer.h"
#include "datakit/level_writer.h"
#include "datakit/monster_database_writer.h"
#include "datakit/output_path.h"
#include "datakit/plx_writer.h"
#include "datakit/save_writer.h"
#include "datakit/script_archive_writer.h"
#include "datakit/shop_writer.h"
#include "datakit/spell_database_writer.h"
#include "datakit/string_table_writer.h"

namespace datakit {

using nlohmann::json;
namespace fs = std::filesystem;

static Pattern PatternNamed(const std::string& name) {
  if (name == "solid") return Pattern::Solid;
  if (name == "checker") return Pattern::Checker;
  if (name == "stripes") return Pattern::Stripes;
  if (name == "bricks") return Pattern::Bricks;
  throw std::invalid_argument("unknown pattern \"" + name + "\"");
}

static Rect RectAt(const json& j, size_t first) {
  return {j.at(first).get<int>(), j.at(first + 1).get<int>(), j.at(first + 2).get<int>(),
          j.at(first + 3).get<int>()};
}

// ["rect", x, y, width, height, colour], ["ellipse", cx, cy, rx, ry, colour],
// ["polygon", colour, x1, y1, x2, y2, ...] or ["gradient", x, y, width, height, top, bottom].
static Shape ShapeEntry(const json& s) {
  const std::string kind = s.at(0).get<std::string>();
  if (kind == "rect") return ColouredRect{RectAt(s, 1), ParseColour(s.at(5).get<std::string>())};
  if (kind == "ellipse") {
    const Rect r = RectAt(s, 1);
    return ColouredEllipse{r.x, r.y, r.width, r.height, ParseColour(s.at(5).get<std::string>())};
  }
  if (kind == "polygon") {
    ColouredPolygon p{{}, ParseColour(s.at(1).get<std::string>())};
    for (size_t i = 2; i < s.size(); ++i) p.corners.push_back(s.at(i).get<int>());
    return p;
  }
  if (kind == "gradient") {
    return Gradient{RectAt(s, 1), ParseColour(s.at(5).get<std::string>()),
                    ParseColour(s.at(6).get<std::string>())};
  }
  throw std::invalid_argument("unknown shape \"" + kind + "\"");
}

static PlaceholderSpec PictureEntry(const json& e, const json& list);

// A drawn picture that stamps copy from, with the key colour it is loaded with.
struct StampSource {
  std::shared_ptr<const Picture> picture;
  std::optional<uint32_t> key;
};

// The list's entry with the given path, drawn. It may have no stamps itself, so that stamps never
// go round in a circle.
static StampSource SourceNamed(const json& list, const std::string& path) {
  const auto entry =
      std::find_if(list.begin(), list.end(), [&](const json& e) { return e.value("path", "") == path; });
  if (entry == list.end()) throw std::invalid_argument("no picture \"" + path + "\" to stamp from");
  if (entry->contains("stamps"))
    throw std::invalid_argument("the stamps' source \"" + path + "\" has stamps of its own");
  const PlaceholderSpec spec = PictureEntry(*entry, list);
  return {std::make_shared<const Picture>(DrawPlaceholder(spec)), spec.key};
}

// [source path, x, y, width, height, to x, to y]: the rectangle at (x, y) of the list's picture of
// that path, laid at (to x, to y) over the shapes. The source's key-coloured pixels stay transparent.
static std::vector<StampStep> StampEntries(const json& e, const json& list) {
  std::map<std::string, StampSource> sources;
  std::vector<StampStep> stamps;
  for (const json& s : e.value("stamps", json::array())) {
    const std::string path = s.at(0).get<std::string>();
    if (!sources.count(path)) sources.emplace(path, SourceNamed(list, path));
    const StampSource& source = sources.at(path);
    stamps.push_back({source.picture, RectAt(s, 1), s.at(5).get<int>(), s.at(6).get<int>(), source.key});
  }
  return stamps;
}

static PlaceholderSpec PictureEntry(const json& e, const json& list) {
  PlaceholderSpec spec;
  spec.width = e.at("width").get<int>();
  spec.height = e.at("height").get<int>();
  spec.colour = ParseColour(e.at("colour").get<std::string>());
  spec.pattern = PatternNamed(e.value("pattern", "solid"));
  spec.second = ParseColour(e.value("second", "#000000"));
  spec.cell = e.value("cell", 8);
  if (spec.cell <= 0) throw std::invalid_argument("a pattern cell must be positive");
  if (e.contains("key")) spec.key = ParseColour(e.at("key").get<std::string>());
  spec.border = e.value("border", 1);
  for (const json& h : e.value("holes", json::array())) {
    spec.holes.push_back({h.at(0).get<int>(), h.at(1).get<int>(), h.at(2).get<int>(), h.at(3).get<int>()});
  }
  for (const json& c : e.value("cuts", json::array())) {
    spec.cuts.push_back({c.at(0).get<int>(), c.at(1).get<int>(), c.at(2).get<int>(), c.at(3).get<int>(),
                         c.at(4).get<int>(), c.at(5).get<int>()});
  }
  for (const json& f : e.value("fills", json::array())) {
    spec.fills.push_back({{f.at(0).get<int>(), f.at(1).get<int>(), f.at(2).get<int>(), f.at(3).get<int>()},
                          ParseColour(f.at(4).get<std::string>())});
  }
  for (const json& o : e.value("ellipses", json::array())) {
    spec.ellipses.push_back({o.at(0).get<int>(), o.at(1).get<int>(), o.at(2).get<int>(), o.at(3).get<int>(),
                             ParseColour(o.at(4).get<std::string>())});
  }
  for (const json& f : e.value("overlays", json::array())) {
    spec.overlays.push_back({{f.at(0).get<int>(), f.at(1).get<int>(), f.at(2).get<int>(), f.at(3).get<int>()},
                             ParseColour(f.at(4).get<std::string>())});
  }
  for (const json& s : e.value("shapes", json::array())) spec.shapes.push_back(ShapeEntry(s));
  spec.stamps = StampEntries(e, list);
  spec.label = e.value("label", "");
  // [x, y, width, height, text, colour (white when left out), "bold" (optional)]
  for (const json& t : e.value("texts", json::array())) {
    TextBox box;
    box.box = {t.at(0).get<int>(), t.at(1).get<int>(), t.at(2).get<int>(), t.at(3).get<int>()};
    box.text = t.at(4).get<std::string>();
    if (t.size() > 5) box.argb = ParseColour(t.at(5).get<std::string>());
    box.bold = t.size() > 6 && t.at(6).get<std::string>() == "bold";
    spec.texts.push_back(box);
  }
  spec.flipVertical = e.value("flip", "") == "vertical";
  return spec;
}

Picture DrawPictureEntry(const json& entry, const json& list) {
  return DrawPlaceholder(PictureEntry(entry, list));
}

// The folder of the readable sources, the one the data folder is written into, and the entries of
// the manifest being built, each with its source's keys laid in.
struct Setting {
  fs::path source, output;
  json entries;
};

using EntryWriter = std::function<void(const json&, const Setting&)>;

static void WritePicture(const json& e, const Setting& f) {
  SavePlx(DrawPictureEntry(e, f.entries), OutputFile(f.output, e.at("path").get<std::string>()));
}

static void WriteSound(const json& e, const Setting& f) {
  WriteWav(OutputFile(f.output, e.at("path").get<std::string>()),
           Tone(e.at("frequency").get<double>(), e.at("milliseconds").get<int>()));
}

static void WriteTrack(const json& e, const Setting& f) {
  const std::vector<double> notes = e.value("notes", kDefaultNotes);
  WriteMp3(
      OutputFile(f.output, e.at("path").get<std::string>()),
      Melody(notes, e.value("note_milliseconds", kDefaultNoteMilliseconds), e.at("seconds").get<double>()));
}

// A game file built by one of the format writers; a path ending in ".jov" is packed.
static EntryWriter GameFile(std::function<std::vector<uint8_t>(const json&)> build) {
  return [build](const json& e, const Setting& f) {
    const fs::path file = OutputFile(f.output, e.at("path").get<std::string>());
    const std::vector<uint8_t> bytes = build(e);
    if (file.extension() == ".jov") {
      WriteJov(file, bytes);
    } else if (!WriteWholeFile(file, bytes)) {
      throw std::runtime_error("cannot write " + file.string());
    }
  };
}

// The save folder holds the player's games: a rebuild writes a demo save only where no file is, so
// a game the player saved over a demo save's slot is never replaced.
static EntryWriter KeptFile(EntryWriter write) {
  return [write](const json& e, const Setting& f) {
    if (!fs::exists(OutputFile(f.output, e.at("path").get<std::string>()))) write(e, f);
  };
}

// An entry may keep its body in a file of its own beside the manifest ("source"); the entry's
// other keys are laid over what that file holds.
static json WithSource(const json& entry, const fs::path& source) {
  if (!entry.is_object() || !entry.contains("source")) return entry;
  const std::string relative = entry.at("source").get<std::string>();
  const fs::path file = source / relative;
  if (fs::path(relative).is_absolute() || relative.find("..") != std::string::npos) {
    throw std::invalid_argument("a source must lie inside the source folder: " + relative);
  }
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  json merged = json::parse(in);
  for (const auto& [key, value] : entry.items()) {
    if (key != "source") merged[key] = value;
  }
  return merged;
}

static json ManifestEntries(const fs::path& file) {
  std::ifstream in(file);
  const json entries = json::parse(in);
  if (!entries.is_array()) throw std::invalid_argument("the manifest is not a list");
  return entries;
}

// Every script that the script archives' manifest lists, as one archive's plain form.
static json ScriptsOfTheArchives(const fs::path& source) {
  json scripts = {{"files", json::array()}};
  const fs::path manifest = source / "script_archives.json";
  if (!fs::exists(manifest)) return scripts;
  for (const json& archive : ManifestEntries(manifest)) {
    for (const json& file : WithSource(archive, source).value("files", json::array()))
      scripts["files"].push_back(file);
  }
  return scripts;
}

// A saved game whose diary names the scenes played ("diary_scenes" [[script, section], ...]) gets
// the entries those scenes add in the scripts of the archive, so that the two never part.
static void WriteSave(const json& e, const Setting& f) {
  json save = e;
  if (e.contains("diary_scenes")) {
    if (e.contains("diary"))
      throw std::invalid_argument("a save gives either its diary or its diary's scenes");
    save["diary"] = DiaryEntriesOf(ScriptsOfTheArchives(f.source), e.at("diary_scenes"));
    save.erase("diary_scenes");
  }
  GameFile([](const json& s) { return BuildSaveFile(s); })(save, f);
}

struct Manifest {
  const char* name;
  EntryWriter writeEntry;
};

// Later formats join by adding their manifest here.
static const Manifest kManifests[] = {
    {"pictures.json", WritePicture},
    {"level_pictures.json", WritePicture},
    {"view_pictures.json", WritePicture},
    {"sounds.json", WriteSound},
    {"music.json", WriteTrack},
    {"item_databases.json", GameFile(BuildItemDatabase)},
    {"monster_databases.json", GameFile(BuildMonsterDatabase)},
    {"spell_databases.json", GameFile(BuildSpellDatabase)},
    {"levels.json", GameFile(BuildLevelFile)},
    {"level_states.json", GameFile(BuildLevelStateFile)},
    {"shops.json", GameFile(BuildShopFile)},
    {"shop_states.json", GameFile(BuildShopStateFile)},
    {"string_tables.json", GameFile(BuildStringTablePlain)},
    {"script_archives.json", GameFile(BuildScriptArchivePlain)},
    {"saves.json", KeptFile(WriteSave)},
};

static void BuildFromManifest(const Manifest& manifest, const fs::path& source, const fs::path& output) {
  const fs::path file = source / manifest.name;
  if (!fs::exists(file)) return;
  size_t index = 0;
  try {
    Setting setting{source, output, ManifestEntries(file)};
    json& entries = setting.entries;
    for (; index < entries.size(); ++index) entries[index] = WithSource(entries[index], source);
    for (index = 0; index < entries.size(); ++index) manifest.writeEntry(entries[index], setting);
  } catch (const std::exception& e) {
    throw std::runtime_error(file.string() + ", entry " + std::to_string(index) + ": " + e.what());
  }
}

// The settings file holds the player's choices, so a rebuild never replaces it.
static void KeepOrCreateSettings(const fs::path& data) {
  const fs::path ini = data / "velmorath.ini";
  if (fs::exists(ini)) return;
  if (!std::ofstream(ini)) throw std::runtime_error("cannot create " + ini.string());
}

void BuildDemo(const fs::path& source, const fs::path& output) {
  if (!fs::is_directory(source)) throw std::runtime_error(source.string() + " is not a folder");
  const fs::path data = output / "data";
  fs::create_directories(data / "font");
  WriteFontFiles(data / "font");
  KeepOrCreateSettings(data);
  for (const Manifest& m : kManifests) BuildFromManifest(m, source, output);
}

}  // namespace datakit
