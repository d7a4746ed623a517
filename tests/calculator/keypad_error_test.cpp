/*
 * Tests the sentences and message kinds of KeypadError. ErrorText builds the text from the code
 * and, for some codes, a base or the offending text, and KindOf picks Warning or Plain per code.
 * NumberWords writes integers in Chinese numerals; those words fill the bases and bounds inside
 * the sentences. Texts that hold a bound are checked only when bounds::kSmall is false, since they
 * spell the bound's value.
 */
#include "calculator/keypad_error.hpp"

#include <gtest/gtest.h>

#include "engine/bounds.hpp"

namespace {

using Code = KeypadErrorCode;

TEST(KeypadError, EachSaysWhyInOneSentence) {
  struct Case {
    KeypadError error;
    const char *text;
    MessageKind kind;
  } cases[] = {
      {{Code::NothingToPaste}, "剪贴板中没有可以粘贴的数", MessageKind::Warning},
      {{Code::NotANumberOfBase, 16}, "粘贴的内容不是一个十六进制数", MessageKind::Warning},
      {{Code::NotANumberOfBase, 2}, "粘贴的内容不是一个二进制数", MessageKind::Warning},
      {{Code::MoreThanOneNumber}, "粘贴的内容不止一个数，请只复制一个数", MessageKind::Warning},
      {{Code::CommaNotThousands}, "“,”只能用作千位分隔符，例如 1,234,567.5",
       MessageKind::Warning},
      {{Code::NegativeInBase, 8}, "八进制的数不能是负数", MessageKind::Warning},
      {{Code::FractionInBase, 16}, "十六进制的数不能是小数", MessageKind::Warning},
      {{Code::ZeroDivisor}, "除数不能为零", MessageKind::Warning},
      {{Code::ExponentNotWhole}, "开方数不能为小数和负数", MessageKind::Plain},
      {{Code::BaseChangeRefused, 16}, "负数和小数不能转换成16进制的数值", MessageKind::Plain},
      {{Code::OutOfMemory}, "内存不足，无法完成这次计算", MessageKind::Warning},
      {{Code::NotADigitOfBase, 10, "2.5"}, "参数错误-2.5不是一个有效的一十进制数！",
       MessageKind::Warning},
      {{Code::NotADigitOfBase, 16, "ERROR"}, "参数错误-ERROR不是一个有效的一十六进制数！",
       MessageKind::Warning},
      {{Code::BaseOutOfRange}, "参数错误-进制只能在2-36之间", MessageKind::Warning},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(ErrorText(c.error), c.text);
    // The kind is checked per code, and the text is printed on failure to show which case failed.
    EXPECT_EQ(KindOf(c.error.code), c.kind) << c.text;
  }
  if (!bounds::kSmall) {
    EXPECT_EQ(ErrorText({Code::TooManyDigits}), "粘贴的数超过一百万位数字");
    EXPECT_EQ(ErrorText({Code::ResultTooLarge}), "结果超过一百万位数字，无法计算");
    EXPECT_EQ(ErrorText({Code::TrigonometryPlaces}), "计算精度不能大于200，请在数据配置中修改");
  }
}

TEST(KeypadError, NumbersInWords) {
  const std::pair<std::int64_t, const char *> words[] = {
      {0, "零"},          {2, "二"},           {10, "一十"},         {16, "一十六"},
      {19, "一十九"},     {20, "二十"},        {36, "三十六"},       {105, "一百零五"},
      {1005, "一千零五"}, {10010, "一万零一十"}, {65536, "六万五千五百三十六"},
      {100000, "一十万"}, {1000000, "一百万"}, {100000000, "一亿"}};
  // Ten and sixteen begin with the word for one ten, and a gap between places, as in 105 or 10010,
  // writes a single zero word.
  for (const auto &[n, text] : words) EXPECT_EQ(NumberWords(n), text) << n;
}

}  // namespace
