// Where each method of the long numbers starts to pay. For every threshold, the operation
// it governs is timed at several sizes around the crossover under several values of that
// threshold (the others as measured); the value chosen is the one whose times, each
// divided by the best time at its size, add up to the least. The program ends with the
// line to paste into engine/bignum/natural.hpp. Release build (a build of the engine of
// its own, in which the thresholds can be set):
//   build/bench/bench/threshold_sweep --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/bignum/binary.hpp"
#include "engine/bignum/instructions.hpp"
#include "engine/bignum/natural.hpp"
#include "engine/bignum/radix.hpp"

namespace {

using natural::Natural;
using Field = std::size_t natural::Thresholds::*;

Natural Groups(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  Natural n(count);
  for (auto &g : n) g = static_cast<natural::Limb>(rng() % natural::kBase);
  n.back() = 1 + n.back() % (natural::kBase - 1);
  return n;
}

binary::Words Words(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  binary::Words w(count);
  for (auto &word : w) word = rng() | 1;
  return w;
}

// One threshold: the operation it governs at a size, the sizes and the values tried.
struct Sweep {
  const char *name;
  Field field;
  std::vector<std::size_t> sizes;
  std::vector<std::size_t> values;
  // Makes the operands for a size and returns the work to time.
  std::function<std::function<void()>(std::size_t)> work;
};

std::vector<Sweep> Sweeps() {
  return {
      {"karatsuba",
       &natural::Thresholds::karatsuba,
       {32, 48, 64, 96, 128, 192},
       {32, 48, 64, 96, 128},
       [](std::size_t n) -> std::function<void()> {
         const Natural a = Groups(n, 1), b = Groups(n, 2);
         return [a, b] { benchmark::DoNotOptimize(natural::Multiply(a, b)); };
       }},
      {"transform",
       &natural::Thresholds::transform,
       {96, 128, 192, 256, 384},
       {96, 128, 160, 192, 256},
       [](std::size_t n) -> std::function<void()> {
         const Natural a = Groups(n, 1), b = Groups(n, 2);
         return [a, b] { benchmark::DoNotOptimize(natural::Multiply(a, b)); };
       }},
      {"newton",
       &natural::Thresholds::newton,
       {512, 1024, 1536, 2048, 3334, 4096},
       {512, 768, 1024, 1536, 2048, 3072},
       [](std::size_t n) -> std::function<void()> {
         const Natural a = Groups(2 * n, 3), b = Groups(n, 4);
         return [a, b] { benchmark::DoNotOptimize(natural::Divide(a, b)); };
       }},
      // Both conversions it governs: decimal groups to binary, and hexadecimal digits (as
      // many as the groups' nine decimal digits) to decimal groups.
      {"horner",
       &natural::Thresholds::horner,
       {256, 1024, 3334},
       {16, 32, 64, 128},
       [](std::size_t n) -> std::function<void()> {
         const Natural a = Groups(n, 6);
         std::mt19937_64 rng(8);
         radix::Digits hex(9 * n * 10 / 12);
         for (auto &d : hex) d = static_cast<radix::Digit>(rng() % 16);
         hex[0] = 1;
         return [a, hex] {
           benchmark::DoNotOptimize(binary::FromDecimal(a));
           benchmark::DoNotOptimize(radix::ValueOf(hex, 16));
         };
       }},
      {"binaryTransform",
       &natural::Thresholds::binaryTransform,
       {48, 64, 96, 128, 192, 384},
       {32, 48, 64, 96, 128, 192},
       [](std::size_t n) -> std::function<void()> {
         const binary::Words a = Words(n, 5), b = Words(n, 7);
         return [a, b] { benchmark::DoNotOptimize(binary::Multiply(a, b)); };
       }},
  };
}

struct Key {
  std::size_t sweep, size, value;
  bool operator<(const Key &o) const {
    return std::tie(sweep, size, value) < std::tie(o.sweep, o.size, o.value);
  }
};

// The console report, and every time kept (the median when there are repetitions).
class Collector : public benchmark::ConsoleReporter {
 public:
  explicit Collector(const std::map<std::string, Key> &keys) : keys_(keys) {}
  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const auto key = keys_.find(run.run_name.function_name);
      if (key == keys_.end()) continue;
      if (median || !times_.count(key->second)) times_[key->second] = run.GetAdjustedCPUTime();
    }
  }
  const std::map<Key, double> &Times() const { return times_; }

 private:
  const std::map<std::string, Key> &keys_;
  std::map<Key, double> times_;
};

}  // namespace

int main(int argc, char **argv) {
  const std::vector<Sweep> sweeps = Sweeps();
  std::map<std::string, Key> keys;
  for (std::size_t s = 0; s < sweeps.size(); ++s) {
    for (const std::size_t size : sweeps[s].sizes) {
      for (const std::size_t value : sweeps[s].values) {
        const std::string name =
            std::string(sweeps[s].name) + "/" + std::to_string(size) + "/" + std::to_string(value);
        keys[name] = {s, size, value};
        const Sweep &sweep = sweeps[s];
        benchmark::RegisterBenchmark(name.c_str(), [&sweep, size, value](benchmark::State &state) {
          natural::Thresholds thresholds = natural::kMeasuredThresholds;
          thresholds.*sweep.field = value;
          natural::SetThresholds(thresholds);
          const std::function<void()> work = sweep.work(size);
          for (auto _ : state) work();
          natural::SetThresholds(natural::kMeasuredThresholds);
        })->Unit(benchmark::kMicrosecond);
      }
    }
  }
  benchmark::Initialize(&argc, argv);
  Collector collector(keys);
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();

  // For each threshold, the value whose times relative to the best at each size add up to
  // the least; a threshold none of whose cases ran keeps its measured value.
  natural::Thresholds chosen = natural::kMeasuredThresholds;
  std::printf("\nvector instructions: %s\n", instructions::Name(instructions::Best()));
  for (std::size_t s = 0; s < sweeps.size(); ++s) {
    std::map<std::size_t, double> cost;
    for (const std::size_t size : sweeps[s].sizes) {
      double best = std::numeric_limits<double>::infinity();
      for (const std::size_t value : sweeps[s].values) {
        const auto time = collector.Times().find({s, size, value});
        if (time != collector.Times().end()) best = std::min(best, time->second);
      }
      for (const std::size_t value : sweeps[s].values) {
        const auto time = collector.Times().find({s, size, value});
        if (time != collector.Times().end()) cost[value] += time->second / best;
      }
    }
    if (cost.empty()) continue;
    std::size_t value = cost.begin()->first;
    for (const auto &[candidate, total] : cost) {
      if (total < cost[value]) value = candidate;
    }
    chosen.*sweeps[s].field = value;
    std::printf("%-16s", sweeps[s].name);
    for (const auto &[candidate, total] : cost) {
      std::printf("  %zu: %.3f", candidate, total / static_cast<double>(sweeps[s].sizes.size()));
    }
    std::printf("  -> %zu\n", value);
  }
  std::printf("\ninline constexpr Thresholds kMeasuredThresholds = {%zu, %zu, %zu, %zu, %zu};\n",
              chosen.karatsuba, chosen.transform, chosen.newton, chosen.horner,
              chosen.binaryTransform);
  return 0;
}
