// A console reporter that keeps each benchmark's CPU time per iteration (the median when the run
// has repetitions) and prints, after the table, the ratios a benchmark program was written to show:
// the costs of two benchmarks of the same run, one against the other.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct BenchRatio {
  const char* What;
  const char* Measured;
  const char* Anchor;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<BenchRatio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      if (run.aggregate_name.empty()) singles_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto& times = medians_.empty() ? singles_ : medians_;
    const auto at = [&](const char* name) {
      const auto found = times.find(name);
      return found == times.end() ? NAN : found->second;
    };
    std::printf("\nratios (%s CPU time):\n", medians_.empty() ? "single" : "median");
    for (const BenchRatio& r : ratios_) std::printf("  %s: %.2f\n", r.What, at(r.Measured) / at(r.Anchor));
  }

 private:
  std::vector<BenchRatio> ratios_;
  std::map<std::string, double> medians_, singles_;
};
