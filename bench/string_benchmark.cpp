// The cost of a traced deep copy, per character, next to the floor that the
// traced design can reach (writing the same trace bytes and nothing else) and
// next to std::string's assignment. std::cout goes to a buffer that discards.
#include <counted/string.hpp>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.hpp"

namespace {

std::string textOf(std::int64_t n) {
  std::string text(static_cast<std::size_t>(n), 'x');
  return text;
}

// Reports the time per character, in seconds ("12n" reads 12 ns).
void perCharacter(benchmark::State& state) {
  state.counters["time/char"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void CopyAssign(benchmark::State& state) {
  const std::string text = textOf(state.range(0));
  const counted::String source(text.c_str());
  counted::String target;
  for (auto _ : state) {
    target = source;
    benchmark::DoNotOptimize(target.getText());
  }
  perCharacter(state);
}

void CopyConstruct(benchmark::State& state) {
  const std::string text = textOf(state.range(0));
  const counted::String source(text.c_str());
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

// A new std::string each time, as counted::String allocates each time.
void StdStringAssign(benchmark::State& state) {
  const std::string source = textOf(state.range(0));
  for (auto _ : state) {
    std::string target;
    target = source;
    benchmark::DoNotOptimize(target.data());
  }
  perCharacter(state);
}

// Each case is run several times and summarised by its median, which a busy
// machine disturbs less than the mean.
void lengths(benchmark::internal::Benchmark* b) {
  b->Arg(11)->Arg(4096)->Arg(65535)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(CopyAssign)->Apply(lengths);
BENCHMARK(CopyConstruct)->Apply(lengths);
BENCHMARK(TraceFloor)->Apply(lengths);
BENCHMARK(StdStringAssign)->Apply(lengths);

// Prints the usual table, then each copy's time as a ratio to the floor.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        times_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\nTime as a ratio to TraceFloor (1.000 = the trace alone)\n"
        << std::setw(8) << "n" << std::setw(10) << "assign" << std::setw(12) << "construct"
        << std::setw(14) << "std::string" << '\n'
        << std::fixed << std::setprecision(3);
    for (const char* n : {"11", "4096", "65535"}) {
      const double floor = times_[std::string("TraceFloor/") + n];
      out << std::setw(8) << n << std::setw(10) << times_[std::string("CopyAssign/") + n] / floor
          << std::setw(12) << times_[std::string("CopyConstruct/") + n] / floor << std::setw(14)
          << times_[std::string("StdStringAssign/") + n] / floor << '\n';
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  bench::DiscardBuffer discard;
  std::streambuf* const saved = std::cout.rdbuf(&discard);
  benchmark::Initialize(&argc, argv);
  // The report goes to standard output through a stream of its own.
  std::ostream console(saved);
  RatioReporter reporter;
  reporter.SetOutputStream(&console);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::cout.rdbuf(saved);
  return 0;
}
