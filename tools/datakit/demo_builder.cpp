// The demo data folder, built from the manifests of demo/.
#include "datakit/demo_builder.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "datakit/audio_writer.h"
#include "datakit/font_writer.h"
#include "datakit/output_path.h"
#include "datakit/plx_writer.h"

namespace datakit {

using nlohmann::json;
namespace fs = std::filesystem;

static Pattern PatternNamed(const std::string& name) {
  if (name == "solid") return Pattern::Solid;
  if (name == "checker") return Pattern::Checker;
  if (name == "stripes") return Pattern::Stripes;
  throw std::invalid_argument("unknown pattern \"" + name + "\"");
}

static PlaceholderSpec PictureEntry(const json& e) {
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
  spec.label = e.value("label", "");
  return spec;
}

static void WritePicture(const json& e, const fs::path& output) {
  SavePlx(DrawPlaceholder(PictureEntry(e)), OutputFile(output, e.at("path").get<std::string>()));
}

static void WriteSound(const json& e, const fs::path& output) {
  WriteWav(OutputFile(output, e.at("path").get<std::string>()),
           Tone(e.at("frequency").get<double>(), e.at("milliseconds").get<int>()));
}

static void WriteTrack(const json& e, const fs::path& output) {
  const std::vector<double> notes = e.value("notes", kDefaultNotes);
  WriteMp3(
      OutputFile(output, e.at("path").get<std::string>()),
      Melody(notes, e.value("note_milliseconds", kDefaultNoteMilliseconds), e.at("seconds").get<double>()));
}

struct Manifest {
  const char* name;
  std::function<void(const json&, const fs::path&)> writeEntry;
};

// Later formats join by adding their manifest here.
static const Manifest kManifests[] = {
    {"pictures.json", WritePicture},
    {"sounds.json", WriteSound},
    {"music.json", WriteTrack},
};

static void BuildFromManifest(const Manifest& manifest, const fs::path& source, const fs::path& output) {
  const fs::path file = source / manifest.name;
  if (!fs::exists(file)) return;
  size_t index = 0;
  try {
    std::ifstream in(file);
    const json entries = json::parse(in);
    if (!entries.is_array()) throw std::invalid_argument("the manifest is not a list");
    for (; index < entries.size(); ++index) manifest.writeEntry(entries[index], output);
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
