#pragma once

// Every bound the calculator puts on the work a user can ask for, in one place. Each one
// keeps the single user-interface thread from freezing (or memory from running out) on
// some input; each paragraph says what it protects, what the work costs at the bound on
// our 2-core development machine (Release build), and what changing it means.
//
// The messages that name a bound are built from these constants, and the tests refer to
// them. A build with ZORVIK_SMALL_BOUNDS (CMake option of the same name) makes every
// bound that costs time small, so that the tests reach each refusal on small inputs in
// a fraction of the time.
//
// Bounds that are part of the calculator's definition (50 decimal places in the settings,
// 8,192 Fourier samples, 50 equations) are listed too, so that this page is complete;
// they keep their values in every build.

#include <cstddef>
#include <cstdint>

namespace bounds {

#if defined(ZORVIK_SMALL_BOUNDS)
inline constexpr bool kSmall = true;
#else
inline constexpr bool kSmall = false;
#endif

// ---- Keypad ------------------------------------------------------------------------

// Digits of a keypad result (x^y, x, X^2, x^3, and the decimals of "/"), counted as the
// result is written (trailing zero groups do not count). Protects the keypad and the
// display: at the bound, 2 x^y 3321928 = takes 17 ms to compute and write (transform
// multiplication), and the display shows it within 100 ms; memory grows linearly. Raising
// it tenfold stays fast (the arithmetic is O(n log n)) but every key on such a display
// costs more. The message writes the bound in words ("一百万").
inline constexpr std::int64_t kResultDigits = kSmall ? 1'000 : 1'000'000;

// Series terms and decimals of Sin, Cos, Tan and Cot, whatever the settings file asks
// for (the settings window allows 50). Cost grows as places^4: 50 places take 0.9 ms,
// 200 take 0.32 s, 400 about 4 s.
inline constexpr std::int32_t kTrigonometryPlaces = kSmall ? 20 : 200;

// The largest value of either setting ("计算精度", "小数保留位数") the settings window
// accepts: part of the calculator's definition ("...不能大于50").
inline constexpr std::int32_t kLargestSetting = 50;

// Characters of one value in the settings file, read or written: longer values are cut.
// Costs nothing measurable; it keeps a damaged or hostile file from filling the boxes.
inline constexpr int kProfileValueLength = 10'240;

// Bytes of the settings file that are read at all. The file holds two short values and
// whatever notes a user keeps in it; even two values cut at kProfileValueLength digits
// take only 20 KB. A larger file is taken as damaged: the program runs on the default
// settings and never replaces the file, since every line it has not read would be lost
// (saving from the settings window then reports a failure). What reading costs grows
// with the bound: a file at the bound made of the lines that cost most (section headers
// in GBK, each one decoded) takes 5 to 13 ms to read, and start-up reads it four times;
// at 1 MB the same file kept the window from showing for 1.6 s. A file of 1 GB costs
// nothing more, since no more of it is read.
inline constexpr std::int64_t kProfileFileBytes = 64 * 1024;

// Digits of a number pasted into the display: as many as the longest result the keypad
// computes. At the bound the paste takes 14 ms, the display included.
inline constexpr std::int64_t kPastedDigits = 1'000'000;

// Results kept in the display's history, and the longest result written to the history
// file (longer ones stay for the session only, so the file stays small and quick to
// write at every result).
inline constexpr std::size_t kHistoryEntries = 50;
inline constexpr std::size_t kHistoryKeptLength = 10'000;

// Bytes of the history file that are read: what kHistoryEntries entries of
// kHistoryKeptLength characters take ("16", a tab, the text, "\r\n") after a byte-order
// mark, so that no file the program wrote is ever cut. A longer file (damaged, or
// something else under the history's name) gives the entries that lie wholly within its
// first kHistoryFileBytes bytes, and is replaced by the history at the next result.
inline constexpr std::int64_t kHistoryFileBytes =
    3 + static_cast<std::int64_t>(kHistoryEntries * (kHistoryKeptLength + 5));

// ---- Expressions -------------------------------------------------------------------

// The work an integral of a typed expression may do, in characters evaluated: each
// evaluation of the integrand counts as the expression's length plus a small fixed cost
// (ExpressionParse::kEvaluationOverhead). An integrand whose Romberg values never settle
// doubles its evaluations every round; the budget ends it after at most about 2 s of work
// whatever the expression's length (1.2 to 1.7 s of processor time for 26 to 100,000
// characters at about 1.5 ns per character; BM_IntegrateUnsettled). A round that would
// pass the budget is not begun, so the work done lies between half the budget and all of
// it. What it costs: an integral that would settle only after more work fails; an
// expression of 40 characters still gets 2^24 evaluations, one of 10,000 characters 2^16.
inline constexpr std::uint64_t kExpressionWork = kSmall ? 10'000'000 : 1'300'000'000;

// Characters of an expression ("计算表达式不能超过100000个字符"). The integral bounds its own
// work; this bound is for the box, whose single line is laid out anew at every keystroke.
// A longer text stays in the box (nothing pasted is cut unseen) and is refused when used.
inline constexpr int kExpressionLength = 100'000;

// ---- Calculus, equations, matrices, Fourier ------------------------------------------

// Steps of the differential equation solver, accepted or rejected, before it gives up:
// a far target with a tiny minimum step would otherwise never end. At the bound the
// solver runs 0.14 s.
inline constexpr std::int32_t kOdeSteps = kSmall ? 1'000 : 1'000'000;

// Intervals of the e^x integral of the calculus window ("...样本区间不能大于1000000"):
// far more than double precision can use; at the bound it takes 16 ms.
inline constexpr std::int32_t kCalculusIntervals = kSmall ? 1'000 : 1'000'000;

// Elements of a matrix product (rows of the first times columns of the second); a larger
// product gives the empty result. With both factors within kGridElements, the largest
// product at the bound (1,024 x 64 times 64 x 1,024) takes 0.33 s and 8 MB.
inline constexpr std::int64_t kMatrixProductElements = std::int64_t{1} << (kSmall ? 10 : 20);

// Elements of a grid the matrix, statistics and Fourier windows create and list
// ("错误：成员总数不能超过65536"): listing the grid is what costs (a grid of 2^20 elements
// took minutes); it also bounds both factors of a matrix product.
inline constexpr std::int64_t kGridElements = std::int64_t{1} << 16;

// Samples of a one-dimensional Fourier transform and equations of a linear system: part of
// the calculator's definition.
inline constexpr int kFourierSamples = 8'192;
inline constexpr int kEquations = 50;

// ---- Plots ---------------------------------------------------------------------------

// Points at which a plot samples a curve over its range, at the least: the points are the
// multiples of a round step, so a plot takes from this many to two and a half times as many
// (a spline adds its knots and a few points between close ones). 512 points are one every
// two to four pixels of a plot as wide as a desktop, so the curve looks smooth at any
// window size. Each point costs one evaluation of the engine's function when the result is
// computed: the longest expression (100,000 characters of "x+x+...") takes 0.11 to 0.13 s
// for its 601 points, more than its integral (a straight line needs few points); all else
// is well below a millisecond. More points cost time and memory in the chart linearly for
// no visible gain; far fewer show a curve's corners at large window sizes.
inline constexpr std::size_t kPlotSamples = 512;

}  // namespace bounds
