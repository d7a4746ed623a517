/*
 * Builds the main window's help text as one string and fills its two numbers from the engine's
 * bounds, so that the history length and the largest setting the text states always match the
 * limits the program enforces.
 */
#include "engine/bounds.hpp"
#include "services/help_texts.hpp"

// The adjacent literals join into one string, so "最近的%" and "1个结果" form the marker %1; the first
// arg() fills the lowest marker (%1, history entries) and the second fills %2 (largest setting).
// The "%" before " 为求余" is followed by a space, so it is no marker and stays as typed.
QString MainWindowHelpText() {
  // The overview, then what users ask about first: which keys type what, copying and
  // pasting, the history, the angles of the trigonometric keys and the two settings.
  return QStringLiteral(
             "Zorvik超级计算器是一款非常实用的科学计算器软件。\r\n"
             "能完成16进制，10进制，8进制，2进制互相之间的转换。\r\n"
             "能完成平方，立方，N次方的运算。\r\n"
             "能正弦，余弦，正切，余切，求余，取整，取绝对值，角弧度转换等运算。\r\n"
             "\r\n"
             "同时能够进行算式解析，曲线拟合，联立方程，概要统计，微积分，复数运算\r\n"
             "矩阵运算，傅立叶变换等常用计算器所没有的功能。\r\n"
             "\r\n"
             "键盘\r\n"
             "  0～9 和小数点“.”输入数字；十六进制时 A～F（大小写均可）也是数字。\r\n"
             "  + - * / 为加、减、乘、除；\\ 为整除；% 为求余（Mod）；^ 为 N 次方（x^y）。\r\n"
             "  Enter 或 = 为等于；Backspace 退格；Esc 清除输入（CE）；Delete 全部清除（C）；\r\n"
             "  F9 改变正负号（+/-）。其他键用鼠标按；按钮的提示里写着它的键盘按键。\r\n"
             "\r\n"
             "复制、粘贴和历史结果\r\n"
             "  Ctrl+C 复制显示框中的整个数（选中一部分时只复制选中的部分）。\r\n"
             "  Ctrl+V 或 Shift+Insert 把剪贴板中的数粘贴到显示框，如同用键盘输入；\r\n"
             "  鼠标中键粘贴选中的文字。不是当前进制的数不会被粘贴，并提示原因。\r\n"
             "  "
             "显示框的右键菜单有“复制”、“粘贴”和“历史结果”：最近的%"
             "1个结果，选一个即放回显示框；\r\n"
             "  “清除历史”清空历史结果。\r\n"
             "\r\n"
             "正弦、余弦、正切、余切\r\n"
             "  Sin、Cos、Tan、Cotan 的参数是角度，并且只取它的整数部分：30.9 按 30 度计算。\r\n"
             "  C/R 把显示的数在弧度和角度之间换算。\r\n"
             "\r\n"
             "数据配置\r\n"
             "  计算精度：正弦、余弦、正切、余切计算的小数位数。\r\n"
             "  "
             "小数保留位数：除法计算的小数位数，也是每个结果保留的小数位数（多余的截去，不四舍五入"
             "）。\r\n"
             "  两项都是不大于%2的整数。\r\n")
      .arg(bounds::kHistoryEntries)
      .arg(bounds::kLargestSetting);
}
