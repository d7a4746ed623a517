// The same long-number work with UnlNum / ConvertRadix and with GMP, in one process and
// one run, so that the ratio holds however busy the machine is. Each case runs both sides
// alternately and reports the median CPU time of each and their ratio; the last rows
// compare the peak memory of a product and a quotient beyond their operands, each side
// measured in a fresh process of its own. The first line names the transform the run
// used (the processor's vector instructions decide it):
//   build/bench/bench/versus_gmp [repetitions | --benchmark_repetitions=N]
// (Release build, default 9 repetitions).

#include <gmp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/power_key.hpp"
#include "calculator/convert_radix.hpp"
#include "engine/bignum/instructions.hpp"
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
// each, that both results agree. Each sample times `batch` runs, for work that takes
// only microseconds.
void Row(const char *work, const std::string &size, double target, int repetitions, int batch,
         const std::function<void()> &ours, const std::function<void()> &theirs,
         const std::function<bool()> &same) {
  ours();
  theirs();
  if (!same()) {
    std::printf("%s %s: RESULTS DIFFER\n", work, size.c_str());
    std::exit(1);
  }
  const auto sample = [batch](const std::function<void()> &body) {
    const double start = CpuMilliseconds();
    for (int i = 0; i < batch; ++i) body();
    return (CpuMilliseconds() - start) / batch;
  };
  std::vector<double> a, b;
  for (int i = 0; i < repetitions; ++i) {
    a.push_back(sample(ours));
    b.push_back(sample(theirs));
  }
  const double ratio = Median(a) / Median(b);
  std::printf("| %-32s | %-20s | %10.4f | %10.4f | %6.2f | %4.1f | %s |\n", work, size.c_str(),
              Median(a), Median(b), ratio, target, ratio <= target ? "met" : "MISSED");
  std::fflush(stdout);
}

// ---- Peak memory ------------------------------------------------------------------

// A line "Name:   1234 kB" of /proc/self/status, in bytes.
double StatusBytes(const char *name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(name);
  while (std::getline(status, line)) {
    if (line.compare(0, length, name) == 0 && line[length] == ':') {
      return std::atof(line.c_str() + length + 1) * 1024;
    }
  }
  return 0;
}

// In a fresh process: makes the operands, resets the peak of the resident memory to what
// is resident now (Linux: 5 into /proc/self/clear_refs), does the work and prints by how
// many bytes the peak rose above that.
int MeasurePeak(const std::string &work, const std::string &side) {
  const bool product = work == "product";
  const std::string x = RandomDigits(product ? 1'000'000 : 2'000'000, 8);
  const std::string y = RandomDigits(1'000'000, 9);
  const UnlNum a = Value(x), b = Value(y);
  const Mpz ga(x), gb(y);
  UnlNum ours;
  Mpz theirs;
  mpz_realloc2(theirs.v, 64);
  std::ofstream("/proc/self/clear_refs") << "5";
  const double before = StatusBytes("VmRSS");
  if (side == "ours") {
    ours = product ? UnlNum::Multiply(a, b) : UnlNum::IntDivide(a, b);
  } else if (product) {
    mpz_mul(theirs.v, ga.v, gb.v);
  } else {
    mpz_tdiv_q(theirs.v, ga.v, gb.v);
  }
  std::printf("%.0f\n", StatusBytes("VmHWM") - before);
  return 0;
}

// Runs this program again to measure one side of one case; the peak in megabytes.
double PeakOf(const std::string &work, const std::string &side) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::string self = "/proc/self/exe", flag = "--peak", w = work, s = side;
  char *argv[] = {self.data(), flag.data(), w.data(), s.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  std::string out;
  char buffer[64];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  close(pipe_ends[0]);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child || status != 0) return -1;
  return std::atof(out.c_str()) / 1e6;
}

void PeakRow(const char *work, const std::string &size, const std::string &which, double target) {
  const double ours = PeakOf(which, "ours"), theirs = PeakOf(which, "gmp");
  const double ratio = ours / theirs;
  std::printf("| %-32s | %-20s | %8.1f MB | %8.1f MB | %6.2f | %4.1f | %s |\n", work, size.c_str(),
              ours, theirs, ratio, target, ratio <= target ? "met" : "MISSED");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 4 && std::string(argv[1]) == "--peak") return MeasurePeak(argv[2], argv[3]);
  // The repetitions as a number or as Google Benchmark's flag; other flags are ignored.
  int repetitions = 9;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const std::string flag = "--benchmark_repetitions=";
    if (argument.compare(0, flag.size(), flag) == 0) {
      repetitions = std::max(1, std::atoi(argument.c_str() + flag.size()));
    } else if (argument[0] != '-') {
      repetitions = std::max(1, std::atoi(argument.c_str()));
    }
  }
  std::printf("vector instructions: %s; GMP %s\n\n", instructions::Name(instructions::Best()),
              gmp_version);
  std::printf("| %-32s | %-20s | %10s | %10s | %6s | %4s | %s |\n", "case", "size", "ours ms",
              "GMP ms", "ratio", "max", "");
  std::printf("|---|---|---:|---:|---:|---:|---|\n");

  const auto count = [](std::size_t n) { return std::to_string(n); };
  for (const auto &[digits, target] : {std::pair{30'000u, 2.0}, std::pair{1'000'000u, 1.5}}) {
    const std::string x = RandomDigits(digits, 1), y = RandomDigits(digits, 2);
    const UnlNum a = Value(x), b = Value(y);
    const Mpz ga(x), gb(y);
    UnlNum ours;
    Mpz theirs;
    Row(
        "multiply", count(digits) + " x " + count(digits), target, repetitions, 1,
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
        "square", count(1'000'000), 1.5, repetitions, 1, [&] { ours = UnlNum::Multiply(a, a); },
        [&] { mpz_mul(theirs.v, ga.v, ga.v); },
        [&] { return ours.ToText() == GetString(theirs.v, 10); });
  }
  for (const std::size_t n : {1'000u, 30'000u, 1'000'000u}) {
    const std::string x = RandomDigits(2 * n, 4), y = RandomDigits(n, 5);
    const UnlNum a = Value(x), b = Value(y);
    const Mpz ga(x), gb(y);
    UnlNum ours;
    Mpz theirs;
    Row(
        "integer quotient 2n / n", "n = " + count(n), 3, repetitions, n < 10'000 ? 200 : 1,
        [&] { ours = UnlNum::IntDivide(a, b); }, [&] { mpz_tdiv_q(theirs.v, ga.v, gb.v); },
        [&] { return ours.ToText() == GetString(theirs.v, 10); });
  }
  for (const std::size_t digits : {30'000u, 1'000'000u}) {
    const std::string x = RandomDigits(digits, 6);
    std::string ours, theirs;
    Row(
        "decimal -> base 16", count(digits), 2, repetitions, 1,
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
  for (const std::size_t digits : {25'000u, 833'000u}) {
    const std::string x = RandomDigits(digits, 7, 16);
    std::string ours, theirs;
    Row(
        "base 16 -> decimal", count(digits) + " hex", 2, repetitions, 1,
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
        "keypad 2 x^y 3321928 =", count(1'000'000), 4, repetitions, 1,
        [&] { ours = PowerKeyDisplay("3321928"); },
        [&] {
          Mpz p;
          mpz_ui_pow_ui(p.v, 2, 3321928);
          theirs = GetString(p.v, 10);
        },
        [&] { return ours == theirs; });
  }
  std::printf("\n| %-32s | %-20s | %11s | %11s | %6s | %4s | %s |\n",
              "peak memory beyond the operands", "size", "ours", "GMP", "ratio", "max", "");
  std::printf("|---|---|---:|---:|---:|---:|---|\n");
  PeakRow("product", "1000000 x 1000000", "product", 2);
  PeakRow("integer quotient 2n / n", "n = 1000000", "quotient", 3);
  return 0;
}
