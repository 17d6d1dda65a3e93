#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace zizu::bench {

// The console report, followed by a table that pairs each benchmark whose name holds "/ours" with
// the one whose name holds "/reference" in its place, and shows both times and their ratio. With
// repetitions the medians are paired; without, the single measurement of each.
class SpeedupReporter : public benchmark::ConsoleReporter {
 public:
  SpeedupReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Timing {
    double realMs = 0;
    double cpuMs = 0;
    bool median = false;
  };
  std::map<std::string, Timing> timings_;  // by name without the aggregate suffix
  std::vector<std::string> order_;         // names in the order first reported
};

}  // namespace zizu::bench
