/*
 * Tests Keypad, the calculator's key logic, on a CalculatorState with no window. Calculator owns
 * the state and a Keypad bound to it, splits a script of space-separated keys into Keypad calls,
 * and passes each Outcome to Note. Note keeps message texts in messages and, when the outcome
 * marks a result, the display in results. ExpectCases runs each script on a fresh Calculator with
 * given decimal-places and precision settings, then compares the display and the last message.
 * Other tests read state fields directly, size their numbers from bounds so they hold under small
 * bounds, and use AllocationLimit to check recovery from exhausted memory.
 */
#include "calculator/keypad.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "calculator/convert_radix.hpp"
#include "engine/bounds.hpp"
#include "tests/core/allocation_limit.hpp"

namespace {

// A keypad in the state the main window's creation step leaves it in, driven by a script
// of keys separated by spaces: a number types its digits, "." "+/-" "bs" "ce" "c" are
// the entry keys, "+" "-" "*" "/" "\" "mod" "^" the operator keys, "=" equals, "hex"
// "dec" "oct" "bin" the base buttons, "sin" "cos" "tan" "cot" "abs" "int" "sq" "cube"
// "cr" the function keys.
struct Calculator {
  // The settings are the texts their fields would hold, not numbers: 5 decimal places and
  // precision 3 by default.
  explicit Calculator(std::string decimalPlaces = "5", std::string precision = "3") {
    state.decimalPlacesText = std::move(decimalPlaces);
    state.precisionText = std::move(precision);
  }

  // Runs the keys; returns the display. Messages are collected in `messages`.
  std::string Press(std::string_view script) {
    std::istringstream keys{std::string(script)};
    // Extraction with >> splits on whitespace, so an empty script presses nothing and returns the
    // current display.
    for (std::string key; keys >> key;) Key(key);
    return keypad.Display();
  }

  void Key(const std::string &key) {
    using Operation = Keypad::Operation;
    const std::pair<const char *, Operation> operators[] = {
        {"+", Operation::Add},    {"-", Operation::Subtract},   {"*", Operation::Multiply},
        {"/", Operation::Divide}, {"\\", Operation::IntDivide}, {"mod", Operation::Mod},
        {"^", Operation::Power}};
    for (const auto &[name, operation] : operators) {
      // Operator names must match a whole key, so "+/-" is not taken as "+". A key that matches no
      // name falls through to Digit one character at a time, which is how "12" or "FF" are typed.
      if (key == name) return Note(keypad.Operator(operation));
    }
    const std::pair<const char *, FunctionKey> functions[] = {
        {"sin", FunctionKey::Sin},          {"cos", FunctionKey::Cos},
        {"tan", FunctionKey::Tan},          {"cot", FunctionKey::Cot},
        {"abs", FunctionKey::Abs},          {"int", FunctionKey::Int},
        {"sq", FunctionKey::Square},        {"cube", FunctionKey::Cube},
        {"cr", FunctionKey::DegreesRadians}};
    for (const auto &[name, function] : functions) {
      if (key == name) return Note(keypad.Function(function));
    }
    const std::pair<const char *, int> bases[] = {{"hex", 16}, {"dec", 10}, {"oct", 8}, {"bin", 2}};
    for (const auto &[name, base] : bases) {
      if (key == name) return Note(keypad.ChangeBase(base));
    }
    if (key == "=") return Note(keypad.Equals());
    if (key == ".") return Note(keypad.Point());
    if (key == "+/-") return Note(keypad.ChangeSign());
    if (key == "bs") return Note(keypad.Backspace());
    if (key == "ce") return Note(keypad.ClearEntry());
    if (key == "c") return Note(keypad.ClearAll());
    for (char digit : key) Note(keypad.Digit(digit));
  }

  void Note(const Keypad::Outcome &outcome) {
    if (outcome.message) messages.push_back(ErrorText(*outcome.message));
    if (outcome.result) results.push_back(keypad.Display());
  }

  CalculatorState state;
  // Declared after state, so the state exists before the Keypad that is bound to it is built.
  Keypad keypad{state};
  std::vector<std::string> messages;
  std::vector<std::string> results;  // what the history would keep
};

struct Case {
  std::string keys;
  std::string display;
  std::string message = "";
};

void ExpectCases(std::initializer_list<Case> cases, const char *decimalPlaces = "5",
                 const char *precision = "3") {
  for (const Case &c : cases) {
    Calculator calculator(decimalPlaces, precision);
    EXPECT_EQ(calculator.Press(c.keys), c.display) << c.keys;
    // Only the last message is compared; a script that raised none compares "".
    const std::string message = calculator.messages.empty() ? "" : calculator.messages.back();
    EXPECT_EQ(message, c.message) << c.keys;
  }
}

TEST(Keypad, EntryKeysChangeTheDisplayAsOnACalculator) {
  // After "=" typing goes on from the result: "1 + 2 = 4" appends 4 to 3. "7 +/- bs" leaves a lone
  // "-", and a second backspace brings back "0". An operator key starts a new entry, so "5 + ."
  // shows "0.".
  ExpectCases({{"5", "5"},
               {"0", "0"},
               {"0 0", "0"},
               {"0 . 5", "0.5"},
               {". .", "0."},
               {"1 . 2 . 3", "1.23"},
               {"7 bs", "0"},
               {"12 bs", "1"},
               {"bs", "0"},
               {"7 +/- bs", "-"},
               {"7 +/- bs bs", "0"},
               {"+/-", "0"},
               {"12 +/-", "-12"},
               {"12 +/- +/-", "12"},
               {"12 ce", "0"},
               {"12 c", "0"},
               {"5 + .", "0."},
               {"5 + 3", "3"},
               {"1 + 2 = 4", "34"}});
}

TEST(Keypad, EqualsComputesThePendingOperation) {
  // Results are cut, not rounded, to five places: 2 / 3 shows 0.66666.
  ExpectCases({
      {"1 / 3 =", "0.33333"},
      {"2 / 3 =", "0.66666"},
      {"10 / 4 =", "2.5"},
      {"3 - 5 =", "-2"},
      {"2 ^ 10 =", "1024"},
      {"5 ^ 0 =", "5"},
      {"5 ^ 1 =", "5"},
      {"7 \\ 2 =", "3"},
      {"7 mod 2 =", "1"},
      {"7 mod 0 =", "7"},
      {"1 . 5 * 1 . 5 =", "2.25"},
      {"5 + =", "5"},
      {"1 + 2 = + 4 =", "7"},
      {"1 + 2 = =", "3"},
      {"=", "0"},
      {"1 + 2 ce =", "0"},
      {"0 . 5 ^ 3 =", "0.125"},
      {"1 . 5 ^ 2 =", "2.25"},
      {"2 ^ 0 . 5 =", "0", "开方数不能为小数和负数"},
      {"2 ^ 3 +/- =", "0", "开方数不能为小数和负数"},
  });
}

TEST(Keypad, ResultsAreCutToTheDecimalPlacesSetting) {
  // "007" sets seven places and "5.5" sets five, so the setting text is read up to its first
  // non-digit.
  ExpectCases({{"7 / 2 =", "3"}, {"9 / 10 =", "0."}, {"1 . 5 sq", "2."}}, "0");
  ExpectCases({{"22 / 7 =", "3.142857142857"}}, "12");
  ExpectCases({{"1 / 3 =", "0.3333333"}}, "007");
  ExpectCases({{"1 / 3 =", "0.33333"}}, "5.5");
}

TEST(Keypad, AZeroDivisorIsRefusedWithAWarningThenZero) {
  // "7 / =" divides by the "0" that the operator key left in the display.
  ExpectCases({
      {"7 / 0 =", "0", "除数不能为零"},
      {"7 \\ 0 =", "0", "除数不能为零"},
      {"0 / 0 =", "0", "除数不能为零"},
      {"7 / 0 . 0 0 =", "0", "除数不能为零"},
      {"7 / =", "0", "除数不能为零"},  // the display "0" the operator key left
      {"hex F / 0 =", "0", "除数不能为零"},
      {"bin 1 \\ 0 =", "0", "除数不能为零"},
      {"7 mod 0 =", "7"},  // x Mod 0 is x
      {"7 * 0 =", "0"},
  });
  EXPECT_EQ(KindOf(KeypadErrorCode::ZeroDivisor), MessageKind::Warning);
  Calculator k;
  k.Press("5 + 2 = / 0 =");
  // The refused division leaves 0 as the first operand and nothing pending, so "+ 4 =" then gives
  // 0 + 4.
  EXPECT_EQ(k.state.firstOperand, "0");
  EXPECT_EQ(k.state.PendingName(), "");
  EXPECT_EQ(k.Press("+ 4 ="), "4");
}

TEST(Keypad, SquaresAndCubesComputeOnTheNumberInItsBase) {
  // FF² = 255² = 65025 = FE01 in hex. "hex A + 2 sq =" adds 2² = 4 to A, giving E. 12² = 144 = 90
  // in hex. (2^64 - 1)² = 2^128 - 2^65 + 1, which in hex is fifteen F's, an E, fifteen 0's and a
  // 1.
  ExpectCases({
      {"hex FF sq", "FE01"},
      {"hex 3 cube", "1B"},
      {"hex 12 sq", "144"},
      {"bin 111 sq", "110001"},
      {"oct 7 cube", "527"},
      {"hex A + 2 sq =", "E"},  // the square is the second operand, in hex
      {"hex 3 - 5 = sq", "0"},  // "Error" counts as 0, as in "="
      {"12 sq hex", "90"},
      {"hex FFFFFFFFFFFFFFFF sq", "FFFFFFFFFFFFFFFE0000000000000001"},
  });
}

TEST(Keypad, EqualsLeavesTheStateAsTheCalculatorDefinesIt) {
  Calculator k;
  k.Press("1 + 2");
  EXPECT_TRUE(k.state.entryFlag);
  k.Press("=");
  // "=" stores the result as the first operand and clears the pending operator.
  EXPECT_EQ(k.state.firstOperand, "3");
  EXPECT_EQ(k.state.PendingName(), "");
  EXPECT_TRUE(k.state.entryFlag);  // unchanged by "="

  Calculator power;
  power.Press("2 ^ 0 . 5 =");
  EXPECT_EQ(power.state.firstOperand, "0");
  EXPECT_EQ(power.state.PendingName(), "");
}

TEST(Keypad, OtherBasesComputeInDecimalAndShowTheirDigits) {
  // 7 / 2 = 3.5 in decimal cannot be written in hex, so the conversion's error text is what the
  // display shows. In "10 + hex A =", the 10 typed in base 10 is read in hex at "=": 16 + 10 = 26
  // = 1A.
  ExpectCases({
      {"hex A * B =", "6E"},
      {"hex 3 - 5 =", "Error"},
      {"hex 7 / 2 =", "参数错误-3.5不是一个有效的一十进制数！"},
      {"hex FF + 1 =", "100"},
      {"bin 101 * 11 =", "1111"},
      {"oct 7 + 1 =", "10"},
      {"10 + hex A =", "1A"},  // the first operand is read in the base of "="
      {"hex 3 - 5 = dec", "参数错误-ERROR不是一个有效的一十六进制数！"},
  });
  Calculator negative;
  negative.Press("hex 3 - 5 =");
  // The first operand keeps the decimal -2 even though the display shows "Error".
  EXPECT_EQ(negative.state.firstOperand, "-2");
  EXPECT_FALSE(negative.state.entryFlag);
}

TEST(Keypad, BaseButtonsConvertTheDisplayOrRefuse) {
  // Hex, octal and binary refuse a negative or fractional display up front and keep it. The
  // decimal button converts from 10 to 10 through ConvertRadix, so its refusal text replaces the
  // display.
  ExpectCases({
      {"255 hex", "FF"},
      {"255 oct", "377"},
      {"255 bin", "11111111"},
      {"255 hex bin oct dec", "255"},
      {"12345678901234567890123 hex dec", "12345678901234567890123"},
      {"5 +/- hex", "-5", "负数和小数不能转换成16进制的数值"},
      {"2 . 5 oct", "2.5", "负数和小数不能转换成8进制的数值"},
      {"2 . 5 bin", "2.5", "负数和小数不能转换成2进制的数值"},
      {"2 . 5 dec", "参数错误-2.5不是一个有效的一十进制数！"},
      {"5 +/- dec", "参数错误--5不是一个有效的一十进制数！"},
      {"hex FF hex", "FF"},
  });
  Calculator refused;
  refused.Press("5 +/- hex");
  // A refused base change also leaves the current base at 10.
  EXPECT_EQ(refused.state.currentBase, 10);
}

TEST(Keypad, FunctionKeys) {
  ExpectCases({
      {"1 . 5 sq", "2.25"},
      {"1 . 23456 sq", "1.52413"},
      {"2 +/- cube", "-8"},
      {"7 . 5 +/- abs", "7.5"},
      {"7 . 9 +/- int", "-7"},
      {"30 sin", "0.5"},
      {"30 . 9 sin", "0.5"},
      {"60 cos", "0.5"},
      {"45 tan", "1"},
      {"90 tan", "0"},
      {"0 cot", "0"},
      {"1 cr", "57.29577951472"},
      {"1 cr cr", "1"},
      {"30 cr", "1718.873385442"},
      {"hex 3 - 5 = sin", "0"},
  });
  ExpectCases({{"30 sin", "0.52"}}, "5", "0");
}

TEST(Keypad, FunctionKeysLeaveThePendingOperationAlone) {
  Calculator k;
  k.Press("5 + 30 sin");
  EXPECT_EQ(k.state.PendingName(), "加");
  // sin 30 = 0.5 became the second operand of the pending "加": 5 + 0.5 = 5.5.
  EXPECT_EQ(k.Press("="), "5.5");
}

// The refusal of results longer than bounds::kResultDigits, as the keypad words it.
std::string ResultTooLarge() {
  return "结果超过" + NumberWords(bounds::kResultDigits) + "位数字，无法计算";
}

// The exponent is typed as digits, and "=" follows.
std::string Exponent(std::int64_t n) { return " ^ " + std::to_string(n) + " ="; }

TEST(Keypad, ResultsBeyondTheBoundAreRefused) {
  if (!bounds::kSmall) {
    EXPECT_EQ(ResultTooLarge(), "结果超过一百万位数字，无法计算");
  }
  const std::int64_t most = bounds::kResultDigits;
  ExpectCases({
      {"10" + Exponent(most), "0", ResultTooLarge()},  // one digit more than the bound
      {"0 . 5" + Exponent(most / 5), "0.00000"},       // written digits count, not groups
      {"0 . 5" + Exponent(most), "0", ResultTooLarge()},
      {"1 ^ 2147483647 =", "1"},
      {"0 ^ 99999999 =", "0"},
  });
  // 2^n has n log10(2) digits, its square twice as many: both within the bound.
  const auto digits = [](double n) { return static_cast<std::size_t>(n * std::log10(2.0)) + 1; };
  Calculator power;
  EXPECT_EQ(power.Press("2" + Exponent(most / 3)).size(), digits(most / 3));
  EXPECT_EQ(power.state.PendingName(), "");
  // "^ 2 =" after "=" squares the stored result, and the new result becomes the first operand
  // again.
  EXPECT_EQ(power.Press("^ 2 ="), power.state.firstOperand);
  EXPECT_EQ(power.keypad.Display().size(), digits(most / 3 * 2));
}

TEST(Keypad, TheResultBoundRefusesOnlyResultsThatExceedIt) {
  const std::int64_t most = bounds::kResultDigits;
  const auto zeros = [](std::int64_t n) { return std::string(static_cast<std::size_t>(n), '0'); };
  const std::string longest = "1" + zeros(most - 1);  // as many digits as the bound allows
  // 10^k cubed has 3k + 1 digits: at the bound for k = (most - 1) / 3, over it for k + 1.
  const std::int64_t k = (most - 1) / 3;
  // 10^(most-1) × 0.5 = 5 × 10^(most-2), which has most - 1 digits. A first operand of most + 1
  // digits times 0.1 comes back within the bound. An over-bound cube keeps the display and only
  // adds the message.
  ExpectCases({
      {"0 * " + longest + " =", "0"},
      {longest + " * 0 =", "0"},
      {"1 * " + longest + " =", longest},
      {longest + " * 1 =", longest},
      {"1 +/- * " + longest + " =", "-" + longest},
      {"3 * " + longest + " =", "3" + zeros(most - 1)},
      {longest + " * 0 . 5 =", "5" + zeros(most - 2)},
      {longest + "0 * 0 . 1 =", longest},  // an operand over the bound, a product within
      {longest + " * 10 =", "0", ResultTooLarge()},
      {longest + " * " + longest + " =", "0", ResultTooLarge()},
      {longest + " ^ 1 =", longest},
      {"1" + zeros(k) + " cube", "1" + zeros(3 * k)},
      {"1" + zeros(k + 1) + " cube", "1" + zeros(k + 1), ResultTooLarge()},
      {"10 ^ " + std::to_string(most - 1) + " =", longest},
  });
}

TEST(Keypad, TrigonometricKeysRefuseAPrecisionAboveTheirBound) {
  const std::string above = std::to_string(bounds::kTrigonometryPlaces + 1);
  const std::string refusal = ErrorText({KeypadErrorCode::TrigonometryPlaces});
  // A refused trigonometric key leaves the display at 30; abs does not depend on the precision and
  // works.
  ExpectCases({{"30 sin", "30", refusal},
               {"30 cos", "30", refusal},
               {"30 tan", "30", refusal},
               {"30 cot", "30", refusal},
               {"7 . 5 +/- abs", "7.5"}},
              "5", above.c_str());
  if (!bounds::kSmall) {
    EXPECT_EQ(refusal, "计算精度不能大于200，请在数据配置中修改");
  }
}

TEST(Keypad, NumbersOfAnyLengthChangeBase) {
  // 10^n computed in base 16 (10^300000 has 249,145 hex digits), and back to base 10.
  const std::int64_t n = std::min<std::int64_t>(300000, bounds::kResultDigits - 1);
  Calculator power;
  power.Press("hex A ^ " + *ConvertRadix(std::to_string(n), 10, 16) + " =");
  EXPECT_TRUE(power.messages.empty());
  // For n = 300000: 300000 × log16(10) ≈ 249144.7, so the result has 249145 hex digits.
  EXPECT_EQ(power.keypad.Display().size(),
            static_cast<std::size_t>(static_cast<double>(n) * std::log(10) / std::log(16)) + 1);
  power.Press("dec");
  EXPECT_EQ(power.keypad.Display(), "1" + std::string(n, '0'));

  Calculator longest;
  // Enter places the text as typed, with no length check. 1,000,001 nines pass through every base
  // and come back unchanged.
  longest.keypad.Enter(std::string(1000001, '9'));
  longest.Press("bin oct hex dec");
  EXPECT_TRUE(longest.messages.empty());
  EXPECT_EQ(longest.keypad.Display(), std::string(1000001, '9'));
}

TEST(Keypad, TheResultBoundCountsWrittenDigits) {
  // 1.1^n keeps n fraction groups (9n stored digits, over the bound) but is written with
  // n log10(1.1) integer digits and n decimals, well within it: 1.1^120000 has 4,968
  // integer digits, then the five decimals the setting keeps.
  const std::int64_t n = bounds::kResultDigits * 12 / 100;
  Calculator power;
  power.Press("1 . 1" + Exponent(n));
  EXPECT_TRUE(power.messages.empty());
  // The display is the integer digits, the point and the five decimals the setting keeps.
  const auto integerDigits = static_cast<std::size_t>(static_cast<double>(n) * std::log10(1.1)) + 1;
  EXPECT_EQ(power.keypad.Display().size(), integerDigits + 1 + 5);
  if (!bounds::kSmall) {
    EXPECT_EQ(power.keypad.Display().substr(0, 10), "1325009484");
  }

  // The keys that do not make a number longer take any display.
  const std::string nines(bounds::kResultDigits + 5, '9');
  // int and abs never lengthen the number, so a display over the bound passes them without a
  // refusal.
  for (const char *key : {"int", "abs"}) {
    Calculator k;
    k.keypad.Enter(nines);
    k.Press(key);
    EXPECT_TRUE(k.messages.empty()) << key;
    EXPECT_EQ(k.keypad.Display(), nines) << key;
  }
  Calculator sine;
  sine.keypad.Enter(nines);  // 10^k - 1 = 279 (mod 360) for k >= 3
  sine.Press("sin");
  EXPECT_TRUE(sine.messages.empty());
  Calculator reduced;
  // A fresh Calculator computes sin 279, which must equal the sine of the huge angle.
  EXPECT_EQ(sine.keypad.Display(), reduced.Press("279 sin"));

  Calculator square;
  // (10^m - 1)² has 2m digits; with m = most/2 + 1 that is at least most + 1, one over the bound.
  square.keypad.Enter(std::string(bounds::kResultDigits / 2 + 1, '9'));
  square.Press("sq");
  EXPECT_EQ(square.messages, std::vector<std::string>{ResultTooLarge()});
}

TEST(Keypad, PowersOfMinusOneTakeTheSignOfTheExponentsParity) {
  // The exponents go past 32 bits: 4294967296 = 2^32 is even and 4294967297 is odd, and 2147483648
  // = 2^31 is even, so the sign still follows parity.
  ExpectCases({
      {"1 +/- ^ 4294967296 =", "1"},
      {"1 +/- ^ 4294967297 =", "-1"},
      {"1 +/- ^ 99999999999999999999999999 =", "-1"},
      {"1 +/- ^ 2147483647 =", "-1"},
      {"1 +/- ^ 2147483648 =", "1"},
  });
}

TEST(Keypad, TypedCharactersAreFilteredByBase) {
  struct TypedCase {
    int base;
    const char *typed;
    const char *display;
  } cases[] = {
      {16, "a1f", "A1F"},    {16, "g.", "0"},        {10, "a8.5", "8.5"}, {8, "8179", "17"},
      {2, "2101", "101"},    {10, "1*", "0"},        {10, "6/4=", "1.5"}, {10, "6/4\r", "1.5"},
      {10, "2^10=", "1024"}, {2, "11^11=", "11011"}, {10, "7%4=", "3"},   {16, "7%4=", "74"},
      {10, "7\\2=", "3"},    {16, "F\\2=", "7"},
  };
  for (const auto &c : cases) {
    Calculator k;
    k.keypad.ChangeBase(c.base);
    // A carriage return is passed as 13 and works as "=". Characters outside the base are dropped:
    // 8 and 9 in octal leave "17". "%" is mod in base 10 but is not taken in base 16, so 7 and 4
    // join into 74. Binary 11^11 is 3³ = 27 = 11011.
    for (const char *t = c.typed; *t; ++t) k.keypad.TypeCharacter(*t == '\r' ? 13 : *t);
    EXPECT_EQ(k.keypad.Display(), c.display) << c.base << " " << c.typed;
  }
  Calculator k;
  EXPECT_FALSE(k.keypad.TypeCharacter('x'));
  // TypeCharacter reports whether it took the character: 'x' is ignored, and 27 (Escape) is taken.
  EXPECT_TRUE(k.keypad.TypeCharacter(27));
}

TEST(Keypad, SaysWhichDisplaysAreResultsForTheHistory) {
  struct Case {
    std::string keys;
    std::vector<std::string> results;
  } cases[] = {
      {"1 + 2 =", {"3"}},
      {"1 + 2 = =", {"3"}},  // the second "=" computes nothing
      {"3 abs sq", {"3", "9"}},
      {"30 sin", {"0.5"}},
      {"hex A * B =", {"6E"}},
      {"hex FF sq", {"FE01"}},
      {"hex 3 - 5 =", {}},  // "Error"
      {"hex 7 / 2 =", {}},  // the conversion's refusal of 3.5
      {"7 / 0 =", {}},
      {"2 ^ 0 . 5 =", {}},
      {"1 cr", {"57.29577951472"}},
      {"999999999999 cr", {}},  // written with an exponent
      {"5 + 2", {}},
  };
  // results records a display only when the Outcome marks it as a result, so refusals, "Error" and
  // pending entries add nothing.
  for (const Case &c : cases) {
    Calculator k;
    k.Press(c.keys);
    EXPECT_EQ(k.results, c.results) << c.keys;
  }
}

TEST(Keypad, PasteAndHistoryEnterANumberAsTyped) {
  Calculator k;
  k.Press("7 +");
  // With "加" pending, the paste becomes the second operand and its thousands comma is dropped.
  k.Note(k.keypad.Paste("1,234"));
  EXPECT_EQ(k.keypad.Display(), "1234");
  EXPECT_TRUE(k.state.entryFlag);
  EXPECT_EQ(k.state.PendingName(), "加");
  k.Note(k.keypad.Paste("1,5"));
  EXPECT_EQ(k.messages, std::vector<std::string>{ErrorText({KeypadErrorCode::CommaNotThousands})});
  EXPECT_EQ(k.keypad.Display(), "1234");
  // Typing after a paste appends to it: 12345 + 7 = 12352.
  EXPECT_EQ(k.Press("5 ="), "12352");
  k.Note(k.keypad.Enter("42"));
  // Enter also counts as typed, so the next digit is appended: 42 then 1.
  EXPECT_EQ(k.Press("1"), "421");
}

TEST(Keypad, ExhaustedMemoryShowsAMessageAndKeepsTheState) {
  // The limit leaves room for the keypad's own copy of the display (the first operand is
  // short), not for the work of any of these keys; the cube stays within the result bound.
  const std::string nines(std::min<std::size_t>(200'000, bounds::kResultDigits / 3), '9');
  const std::string pasted = "1" + nines;
  // The limit is the digit count plus a quarter of it.
  const std::size_t limit = nines.size() + nines.size() / 4;
  const std::pair<const char *, std::function<Keypad::Outcome(Keypad &)>> keys[] = {
      {"hex", [](Keypad &k) { return k.ChangeBase(16); }},
      {"bin", [](Keypad &k) { return k.ChangeBase(2); }},
      {"sq", [](Keypad &k) { return k.Function(FunctionKey::Square); }},
      {"cube", [](Keypad &k) { return k.Function(FunctionKey::Cube); }},
      {"=", [](Keypad &k) { return k.Equals(); }},
      {"paste", [&](Keypad &k) { return k.Paste(pasted); }},
  };
  for (const auto &[name, key] : keys) {
    SCOPED_TRACE(name);
    Calculator k;
    k.Press("2 *");
    k.keypad.Enter(nines);
    // The state is copied before the key, so each field can be compared after the refusal.
    const CalculatorState before = k.state;
    std::optional<Keypad::Outcome> outcome;
    {
      const AllocationLimit exhausted(limit);
      outcome = key(k.keypad);
    }
    // Note runs after the limit's scope has closed, since building and storing the message text
    // allocates.
    k.Note(*outcome);
    EXPECT_EQ(k.messages, std::vector<std::string>{ErrorText({KeypadErrorCode::OutOfMemory})});
    EXPECT_TRUE(k.keypad.Display() == nines);
    EXPECT_EQ(k.state.currentBase, before.currentBase);
    EXPECT_TRUE(k.state.firstOperand == before.firstOperand);
    EXPECT_EQ(k.state.pendingOperator, before.pendingOperator);
    EXPECT_EQ(k.state.entryFlag, before.entryFlag);
    // With the memory back, the same key works.
    k.Note(key(k.keypad));
    // With the limit gone the same key succeeds and adds no second message, and the display
    // changes.
    EXPECT_EQ(k.messages.size(), 1u);
    EXPECT_TRUE(k.keypad.Display() != nines);
  }
}

TEST(Keypad, BackspaceAndSignRemoveWholeCharactersOfAMessage) {
  Calculator k;
  k.keypad.Enter("参数错误-2.5不是一个有效的一十进制数！");
  // Backspace removes the whole last character of the message text, not one of its bytes.
  k.keypad.Backspace();
  EXPECT_EQ(k.keypad.Display(), "参数错误-2.5不是一个有效的一十进制数");
  k.keypad.ChangeSign();  // the text holds a "-": its first character goes
  EXPECT_EQ(k.keypad.Display(), "数错误-2.5不是一个有效的一十进制数");
  k.keypad.Enter("数");
  k.keypad.Backspace();
  // Backspace on a one-character display leaves "0".
  EXPECT_EQ(k.keypad.Display(), "0");
}

TEST(Keypad, ClearEntryAndClearAll) {
  Calculator k;
  k.Press("5 + 2 ce");
  // "ce" with an operator pending empties the first operand and clears entryFlag; the operator
  // stays.
  EXPECT_EQ(k.state.firstOperand, "");
  EXPECT_EQ(k.state.PendingName(), "加");
  EXPECT_FALSE(k.state.entryFlag);
  k.Press("3 ce");  // firstOperand already empty: the flag stays
  EXPECT_TRUE(k.state.entryFlag);
  k.Press("c");
  EXPECT_EQ(k.state.PendingName(), "");
  EXPECT_FALSE(k.state.entryFlag);
  k.Press("1 + 2 *");  // a second operator key replaces the first: the 1 is lost
  EXPECT_EQ(k.state.firstOperand, "2");
  EXPECT_EQ(k.state.PendingName(), "乘");
  k.Press("5 + *");  // two in a row take the "0" the first one left
  EXPECT_EQ(k.state.firstOperand, "0");
  EXPECT_EQ(k.state.PendingName(), "乘");
}

TEST(TrimDecimals, CutsNeverRounds) {
  struct TrimCase {
    const char *result, *places, *trimmed;
  } cases[] = {
      {"3.14159265", "5", "3.14159"},
      {"2.5", "5", "2.5"},
      {"3.75", "0", "3."},
      {"1.503", "2", "1.50"},
      {"1.503", "", "1."},
      {"3.75", "-1", "3"},
      {"3.75", "-9", ""},
      {"42", "0", "42"},
      {"0.123", "2.5", "0.12"},
  };
  // The places text is read as an integer: "" counts as 0 and keeps the point, and "2.5" keeps 2.
  // -1 drops the point as well, while -9 cuts more than the text holds and leaves "". A number
  // with no point comes back unchanged.
  for (const auto &c : cases) {
    EXPECT_EQ(TrimDecimals(c.result, c.places), c.trimmed) << c.result << " " << c.places;
  }
}

}  // namespace
