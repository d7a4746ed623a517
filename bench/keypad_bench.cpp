// The keypad's long operations: radix conversion of tens of thousands of digits and a
// power key with a 30,000-digit result, display text included.
#include <benchmark/benchmark.h>

#include "bench/power_key.hpp"
#include "calculator/convert_radix.hpp"
#include "calculator/keypad.hpp"

namespace {

// The digits of 2^100000: 30,103 in base 10, 25,001 in base 16.
const std::string &TwoToThe100000(int base) {
  static const std::string hex = "1" + std::string(25000, '0');
  static const std::string decimal = *ConvertRadix(hex, 16, 10);
  return base == 16 ? hex : decimal;
}

void BM_ConvertRadix10to16_30k(benchmark::State &state) {
  const std::string &decimal = TwoToThe100000(10);
  for (auto _ : state) benchmark::DoNotOptimize(ConvertRadix(decimal, 10, 16));
}
BENCHMARK(BM_ConvertRadix10to16_30k)->Unit(benchmark::kMillisecond);

void BM_ConvertRadix16to10_25k(benchmark::State &state) {
  const std::string &hex = TwoToThe100000(16);
  for (auto _ : state) benchmark::DoNotOptimize(ConvertRadix(hex, 16, 10));
}
BENCHMARK(BM_ConvertRadix16to10_25k)->Unit(benchmark::kMillisecond);

// "2", x^y, exponent, "=" on the keypad model, result text included.
void PowerKey(benchmark::State &state, const std::string &exponent) {
  for (auto _ : state) benchmark::DoNotOptimize(PowerKeyDisplay(exponent));
}

void BM_PowerKey2pow100000(benchmark::State &state) { PowerKey(state, "100000"); }
BENCHMARK(BM_PowerKey2pow100000)->Unit(benchmark::kMillisecond);

// The largest power of two the keypad shows: 1,000,000 digits.
void BM_PowerKey2pow3321928(benchmark::State &state) { PowerKey(state, "3321928"); }
BENCHMARK(BM_PowerKey2pow3321928)->Unit(benchmark::kMillisecond);

// Writing a million-digit number in base 16, and back.
void BM_ConvertRadix10to16_1M(benchmark::State &state) {
  static const std::string decimal = *ConvertRadix("1" + std::string(830'482, '0'), 16, 10);
  for (auto _ : state) benchmark::DoNotOptimize(ConvertRadix(decimal, 10, 16));
}
BENCHMARK(BM_ConvertRadix10to16_1M)->Unit(benchmark::kMillisecond);

}  // namespace
