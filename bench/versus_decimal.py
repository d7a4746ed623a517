#!/usr/bin/env python3
"""UnlNum against Python's decimal module (libmpdec) with an exact context: a product of
two 1,000,000-digit numbers and the integer quotient of 2,000,000 digits by 1,000,000.

Ours are the medians of the Release benchmarks BM_Multiply1M and BM_IntDivide2Mby1M (CPU
time), run from this script so that both sides are measured in the same run:
    bench/versus_decimal.py [build/bench/bench/unl_num_bench] [repetitions]
"""
import decimal
import json
import random
import statistics
import subprocess
import sys
import time

bench = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench/unl_num_bench"
repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 5

exact = decimal.Context(prec=decimal.MAX_PREC, Emax=decimal.MAX_EMAX, Emin=decimal.MIN_EMIN)
decimal.setcontext(exact)


def digits(count, seed):
    rng = random.Random(seed)
    return str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(count - 1))


def median_ms(work):
    times = []
    for _ in range(repetitions):
        start = time.process_time()
        work()
        times.append((time.process_time() - start) * 1000)
    return statistics.median(times)


def ours(name):
    out = subprocess.run(
        [bench, f"--benchmark_filter=^{name}$", f"--benchmark_repetitions={repetitions}",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    for run in json.loads(out)["benchmarks"]:
        if run.get("aggregate_name") == "median":
            return run["cpu_time"]  # the benchmarks report milliseconds
    raise SystemExit(f"no median for {name}")


a, b = decimal.Decimal(digits(1_000_000, 1)), decimal.Decimal(digits(1_000_000, 2))
n, d = decimal.Decimal(digits(2_000_000, 3)), decimal.Decimal(digits(1_000_000, 4))
assert (n // d) * d + n % d == n

rows = [("multiply", "1000000 x 1000000", ours("BM_Multiply1M"), median_ms(lambda: a * b)),
        ("integer quotient 2n / n", "n = 1000000", ours("BM_IntDivide2Mby1M"),
         median_ms(lambda: n // d))]
print(f"| case | size | ours ms | decimal ms | ratio | max | |")
print("|---|---|---:|---:|---:|---:|---|")
for case, size, mine, theirs in rows:
    ratio = mine / theirs
    print(f"| {case} | {size} | {mine:.1f} | {theirs:.1f} | {ratio:.2f} | 1 | "
          f"{'met' if ratio < 1 else 'MISSED'} |")
