// A console reporter that keeps each benchmark's CPU time per iteration (the median when the run
// has repetitions) and prints, after the table, the ratios a benchmark program was written to show:
// the costs of two benchmarks of the same run, one against the other.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <ostream>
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

  // A ratio whose two benchmarks did not both run (a filter left one out) is not printed, nor the
  // heading when no ratio is left.
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto& times = medians_.empty() ? singles_ : medians_;
    std::ostream& out = GetOutputStream();
    bool headed = false;
    for (const BenchRatio& r : ratios_) {
      const auto measured = times.find(r.Measured);
      const auto anchor = times.find(r.Anchor);
      if (measured == times.end() || anchor == times.end()) continue;
      if (!headed) out << "\nratios (" << (medians_.empty() ? "single" : "median") << " CPU time):\n";
      headed = true;
      char ratio[32];
      std::snprintf(ratio, sizeof ratio, "%.2f", measured->second / anchor->second);
      out << "  " << r.What << ": " << ratio << "\n";
    }
  }

 private:
  std::vector<BenchRatio> ratios_;
  std::map<std::string, double> medians_, singles_;
};
