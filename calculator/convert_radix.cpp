#include "calculator/convert_radix.hpp"

#include <algorithm>
#include <vector>

#include "app/number_text.hpp"
#include "engine/bignum/radix.hpp"

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string NumberWords(std::int64_t n) {
  static constexpr const char *kNumerals[] = {"零", "一", "二", "三", "四",
                                              "五", "六", "七", "八", "九"};
  static constexpr const char *kPlaces[] = {"", "十", "百", "千"};
  static constexpr const char *kMyriads[] = {"", "万", "亿", "万亿", "亿亿"};
  if (n <= 0) return kNumerals[0];
  std::vector<int> myriads;  // groups of four digits, least significant first
  for (; n > 0; n /= 10000) myriads.push_back(static_cast<int>(n % 10000));
  std::string words;
  bool gap = false;  // zeros since the last numeral written: one "零" stands for them
  for (std::size_t m = myriads.size(); m-- > 0;) {
    static constexpr int kPowers[] = {1, 10, 100, 1000};
    for (int place = 3; place >= 0; --place) {
      const int digit = myriads[m] / kPowers[place] % 10;
      if (digit == 0) {
        gap = gap || !words.empty();
        continue;
      }
      if (gap) words += kNumerals[0];
      words += std::string(kNumerals[digit]) + kPlaces[place];
      gap = false;
    }
    if (myriads[m] != 0) words += kMyriads[m];
  }
  return words;
}

std::string ConvertRadix(std::string_view text, int fromBase, int toBase) {
  if (fromBase < radix::kSmallestBase || toBase < radix::kSmallestBase ||
      fromBase > radix::kLargestBase || toBase > radix::kLargestBase) {
    return "参数错误-进制只能在2-36之间";
  }
  std::string s = ReplaceFullWidthForms(text);
  std::transform(s.begin(), s.end(), s.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
  radix::Digits digits(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const int value = DigitValue(s[i]);
    if (value < 0 || value >= fromBase) {
      return "参数错误-" + s + "不是一个有效的" + BaseWord(fromBase) + "进制数！";
    }
    digits[i] = static_cast<radix::Digit>(value);
  }
  if (fromBase == toBase) return s;
  const radix::Digits converted = radix::Converted(digits, fromBase, toBase);
  std::string out(converted.size(), '0');
  for (std::size_t i = 0; i < converted.size(); ++i) out[i] = kDigits[converted[i]];
  return out;
}
