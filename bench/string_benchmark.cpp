// The cost of a traced deep copy, per character, next to the floor that the
// traced design can reach: writing the same trace bytes and nothing else.
// std::cout goes to a buffer that discards. (What a move costs,
// callgrind_figures.sh counts.)
#include <counted/string.hpp>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench_support.hpp"

namespace {

constexpr std::int64_t kLengths[] = {11, 4096, 65535};

counted::String sourceOf(std::int64_t n) {
  const std::string text(static_cast<std::size_t>(n), 'x');
  return counted::String(text.c_str());
}

// Reports the time per character, in seconds ("12n" reads 12 ns).
void perCharacter(benchmark::State& state) {
  state.counters["time/char"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void CopyAssign(benchmark::State& state) {
  const counted::String source = sourceOf(state.range(0));
  counted::String target;
  for (auto _ : state) {
    target = source;
    benchmark::DoNotOptimize(target.getText());
  }
  perCharacter(state);
}

void CopyConstruct(benchmark::State& state) {
  const counted::String source = sourceOf(state.range(0));
  for (auto _ : state) {
    const counted::String copy(source);
    benchmark::DoNotOptimize(copy.getText());
  }
  perCharacter(state);
}

// What an assignment must write, written and nothing else.
void TraceFloor(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    bench::writeAssignTrace(n);
  }
  perCharacter(state);
}

// Each case is run several times and summarised by its median, which a busy
// machine disturbs less than the mean.
void lengths(benchmark::internal::Benchmark* b) {
  for (const std::int64_t n : kLengths) {
    b->Arg(n);
  }
  b->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(CopyAssign)->Apply(lengths);
BENCHMARK(CopyConstruct)->Apply(lengths);
BENCHMARK(TraceFloor)->Apply(lengths);

// Prints the usual table, then each copy's median time as a ratio to the
// floor's, for each length whose three cases all ran.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        medians_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\nTime as a ratio to TraceFloor (1.000 = the trace alone)\n"
        << std::setw(8) << "n" << std::setw(10) << "assign" << std::setw(12) << "construct" << '\n'
        << std::fixed << std::setprecision(3);
    for (const std::int64_t n : kLengths) {
      const std::string suffix = "/" + std::to_string(n);
      const auto floor = medians_.find("TraceFloor" + suffix);
      const auto assign = medians_.find("CopyAssign" + suffix);
      const auto construct = medians_.find("CopyConstruct" + suffix);
      if (floor == medians_.end() || assign == medians_.end() || construct == medians_.end()) {
        continue;
      }
      out << std::setw(8) << n << std::setw(10) << assign->second / floor->second << std::setw(12)
          << construct->second / floor->second << '\n';
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  // The strings' trace goes to a buffer that discards; the report goes to
  // standard output through a stream of its own.
  bench::DiscardBuffer discard;
  std::streambuf* const standardOutput = std::cout.rdbuf(&discard);
  std::ostream console(standardOutput);
  RatioReporter reporter;
  reporter.SetOutputStream(&console);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::cout.rdbuf(standardOutput);
  benchmark::Shutdown();
  return 0;
}
