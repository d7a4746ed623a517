// The same long-number work with UnlNum / ConvertRadix and with GMP, in one process and
// one run, so that the ratio holds however busy the machine is. Each case runs both sides
// alternately and reports the median CPU time of each and their ratio:
//   build/bench/bench/versus_gmp [repetitions]     (Release, default 9 repetitions)

#include <gmp.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/power_key.hpp"
#include "calculator/convert_radix.hpp"
#include "engine/bignum/unl_num.hpp"

namespace {

double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string RandomDigits(std::size_t count, std::uint64_t seed, int base = 10) {
  static const char *kDigits = "0123456789ABCDEF";
  std::mt19937_64 rng(seed);
  std::string digits(1, kDigits[1 + rng() % (base - 1)]);
  while (digits.size() < count) digits += kDigits[rng() % base];
  return digits;
}

UnlNum Value(const std::string &text) {
  UnlNum value;
  UnlNum::FromText(text, value);
  return value;
}

struct Mpz {
  mpz_t v;
  explicit Mpz(const std::string &text = "0", int base = 10) {
    mpz_init_set_str(v, text.c_str(), base);
  }
  ~Mpz() { mpz_clear(v); }
  Mpz(const Mpz &) = delete;
  Mpz &operator=(const Mpz &) = delete;
};

std::string GetString(const mpz_t v, int base) {
  std::string out(mpz_sizeinbase(v, base) + 2, '\0');
  mpz_get_str(out.data(), base, v);
  out.resize(std::char_traits<char>::length(out.c_str()));
  return out;
}

// Runs ours and theirs alternately and prints a row; checks once, after a first run of
// each, that both results agree.
void Row(const char *work, const std::string &size, double target, int repetitions,
         const std::function<void()> &ours, const std::function<void()> &theirs,
         const std::function<bool()> &same) {
  ours();
  theirs();
  if (!same()) {
    std::printf("%s %s: RESULTS DIFFER\n", work, size.c_str());
    std::exit(1);
  }
  std::vector<double> a, b;
  for (int i = 0; i < repetitions; ++i) {
    double start = CpuMilliseconds();
    ours();
    a.push_back(CpuMilliseconds() - start);
    start = CpuMilliseconds();
    theirs();
    b.push_back(CpuMilliseconds() - start);
  }
  const double ratio = Median(a) / Median(b);
  std::printf("| %-32s | %-20s | %10.2f | %10.2f | %6.2f | %4.0f | %s |\n", work, size.c_str(),
              Median(a), Median(b), ratio, target, ratio <= target ? "met" : "MISSED");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv) {
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  std::printf("| %-32s | %-20s | %10s | %10s | %6s | %4s | %s |\n", "case", "size", "ours ms",
              "GMP ms", "ratio", "max", "");
  std::printf("|---|---|---:|---:|---:|---:|---|\n");

  const auto count = [](std::size_t n) { return std::to_string(n); };
  for (const std::size_t digits : {30'000u, 1'000'000u}) {
    const std::string x = RandomDigits(digits, 1), y = RandomDigits(digits, 2);
    const UnlNum a = Value(x), b = Value(y);
    const Mpz ga(x), gb(y);
    UnlNum ours;
    Mpz theirs;
    Row(
        "multiply", count(digits) + " x " + count(digits), 4, repetitions,
        [&] { ours = UnlNum::Multiply(a, b); }, [&] { mpz_mul(theirs.v, ga.v, gb.v); },
        [&] { return ours.ToText() == GetString(theirs.v, 10); });
  }
  {
    const std::string x = RandomDigits(1'000'000, 3);
    const UnlNum a = Value(x);
    const Mpz ga(x);
    UnlNum ours;
    Mpz theirs;
    Row(
        "square", count(1'000'000), 4, repetitions, [&] { ours = UnlNum::Multiply(a, a); },
        [&] { mpz_mul(theirs.v, ga.v, ga.v); },
        [&] { return ours.ToText() == GetString(theirs.v, 10); });
  }
  for (const std::size_t n : {30'000u, 1'000'000u}) {
    const std::string x = RandomDigits(2 * n, 4), y = RandomDigits(n, 5);
    const UnlNum a = Value(x), b = Value(y);
    const Mpz ga(x), gb(y);
    UnlNum ours;
    Mpz theirs;
    Row(
        "integer quotient 2n / n", "n = " + count(n), 8, repetitions,
        [&] { ours = UnlNum::IntDivide(a, b); }, [&] { mpz_tdiv_q(theirs.v, ga.v, gb.v); },
        [&] { return ours.ToText() == GetString(theirs.v, 10); });
  }
  for (const std::size_t digits : {30'000u, 1'000'000u}) {
    const std::string x = RandomDigits(digits, 6);
    std::string ours, theirs;
    Row(
        "decimal -> base 16", count(digits), 6, repetitions,
        [&] { ours = *ConvertRadix(x, 10, 16); },
        [&] {
          const Mpz g(x, 10);
          theirs = GetString(g.v, 16);
        },
        [&] {
          for (char &c : theirs) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
          return ours == theirs;
        });
  }
  for (const std::size_t digits : {25'000u, 830'000u}) {
    const std::string x = RandomDigits(digits, 7, 16);
    std::string ours, theirs;
    Row(
        "base 16 -> decimal", count(digits) + " hex", 4, repetitions,
        [&] { ours = *ConvertRadix(x, 16, 10); },
        [&] {
          const Mpz g(x, 16);
          theirs = GetString(g.v, 10);
        },
        [&] { return ours == theirs; });
  }
  {
    std::string ours, theirs;
    Row(
        "keypad 2 x^y 3321928 =", count(1'000'000), 4, repetitions,
        [&] { ours = PowerKeyDisplay("3321928"); },
        [&] {
          Mpz p;
          mpz_ui_pow_ui(p.v, 2, 3321928);
          theirs = GetString(p.v, 10);
        },
        [&] { return ours == theirs; });
  }
  return 0;
}
