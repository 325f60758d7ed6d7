// The ratios the benchmark programs print after their tables: only those whose two benchmarks both
// ran, from the medians when the run has repetitions.
#include "ratio_reporter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using BenchRun = benchmark::BenchmarkReporter::Run;

// One run of Name whose CPU time per iteration is Nanoseconds; Aggregate names an aggregate
// ("median") or is empty for a repetition's own run.
BenchRun RunOf(const std::string& name, double nanoseconds, const std::string& aggregate = "") {
  BenchRun run;
  run.run_name.function_name = name;
  run.iterations = 1;
  run.cpu_accumulated_time = nanoseconds * 1e-9;
  run.real_accumulated_time = run.cpu_accumulated_time;
  run.time_unit = benchmark::kNanosecond;
  run.aggregate_name = aggregate;
  if (!aggregate.empty()) run.run_type = BenchRun::RT_Aggregate;
  return run;
}

// What the reporter writes after the table, given the ratios and the runs it was handed.
std::string RatiosPrinted(const std::vector<BenchRatio>& ratios, const std::vector<BenchRun>& runs) {
  RatioReporter reporter(ratios);
  std::ostringstream table;
  reporter.SetOutputStream(&table);
  reporter.SetErrorStream(&table);
  reporter.ReportRuns(runs);
  const size_t end_of_table = table.str().size();
  reporter.Finalize();
  return table.str().substr(end_of_table);
}

const std::vector<BenchRatio> kRatios = {
    {"thousand / hundred", "Thousand", "Hundred"},
    {"save / load", "Save", "Load"},
};

}  // namespace

TEST(RatioReporter, PrintsOnlyTheRatiosWhoseTwoBenchmarksBothRan) {
  struct Case {
    const char* what;
    std::vector<BenchRun> runs;
    std::string printed;
  };
  const Case cases[] = {
      {"both pairs ran",
       {RunOf("Thousand", 300), RunOf("Hundred", 100), RunOf("Save", 1), RunOf("Load", 4)},
       "\nratios (single CPU time):\n  thousand / hundred: 3.00\n  save / load: 0.25\n"},
      {"the filter left out one benchmark of the first pair",
       {RunOf("Thousand", 300), RunOf("Save", 1), RunOf("Load", 4)},
       "\nratios (single CPU time):\n  save / load: 0.25\n"},
      {"the filter left out both benchmarks of the second pair",
       {RunOf("Thousand", 300), RunOf("Hundred", 100)},
       "\nratios (single CPU time):\n  thousand / hundred: 3.00\n"},
      {"no pair ran whole: not even the heading", {RunOf("Hundred", 100), RunOf("Load", 4)}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RatiosPrinted(kRatios, c.runs), c.printed) << c.what;
}

TEST(RatioReporter, TakesTheMediansOfARunWithRepetitions) {
  const std::string printed = RatiosPrinted(
      kRatios, {RunOf("Thousand", 900), RunOf("Thousand", 500, "mean"), RunOf("Thousand", 200, "median"),
                RunOf("Hundred", 50), RunOf("Hundred", 100, "median")});
  EXPECT_EQ(printed, "\nratios (median CPU time):\n  thousand / hundred: 2.00\n");
}
