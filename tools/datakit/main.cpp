// datakit: writes the game's files from readable sources, for test fixtures and the demo data.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/file_size_caps.h"
#include "datakit/audio_writer.h"
#include "datakit/demo_builder.h"
#include "datakit/font_writer.h"
#include "datakit/jov_writer.h"
#include "datakit/plx_writer.h"

namespace {

using Args = std::vector<std::string>;
namespace fs = std::filesystem;

// Runs one command per call, chosen by name from the kCommands table. main matches the first
// argument, checks the number of the remaining ones against the entry's limits, and only then
// calls its function, which can therefore index its arguments directly. Failures travel as
// exceptions to main, which prints them. The exit code is 0 on success, 1 when a command throws
// and 2 after the usage text.
struct Command {
  const char* name;
  const char* usage;
  size_t minArgs, maxArgs;
  std::function<void(const Args&)> run;
};

// std::stod stops at the first character it cannot use, so "12abc" would pass as 12. Comparing the
// used length with the whole text refuses it; text with no number at all makes std::stod itself
// throw.
double Number(const std::string& text) {
  size_t used = 0;
  const double value = std::stod(text, &used);
  if (used != text.size()) throw std::invalid_argument("\"" + text + "\" is not a number");
  return value;
}

// The same check as in Number: "3.5" is read as 3 with one character used, and so it is refused.
int Whole(const std::string& text) {
  size_t used = 0;
  const int value = std::stoi(text, &used);
  if (used != text.size()) throw std::invalid_argument("\"" + text + "\" is not a whole number");
  return value;
}

void Demo(const Args& a) { datakit::BuildDemo(a[0], a[1]); }

void Font(const Args& a) {
  const fs::path folder = fs::path(a[0]) / "data" / "font";
  fs::create_directories(folder);
  datakit::WriteFontFiles(folder);
}

void Picture(const Args& a) {
  datakit::PlaceholderSpec spec;
  spec.width = Whole(a[1]);
  spec.height = Whole(a[2]);
  spec.colour = datakit::ParseColour(a[3]);
  // The label is the one optional argument, which is why the table allows 4 or 5 for this command.
  if (a.size() > 4) spec.label = a[4];
  datakit::SavePlx(datakit::DrawPlaceholder(spec), a[0]);
}

void Pack(const Args& a) {
  const auto plain = ReadWholeFile(a[0], kPackedFileCap);
  if (!plain) throw std::runtime_error("cannot read " + a[0]);
  datakit::WriteJov(a[1], *plain);
}

void ToneCommand(const Args& a) { datakit::WriteWav(a[0], datakit::Tone(Number(a[1]), Whole(a[2]))); }

void Track(const Args& a) {
  datakit::WriteMp3(a[0],
                    datakit::Melody(datakit::kDefaultNotes, datakit::kDefaultNoteMilliseconds, Number(a[1])));
}

// The two numbers are the least and the most arguments allowed. The functions rely on them when
// they index a[...], so a function that reads a further argument needs its limits changed here as
// well.
const Command kCommands[] = {
    {"demo", "<demo-source-folder> <output-folder>   the demo data in <output-folder>/data", 2, 2, Demo},
    {"font", "<output-folder>   the bitmap font in <output-folder>/data/font", 1, 1, Font},
    {"picture", "<file.plx> <width> <height> <#RRGGBB> [<label>]   a placeholder picture", 4, 5, Picture},
    {"pack", "<plain-file> <file.jov>   a packed file", 2, 2, Pack},
    {"tone", "<file.wav> <frequency-Hz> <milliseconds>   a mono 16-bit tone", 3, 3, ToneCommand},
    {"track", "<file.mp3> <seconds>   a short melody", 2, 2, Track},
};

int Usage() {
  std::fprintf(stderr, "usage:\n");
  for (const Command& c : kCommands) std::fprintf(stderr, "  datakit %s %s\n", c.name, c.usage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string name = argv[1];
  // The program and command names are skipped. With argc at 2 the range is empty, which is valid.
  const Args args(argv + 2, argv + argc);
  for (const Command& c : kCommands) {
    if (name != c.name) continue;
    if (args.size() < c.minArgs || args.size() > c.maxArgs) return Usage();
    try {
      c.run(args);
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "datakit %s: %s\n", c.name, e.what());
      return 1;
    }
  }
  return Usage();
}
