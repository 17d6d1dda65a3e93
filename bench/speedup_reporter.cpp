/*
 * Gathers one timing per benchmark name while the console report prints as usual, and writes the
 * comparison in Finalize, when both halves of a pair are known. ReportRuns takes runs in batches,
 * so timings_ and order_ build up across calls: the first serves lookups by name, the second keeps
 * the table in the order of reporting.
 */
#include "speedup_reporter.h"

#include <cstdio>
#include <ostream>

namespace zizu::bench {

namespace {

constexpr char kOurs[] = "/ours";
constexpr char kReference[] = "/reference";

// Brings times to one unit, so that a pair reported in different units still gives a true ratio.
double Milliseconds(double value, benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond:
      return value / 1e6;
    case benchmark::kMicrosecond:
      return value / 1e3;
    case benchmark::kMillisecond:
      return value;
    case benchmark::kSecond:
      return value * 1e3;
  }
  return value;
}

// `name` with its first "/ours" replaced by `by`; the empty text when it holds none.
std::string Replaced(const std::string& name, const std::string& by) {
  const std::size_t at = name.find(kOurs);
  if (at == std::string::npos) return {};
  // The length comes from std::string, as sizeof kOurs would also count the closing null.
  return name.substr(0, at) + by + name.substr(at + std::string(kOurs).size());
}

std::string Format(const char* pattern, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

}  // namespace

void SpeedupReporter::ReportRuns(const std::vector<Run>& runs) {
  benchmark::ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !median) continue;
    const std::string name = run.run_name.str();
    auto [it, inserted] = timings_.try_emplace(name);
    if (inserted) order_.push_back(name);
    // Once a median is stored, single runs no longer replace it; before that the latest run wins.
    if (it->second.median && !median) continue;
    it->second = {Milliseconds(run.GetAdjustedRealTime(), run.time_unit),
                  Milliseconds(run.GetAdjustedCPUTime(), run.time_unit), median};
  }
}

void SpeedupReporter::Finalize() {
  benchmark::ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  bool header = false;
  for (const std::string& name : order_) {
    const auto reference = timings_.find(Replaced(name, kReference));
    // A name without "/ours" gives the empty text, finds no partner and gets no line.
    if (reference == timings_.end()) continue;
    const Timing& ours = timings_.at(name);
    const Timing& theirs = reference->second;
    if (!header) {
      out << "\nSpeed-up of the core over the reference ("
          << (ours.median ? "medians" : "single runs") << "; ms, real time and CPU time):\n";
      header = true;
    }
    // The speed-up is the reference time over ours: 12 ms against 0.5 ms prints 24x, and above 1
    // the core is faster.
    out << "  " << Replaced(name, "") << ": ours " << Format("%.3f", ours.realMs) << " real / "
        << Format("%.3f", ours.cpuMs) << " cpu, reference " << Format("%.1f", theirs.realMs)
        << " real / " << Format("%.1f", theirs.cpuMs) << " cpu, speedup "
        << Format("%.0f", theirs.realMs / ours.realMs) << "x real / "
        << Format("%.0f", theirs.cpuMs / ours.cpuMs) << "x cpu\n";
  }
}

}  // namespace zizu::bench
