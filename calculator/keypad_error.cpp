#include "calculator/keypad_error.hpp"

#include "calculator/convert_radix.hpp"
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
  }
  return {};
}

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
