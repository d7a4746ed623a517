/*
 * Turns a KeypadError into the one Chinese sentence the user reads and chooses whether it is shown
 * plain or with the warning sign. ErrorText fills in the error's base, its quoted subject and the
 * limits from engine/bounds.hpp, naming a base through BaseName or NumberWords. NumberWords splits
 * a number into four-digit groups and writes each with place and group words.
 */
#include "calculator/keypad_error.hpp"

#include <vector>

#include "engine/bounds.hpp"

std::string ErrorText(const KeypadError &error) {
  switch (error.code) {
    case KeypadErrorCode::NothingToPaste:
      return "剪贴板中没有可以粘贴的数";
    case KeypadErrorCode::NotANumberOfBase:
      return "粘贴的内容不是一个" + BaseName(error.base) + "数";
    case KeypadErrorCode::MoreThanOneNumber:
      return "粘贴的内容不止一个数，请只复制一个数";
    case KeypadErrorCode::CommaNotThousands:
      return "“,”只能用作千位分隔符，例如 1,234,567.5";
    case KeypadErrorCode::TooManyDigits:
      return "粘贴的数超过" + NumberWords(bounds::kPastedDigits) + "位数字";
    case KeypadErrorCode::NegativeInBase:
      return BaseName(error.base) + "的数不能是负数";
    case KeypadErrorCode::FractionInBase:
      return BaseName(error.base) + "的数不能是小数";
    case KeypadErrorCode::ZeroDivisor:
      return "除数不能为零";
    case KeypadErrorCode::ResultTooLarge:
      return "结果超过" + NumberWords(bounds::kResultDigits) + "位数字，无法计算";
    case KeypadErrorCode::ExponentNotWhole:
      return "开方数不能为小数和负数";
    case KeypadErrorCode::TrigonometryPlaces:
      return "计算精度不能大于" + std::to_string(bounds::kTrigonometryPlaces) +
             "，请在数据配置中修改";
    case KeypadErrorCode::BaseChangeRefused:
      return "负数和小数不能转换成" + std::to_string(error.base) + "进制的数值";
    case KeypadErrorCode::OutOfMemory:
      return "内存不足，无法完成这次计算";
    case KeypadErrorCode::NotADigitOfBase:
      // The base is written through NumberWords, so base 16 reads "一十六进制".
      return "参数错误-" + error.subject + "不是一个有效的" + NumberWords(error.base) + "进制数！";
    case KeypadErrorCode::BaseOutOfRange:
      return "参数错误-进制只能在2-36之间";
  }
  // Reached only for a value outside the listed codes; the user then gets an empty text.
  return {};
}

// Only these three codes are plain notes; every other code gets the warning sign.
MessageKind KindOf(KeypadErrorCode code) {
  switch (code) {
    case KeypadErrorCode::ExponentNotWhole:
    case KeypadErrorCode::BaseChangeRefused:
    case KeypadErrorCode::ResultTooLarge:
      return MessageKind::Plain;
    default:
      return MessageKind::Warning;
  }
}

// Any base besides 16, 8 and 2, such as 36, is named decimal.
std::string BaseName(int base) {
  switch (base) {
    case 16:
      return "十六进制";
    case 8:
      return "八进制";
    case 2:
      return "二进制";
    default:
      return "十进制";
  }
}

std::string NumberWords(std::int64_t n) {
  static constexpr const char *kNumerals[] = {"零", "一", "二", "三", "四",
                                              "五", "六", "七", "八", "九"};
  static constexpr const char *kPlaces[] = {"", "十", "百", "千"};
  static constexpr const char *kMyriads[] = {"", "万", "亿", "万亿", "亿亿"};
  // Zero and negative numbers both give "零"; no sign is written.
  if (n <= 0) return kNumerals[0];
  std::vector<int> myriads;  // groups of four digits, least significant first
  // 65536 gives the groups {5536, 6}, read back from the last.
  for (; n > 0; n /= 10000) myriads.push_back(static_cast<int>(n % 10000));
  std::string words;
  bool gap = false;  // zeros since the last numeral written: one "零" stands for them
  for (std::size_t m = myriads.size(); m-- > 0;) {
    static constexpr int kPowers[] = {1, 10, 100, 1000};
    for (int place = 3; place >= 0; --place) {
      const int digit = myriads[m] / kPowers[place] % 10;
      if (digit == 0) {
        // A gap opens only after something is written, so the leading zeros of the top group write
        // nothing; 1005 gives "一千", then one "零" for two zeros, then "五".
        gap = gap || !words.empty();
        continue;
      }
      if (gap) words += kNumerals[0];
      words += std::string(kNumerals[digit]) + kPlaces[place];
      gap = false;
    }
    // An all-zero group gets no group word, so 1000000, groups {0, 100}, gives "一百万".
    if (myriads[m] != 0) words += kMyriads[m];
  }
  return words;
}
