// Where each method of the long numbers starts to pay: every case times one operand size
// under several values of one threshold (0 stands for "never"), the others as measured,
// so the best value can be read off a single run. engine/bignum/README.md lists the
// results behind kMeasuredThresholds.
//   build/bench/bench/threshold_sweep --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "engine/bignum/binary.hpp"
#include "engine/bignum/natural.hpp"

namespace {

using natural::Natural;

Natural Groups(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  Natural n(count);
  for (auto &g : n) g = static_cast<natural::Limb>(rng() % natural::kBase);
  n.back() = 1 + n.back() % (natural::kBase - 1);
  return n;
}

// Runs the body with one threshold changed, the others as measured.
template <typename Body>
void With(benchmark::State &state, std::size_t natural::Thresholds::*field, Body body) {
  natural::Thresholds thresholds = natural::kMeasuredThresholds;
  thresholds.*field = state.range(1) ? static_cast<std::size_t>(state.range(1)) : SIZE_MAX;
  natural::SetThresholds(thresholds);
  for (auto _ : state) body();
  natural::SetThresholds(natural::kMeasuredThresholds);
}

// Arguments: operand limbs (or words), threshold.
void BM_MultiplyTransform(benchmark::State &state) {
  const Natural a = Groups(state.range(0), 1), b = Groups(state.range(0), 2);
  With(state, &natural::Thresholds::transform,
       [&] { benchmark::DoNotOptimize(natural::Multiply(a, b)); });
}
BENCHMARK(BM_MultiplyTransform)
    ->ArgsProduct({{192, 256, 384, 512, 1024}, {0, 128, 192, 256, 384}})
    ->Unit(benchmark::kMicrosecond);

// A 2n-limb dividend by an n-limb divisor.
void BM_DivideNewton(benchmark::State &state) {
  const Natural a = Groups(2 * state.range(0), 3), b = Groups(state.range(0), 4);
  With(state, &natural::Thresholds::newton,
       [&] { benchmark::DoNotOptimize(natural::Divide(a, b)); });
}
BENCHMARK(BM_DivideNewton)
    ->ArgsProduct({{128, 256, 512, 1024, 3334}, {0, 32, 64, 128, 256, 512}})
    ->Unit(benchmark::kMicrosecond);

// Binary products of n words.
void BM_BinaryTransform(benchmark::State &state) {
  std::mt19937_64 rng(5);
  binary::Words a(state.range(0)), b(state.range(0));
  for (auto &w : a) w = rng() | 1;
  for (auto &w : b) w = rng() | 1;
  With(state, &natural::Thresholds::binaryTransform,
       [&] { benchmark::DoNotOptimize(binary::Multiply(a, b)); });
}
BENCHMARK(BM_BinaryTransform)
    ->ArgsProduct({{48, 96, 192, 384}, {0, 16, 32, 64, 128}})
    ->Unit(benchmark::kMicrosecond);

// Decimal to binary of n limbs.
void BM_ConvertHalving(benchmark::State &state) {
  const Natural n = Groups(state.range(0), 6);
  With(state, &natural::Thresholds::horner,
       [&] { benchmark::DoNotOptimize(binary::FromDecimal(n)); });
}
BENCHMARK(BM_ConvertHalving)
    ->ArgsProduct({{256, 3334}, {0, 8, 16, 32, 64, 128}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
