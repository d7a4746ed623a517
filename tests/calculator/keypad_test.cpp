#include "calculator/keypad.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "calculator/convert_radix.hpp"
#include "engine/bounds.hpp"
#include "tests/engine/bignum/unl_num_testing.hpp"

namespace {

// A keypad in the state the main window's creation step leaves it in, driven by a script
// of keys separated by spaces: a number types its digits, "." "+/-" "bs" "ce" "c" are
// the entry keys, "+" "-" "*" "/" "\" "mod" "^" the operator keys, "=" equals, "hex"
// "dec" "oct" "bin" the base buttons, "sin" "cos" "tan" "cot" "abs" "int" "sq" "cube"
// "cr" the function keys.
struct Calculator {
  explicit Calculator(std::string decimalPlaces = "5", std::string precision = "3") {
    state.currentBase = 10;
    state.decimalPlacesText = std::move(decimalPlaces);
    state.precisionText = std::move(precision);
    keypad.SetDisplay("0");
    state.firstOperand = "0";
  }

  // Runs the keys; returns the display. Messages are collected in `messages`.
  std::string Press(std::string_view script) {
    std::istringstream keys{std::string(script)};
    for (std::string key; keys >> key;) Key(key);
    return keypad.Display();
  }

  void Key(const std::string &key) {
    const std::pair<const char *, std::string_view> operators[] = {
        {"+", operation::kAdd},    {"-", operation::kSubtract},   {"*", operation::kMultiply},
        {"/", operation::kDivide}, {"\\", operation::kIntDivide}, {"mod", operation::kMod},
        {"^", operation::kPower}};
    for (const auto &[name, op] : operators) {
      if (key == name) return keypad.Operator(op);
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
    if (key == ".") return keypad.Point();
    if (key == "+/-") return keypad.ChangeSign();
    if (key == "bs") return keypad.Backspace();
    if (key == "ce") return keypad.ClearEntry();
    if (key == "c") return keypad.ClearAll();
    for (char digit : key) keypad.Digit(digit);
  }

  void Note(const std::optional<KeypadError> &error) {
    if (error) messages.push_back(ErrorText(*error));
  }

  CalculatorState state;
  Keypad keypad{state};
  std::vector<std::string> messages;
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
    const std::string message = calculator.messages.empty() ? "" : calculator.messages.back();
    EXPECT_EQ(message, c.message) << c.keys;
  }
}

TEST(Keypad, EntryKeysChangeTheDisplayAsOnACalculator) {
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
  ExpectCases({{"7 / 2 =", "3"}, {"9 / 10 =", "0."}, {"1 . 5 sq", "2."}}, "0");
  ExpectCases({{"22 / 7 =", "3.142857142857"}}, "12");
  ExpectCases({{"1 / 3 =", "0.3333333"}}, "007");
  ExpectCases({{"1 / 3 =", "0.33333"}}, "5.5");
}

TEST(Keypad, AZeroDivisorIsRefusedWithAWarningThenZero) {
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
  EXPECT_EQ(k.state.firstOperand, "0");
  EXPECT_EQ(k.state.pendingOperator, "");
  EXPECT_EQ(k.Press("+ 4 ="), "4");
}

TEST(Keypad, SquaresAndCubesComputeOnTheNumberInItsBase) {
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
  EXPECT_EQ(k.state.firstOperand, "3");
  EXPECT_EQ(k.state.pendingOperator, "");
  EXPECT_TRUE(k.state.entryFlag);  // unchanged by "="

  Calculator power;
  power.Press("2 ^ 0 . 5 =");
  EXPECT_EQ(power.state.firstOperand, "0");
  EXPECT_EQ(power.state.pendingOperator, "");
}

TEST(Keypad, OtherBasesComputeInDecimalAndShowTheirDigits) {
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
  EXPECT_EQ(negative.state.firstOperand, "-2");
  EXPECT_FALSE(negative.state.entryFlag);
}

TEST(Keypad, BaseButtonsConvertTheDisplayOrRefuse) {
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
  EXPECT_EQ(k.state.pendingOperator, "加");
  EXPECT_EQ(k.Press("="), "5.5");
}

// The refusal of results longer than bounds::kResultDigits, as the keypad words it.
std::string ResultTooLarge() {
  return "结果超过" + NumberWords(bounds::kResultDigits) + "位数字，无法计算";
}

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
  EXPECT_EQ(power.state.pendingOperator, "");
  EXPECT_EQ(power.Press("^ 2 ="), power.state.firstOperand);
  EXPECT_EQ(power.keypad.Display().size(), digits(most / 3 * 2));
}

TEST(Keypad, TheResultBoundRefusesOnlyResultsThatExceedIt) {
  const std::int64_t most = bounds::kResultDigits;
  const auto zeros = [](std::int64_t n) { return std::string(static_cast<std::size_t>(n), '0'); };
  const std::string longest = "1" + zeros(most - 1);  // as many digits as the bound allows
  // 10^k cubed has 3k + 1 digits: at the bound for k = (most - 1) / 3, over it for k + 1.
  const std::int64_t k = (most - 1) / 3;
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
  power.Press("hex A ^ " + ConvertRadix(std::to_string(n), 10, 16) + " =");
  EXPECT_TRUE(power.messages.empty());
  EXPECT_EQ(power.keypad.Display().size(),
            static_cast<std::size_t>(static_cast<double>(n) * std::log(10) / std::log(16)) + 1);
  power.Press("dec");
  EXPECT_EQ(power.keypad.Display(), "1" + std::string(n, '0'));

  Calculator longest;
  longest.keypad.SetDisplay(std::string(1000001, '9'));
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
  const auto integerDigits = static_cast<std::size_t>(static_cast<double>(n) * std::log10(1.1)) + 1;
  EXPECT_EQ(power.keypad.Display().size(), integerDigits + 1 + 5);
  if (!bounds::kSmall) {
    EXPECT_EQ(power.keypad.Display().substr(0, 10), "1325009484");
  }

  // The keys that do not make a number longer take any display.
  const std::string nines(bounds::kResultDigits + 5, '9');
  for (const char *key : {"int", "abs"}) {
    Calculator k;
    k.keypad.SetDisplay(nines);
    k.Press(key);
    EXPECT_TRUE(k.messages.empty()) << key;
    EXPECT_EQ(k.keypad.Display(), nines) << key;
  }
  Calculator sine;
  sine.keypad.SetDisplay(nines);  // 10^k - 1 = 279 (mod 360) for k >= 3
  sine.Press("sin");
  EXPECT_TRUE(sine.messages.empty());
  Calculator reduced;
  EXPECT_EQ(sine.keypad.Display(), reduced.Press("279 sin"));

  Calculator square;
  square.keypad.SetDisplay(std::string(bounds::kResultDigits / 2 + 1, '9'));
  square.Press("sq");
  EXPECT_EQ(square.messages, std::vector<std::string>{ResultTooLarge()});
}

TEST(Keypad, PowersOfMinusOneTakeTheSignOfTheExponentsParity) {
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
    k.state.currentBase = c.base;
    for (const char *t = c.typed; *t; ++t) k.keypad.TypeCharacter(*t == '\r' ? 13 : *t);
    EXPECT_EQ(k.keypad.Display(), c.display) << c.base << " " << c.typed;
  }
  Calculator k;
  EXPECT_FALSE(k.keypad.TypeCharacter('x').taken);
  EXPECT_TRUE(k.keypad.TypeCharacter(27).taken);
}

TEST(Keypad, BackspaceAndSignRemoveWholeCharactersOfAMessage) {
  Calculator k;
  k.keypad.SetDisplay("参数错误-2.5不是一个有效的一十进制数！");
  k.keypad.Backspace();
  EXPECT_EQ(k.keypad.Display(), "参数错误-2.5不是一个有效的一十进制数");
  k.keypad.ChangeSign();  // the text holds a "-": its first character goes
  EXPECT_EQ(k.keypad.Display(), "数错误-2.5不是一个有效的一十进制数");
  k.keypad.SetDisplay("数");
  k.keypad.Backspace();
  EXPECT_EQ(k.keypad.Display(), "0");
}

TEST(Keypad, ClearEntryAndClearAll) {
  Calculator k;
  k.Press("5 + 2 ce");
  EXPECT_EQ(k.state.firstOperand, "");
  EXPECT_EQ(k.state.pendingOperator, "加");
  EXPECT_FALSE(k.state.entryFlag);
  k.Press("3 ce");  // firstOperand already empty: the flag stays
  EXPECT_TRUE(k.state.entryFlag);
  k.Press("c");
  EXPECT_EQ(k.state.pendingOperator, "");
  EXPECT_FALSE(k.state.entryFlag);
  k.Press("1 + 2 *");  // a second operator key replaces the first: the 1 is lost
  EXPECT_EQ(k.state.firstOperand, "2");
  EXPECT_EQ(k.state.pendingOperator, "乘");
  k.Press("5 + *");  // two in a row take the "0" the first one left
  EXPECT_EQ(k.state.firstOperand, "0");
  EXPECT_EQ(k.state.pendingOperator, "乘");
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
  for (const auto &c : cases) {
    EXPECT_EQ(TrimDecimals(c.result, c.places), c.trimmed) << c.result << " " << c.places;
  }
}

TEST(ConvertRadix, ConvertsAndNamesWhatItCannot) {
  struct RadixCase {
    const char *text;
    int from, to;
    const char *result;
  } cases[] = {
      {"255", 10, 16, "FF"},
      {"ff", 16, 10, "255"},
      {"ＦＦ", 16, 2, "11111111"},
      {"007", 8, 10, "7"},
      {"0", 10, 2, "0"},
      {"", 10, 16, "0"},
      {"", 10, 10, ""},
      {"z", 36, 10, "35"},
      {"35", 10, 36, "Z"},
      {"1000000000", 10, 16, "3B9ACA00"},
      {"3B9ACA00", 16, 10, "1000000000"},
      {"18446744073709551616", 10, 16, "10000000000000000"},
      {"2.5", 10, 16, "参数错误-2.5不是一个有效的一十进制数！"},
      {"Error", 16, 10, "参数错误-ERROR不是一个有效的一十六进制数！"},
      {"12", 2, 10, "参数错误-12不是一个有效的二进制数！"},
      {"9", 8, 10, "参数错误-9不是一个有效的八进制数！"},
      {"1", 1, 10, "参数错误-进制只能在2-36之间"},
      {"1", 10, 37, "参数错误-进制只能在2-36之间"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ConvertRadix(c.text, c.from, c.to), c.result)
        << c.text << " " << c.from << "->" << c.to;
  }
  EXPECT_EQ(BaseWord(20), "二十");
  const std::pair<std::int64_t, const char *> words[] = {
      {0, "零"},          {10, "一十"},          {105, "一百零五"},
      {1005, "一千零五"}, {10010, "一万零一十"}, {65536, "六万五千五百三十六"},
      {100000, "一十万"}, {1000000, "一百万"},   {100000000, "一亿"}};
  for (const auto &[n, text] : words) EXPECT_EQ(NumberWords(n), text) << n;
  EXPECT_EQ(BaseWord(36), "三十六");
  EXPECT_EQ(BaseWord(19), "一十九");
}

std::string RandomDecimal(std::mt19937 &random, std::size_t length) {
  std::string digits(1, char('1' + random() % 9));
  while (digits.size() < length) digits += char('0' + random() % 10);
  return digits;
}

TEST(ConvertRadix, RoundTripsLongNumbersExactly) {
  std::mt19937 random(20261211);
  for (int length : {1, 9, 10, 100, 1000, 10000}) {
    const std::string digits = RandomDecimal(random, length);
    for (int base : {2, 8, 16, 36}) {
      const std::string converted = ConvertRadix(digits, 10, base);
      EXPECT_EQ(ConvertRadix(converted, base, 10), digits) << length << " " << base;
    }
  }
  {
    // Every halving step of the conversion, on short numbers.
    const ScopedThresholds tiny(kTinyThresholds);
    for (int length : {2, 10, 19, 50, 200, 1000}) {
      const std::string digits = RandomDecimal(random, length);
      for (int base : {2, 3, 8, 16, 36}) {
        const std::string converted = ConvertRadix(digits, 10, base);
        EXPECT_EQ(ConvertRadix(converted, base, 10), digits) << length << " " << base;
      }
    }
  }
  // Powers of the target base are where block boundaries go wrong.
  EXPECT_EQ(ConvertRadix("1" + std::string(4096, '0'), 16, 2), "1" + std::string(16384, '0'));
  EXPECT_EQ(ConvertRadix(std::string(4096, 'F'), 16, 2), std::string(16384, '1'));
}

TEST(ConvertRadix, MillionDigitNumbersConvertBothWays) {
  std::mt19937 random(5);
  const std::string million = RandomDecimal(random, 1'000'000);
  EXPECT_EQ(ConvertRadix(ConvertRadix(million, 10, 16), 16, 10), million);
  const std::string shorter = RandomDecimal(random, 200'000);
  EXPECT_EQ(ConvertRadix(ConvertRadix(ConvertRadix(shorter, 10, 2), 2, 8), 8, 10), shorter);

  // 10^n = 2^n 5^n: n log16(10) hex digits, the last n / 4 of them zeros.
  const std::size_t n = 300'001;
  const std::string hex = ConvertRadix("1" + std::string(n, '0'), 10, 16);
  EXPECT_EQ(hex.size(), 249146u);
  EXPECT_EQ(hex.find_last_not_of('0'), hex.size() - 1 - n / 4);
  // 16^100000 from the conversion and from squarings.
  UnlNum power = Num("1"), square = Num("16");
  for (int n = 100'000; n > 0; n /= 2) {
    if (n % 2 == 1) power = UnlNum::Multiply(power, square);
    square = UnlNum::Multiply(square, square);
  }
  EXPECT_EQ(ConvertRadix("1" + std::string(100'000, '0'), 16, 10), power.ToText());
}

}  // namespace
