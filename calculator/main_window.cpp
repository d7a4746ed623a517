#include "calculator/main_window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>

#include "calculator/display_box.hpp"
#include "calculator/result_history_file.hpp"
#include "engine/bounds.hpp"
#include "platform/accessible_names.hpp"
#include "platform/controls.hpp"
#include "platform/input_filter.hpp"
#include "platform/message_box.hpp"
#include "platform/super_btn.hpp"
#include "platform/typed_character.hpp"
#include "platform/wait_cursor.hpp"
#include "platform/window_frame.hpp"
#include "services/help.hpp"
#include "services/help_texts.hpp"
#include "services/settings_file.hpp"
#include "services/settings_window.hpp"
#include "windows/tool_window_values.hpp"
#include "windows/tool_windows.hpp"

namespace {

// Kept beside the settings file, wherever that is.
const QString kHistoryFileName = QStringLiteral("历史记录.txt");

}  // namespace

MainWindow::MainWindow(CalculatorState &state, ToolWindowValues &values, QWidget *parent)
    : QWidget(parent), values_(values), keypad_(state) {
  setObjectName("MainWindow");
  setWindowTitle("Zorvik超级计算器");
  SetLayoutSize(this, {542, 390});
  BuildLayout();
  FrameWindow(this, {标签1, 关闭按钮, 最小化按钮, 帮助按钮}, Placement::ByDesktop);
  NameKeys();
  ConnectKeys();
  RunCreationStep();
}

void MainWindow::BuildLayout() {
  const auto key = [this](const char *name, int x, int y, int w, int h, const char *caption) {
    return PlaceControl<SuperBtn>(this, name, {x, y, w, h}, QString::fromUtf8(caption));
  };
  const auto rule = [this](const char *name, int x, int y, int w, int h) {
    auto *label = PlaceControl<QLabel>(this, name, {x, y, w, h});
    label->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return label;
  };
  const auto radio = [this](const char *name, int x, int y, int w, int h, const char *caption) {
    return PlaceControl<QRadioButton>(this, name, {x, y, w, h}, QString::fromUtf8(caption));
  };

  标签1 = PlaceTitleStrip(this, "标签1", {5, 4, 488, 15});
  帮助按钮 = key("帮助按钮", 493, 4, 14, 15, "?");
  最小化按钮 = key("最小化按钮", 508, 4, 14, 15, "-");
  关闭按钮 = key("关闭按钮", 523, 4, 14, 15, "×");
  显示编辑框 = PlaceControl<DisplayBox>(this, "显示编辑框", {12, 32, 517, 90});
  // Read-only for typing: every change comes from the keys, yet the caret, selection
  // and Ctrl+C keep working.
  显示编辑框->setReadOnly(true);
  显示编辑框->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Results run to a million digits without a space. Wrapping at word boundaries first
  // would search the rest of such a number again for every line, which takes minutes; the
  // display holds numbers and short messages, so it wraps anywhere.
  显示编辑框->setWordWrapMode(QTextOption::WrapAnywhere);
  QFont displayFont = 显示编辑框->font();
  displayFont.setPointSize(14);
  显示编辑框->setFont(displayFont);
  标签3 = rule("标签3", 10, 138, 522, 4);
  算式解析按钮 = key("算式解析按钮", 11, 142, 65, 19, "算式解析");
  曲线拟合按钮 = key("曲线拟合按钮", 76, 142, 65, 19, "曲线拟合");
  联立方程按钮 = key("联立方程按钮", 141, 142, 65, 19, "联立方程");
  概要统计按钮 = key("概要统计按钮", 206, 142, 65, 19, "概要统计");
  微积分按钮 = key("微积分按钮", 271, 142, 65, 19, "微积分");
  复数运算按钮 = key("复数运算按钮", 336, 142, 65, 19, "复数运算");
  矩阵运算按钮 = key("矩阵运算按钮", 401, 142, 65, 19, "矩阵运算");
  傅立叶变换按钮 = key("傅立叶变换按钮", 466, 142, 65, 19, "傅立叶变换");
  标签2 = rule("标签2", 10, 161, 522, 4);
  十六进制单选框 = radio("十六进制单选框", 12, 176, 75, 19, "十六进制");
  十进制单选框 = radio("十进制单选框", 93, 176, 59, 19, "十进制");
  八进制单选框 = radio("八进制单选框", 158, 176, 56, 19, "八进制");
  二进制单选框 = radio("二进制单选框", 222, 176, 58, 19, "二进制");
  退格按钮 = key("退格按钮", 304, 178, 67, 24, "Backspace");
  清除按钮 = key("清除按钮", 382, 178, 67, 24, "CE");
  删除按钮 = key("删除按钮", 460, 178, 67, 24, "C");
  数据配置按钮 = key("数据配置按钮", 17, 210, 88, 23, "数据配置");
  求余按钮 = key("求余按钮", 113, 210, 41, 23, "Mod");
  正弦按钮 = key("正弦按钮", 160, 210, 41, 23, "Sin");
  数字7按钮 = key("数字7按钮", 257, 209, 41, 23, "7");
  数字8按钮 = key("数字8按钮", 303, 209, 41, 23, "8");
  数字9按钮 = key("数字9按钮", 349, 209, 41, 23, "9");
  除按钮 = key("除按钮", 395, 209, 41, 23, "/");
  数字A按钮 = key("数字A按钮", 441, 209, 41, 23, "A");
  数字C按钮 = key("数字C按钮", 486, 209, 41, 23, "C");
  N次方按钮 = key("N次方按钮", 16, 242, 41, 23, "x^y");
  取绝对值按钮 = key("取绝对值按钮", 64, 242, 41, 23, "Abs");
  取整按钮 = key("取整按钮", 112, 242, 41, 23, "Int");
  余弦按钮 = key("余弦按钮", 160, 242, 41, 23, "Cos");
  数字4按钮 = key("数字4按钮", 257, 241, 41, 23, "4");
  数字5按钮 = key("数字5按钮", 303, 241, 41, 23, "5");
  数字6按钮 = key("数字6按钮", 349, 241, 41, 23, "6");
  乘按钮 = key("乘按钮", 395, 241, 41, 23, "×");
  数字B按钮 = key("数字B按钮", 441, 241, 41, 23, "B");
  数字D按钮 = key("数字D按钮", 486, 241, 41, 23, "D");
  立方按钮 = key("立方按钮", 16, 271, 41, 23, "x^3");
  角弧度按钮 = key("角弧度按钮", 64, 271, 41, 23, "C/R");
  求余切按钮 = key("求余切按钮", 112, 271, 41, 23, "Cotan");
  求正切按钮 = key("求正切按钮", 160, 271, 41, 23, "Tan");
  数字1按钮 = key("数字1按钮", 257, 273, 41, 23, "1");
  数字2按钮 = key("数字2按钮", 303, 273, 41, 23, "2");
  数字3按钮 = key("数字3按钮", 349, 273, 41, 23, "3");
  减按钮 = key("减按钮", 395, 273, 41, 23, "-");
  整除按钮 = key("整除按钮", 441, 273, 41, 23, "\\");
  数字E按钮 = key("数字E按钮", 486, 273, 41, 23, "E");
  平方按钮 = key("平方按钮", 16, 300, 41, 23, "X^2");
  数字0按钮 = key("数字0按钮", 257, 305, 41, 23, "0");
  正负号按钮 = key("正负号按钮", 303, 305, 41, 23, "+/-");
  小数点按钮 = key("小数点按钮", 349, 305, 41, 23, ".");
  加按钮 = key("加按钮", 395, 305, 41, 23, "+");
  等号按钮 = key("等号按钮", 441, 305, 41, 23, "=");
  数字F按钮 = key("数字F按钮", 486, 305, 41, 23, "F");
}

template <class Key>
void MainWindow::RunKey(Key key) {
  Keypad::Outcome outcome;
  {
    // Long operands make some keys take a moment; the cursor says so.
    WaitCursor wait;
    outcome = key();
  }
  Show(outcome);
}

void MainWindow::Show(const Keypad::Outcome &outcome) {
  if (const std::optional<KeypadError> &message = outcome.message) {
    ShowMessage(
        QString::fromStdString(ErrorText(*message)),
        KindOf(message->code) == MessageKind::Warning ? MessageIcon::Warning : MessageIcon::Plain);
  }
  ShowDisplay();
  if (outcome.result) {
    history_.Add(keypad_.State().currentBase, keypad_.Display());
    SaveHistory();
  }
  FocusDisplay();
}

void MainWindow::ConnectKeys() {
  const auto onClick = [this](SuperBtn *button, auto key) {
    connect(button, &QPushButton::clicked, this, [this, key] { RunKey(key); });
  };
  const std::pair<SuperBtn *, char> digits[] = {
      {数字0按钮, '0'}, {数字1按钮, '1'}, {数字2按钮, '2'}, {数字3按钮, '3'},
      {数字4按钮, '4'}, {数字5按钮, '5'}, {数字6按钮, '6'}, {数字7按钮, '7'},
      {数字8按钮, '8'}, {数字9按钮, '9'}, {数字A按钮, 'A'}, {数字B按钮, 'B'},
      {数字C按钮, 'C'}, {数字D按钮, 'D'}, {数字E按钮, 'E'}, {数字F按钮, 'F'}};
  for (const auto &[button, digit] : digits) {
    onClick(button, [this, digit = digit] { return keypad_.Digit(digit); });
  }
  onClick(小数点按钮, [this] { return keypad_.Point(); });
  onClick(退格按钮, [this] { return keypad_.Backspace(); });
  onClick(正负号按钮, [this] { return keypad_.ChangeSign(); });
  onClick(清除按钮, [this] { return keypad_.ClearEntry(); });
  onClick(删除按钮, [this] { return keypad_.ClearAll(); });

  using Operation = Keypad::Operation;
  const std::pair<SuperBtn *, Operation> operators[] = {
      {加按钮, Operation::Add},     {减按钮, Operation::Subtract},    {乘按钮, Operation::Multiply},
      {除按钮, Operation::Divide},  {整除按钮, Operation::IntDivide}, {求余按钮, Operation::Mod},
      {N次方按钮, Operation::Power}};
  for (const auto &[button, operation] : operators) {
    onClick(button, [this, operation = operation] { return keypad_.Operator(operation); });
  }

  onClick(等号按钮, [this] { return keypad_.Equals(); });
  const std::pair<SuperBtn *, FunctionKey> functions[] = {
      {正弦按钮, FunctionKey::Sin},
      {余弦按钮, FunctionKey::Cos},
      {求正切按钮, FunctionKey::Tan},
      {求余切按钮, FunctionKey::Cot},
      {取绝对值按钮, FunctionKey::Abs},
      {取整按钮, FunctionKey::Int},
      {平方按钮, FunctionKey::Square},
      {立方按钮, FunctionKey::Cube},
      {角弧度按钮, FunctionKey::DegreesRadians}};
  for (const auto &[button, function] : functions) {
    onClick(button, [this, function = function] { return keypad_.Function(function); });
  }
  for (QRadioButton *radio : {十六进制单选框, 十进制单选框, 八进制单选框, 二进制单选框}) {
    connect(radio, &QRadioButton::clicked, this, [this, radio] { OnBaseButton(radio); });
  }

  connect(帮助按钮, &QPushButton::clicked, this, [this] { ShowHelp(this, MainWindowHelpText()); });
  connect(数据配置按钮, &QPushButton::clicked, this, [this] {
    SettingsWindow settings(values_.settingsPath, this);
    if (settings.exec() == QDialog::Accepted) {
      keypad_.UseSettings(settings.SavedPrecision().toStdString(),
                          settings.SavedDecimalPlaces().toStdString());
    }
  });
  const std::pair<SuperBtn *, void (*)(ToolWindowValues &, QWidget *)> tools[] = {
      {算式解析按钮, OpenExpressionCurveWindow}, {曲线拟合按钮, OpenExpressionCurveWindow},
      {联立方程按钮, OpenEquationStatsWindow},   {概要统计按钮, OpenEquationStatsWindow},
      {微积分按钮, OpenCalculusWindow},          {复数运算按钮, OpenComplexWindow},
      {矩阵运算按钮, OpenMatrixWindow},          {傅立叶变换按钮, OpenFourierWindow}};
  for (const auto &[button, open] : tools) {
    connect(button, &QPushButton::clicked, this, [this, open = open] { open(values_, this); });
  }
  // Keys that type no character: Delete clears all and F9 changes the sign, as in the
  // desktop calculators. Like the keys' own clicks they do nothing where the key is
  // disabled (F9 outside base 10).
  const std::pair<QKeySequence, SuperBtn *> keyboardOnly[] = {{Qt::Key_Delete, 删除按钮},
                                                              {Qt::Key_F9, 正负号按钮}};
  for (const auto &[sequence, button] : keyboardOnly) {
    auto *shortcut = new QShortcut(sequence, this);
    connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
  }
  TakeTypedCharacters(显示编辑框, [this](int code) { return OnDisplayCharacter(code); });
  connect(显示编辑框, &DisplayBox::pasteRequested, this, &MainWindow::PasteFromClipboard);
  显示编辑框->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(显示编辑框, &QWidget::customContextMenuRequested, this, &MainWindow::ShowDisplayMenu);
}

void MainWindow::NameKeys() {
  // Screen readers say a key's caption, a symbol as its word (as every window's controls
  // are named when they first appear). Keys named here are those whose caption says
  // something else, or the same symbol as another key ("×" and "-" also close and
  // minimise); keys that the keyboard reaches name their key in the tooltip.
  struct Key {
    SuperBtn *button;
    const char *name;      // nullptr: the caption's word
    const char *keyboard;  // nullptr: no keyboard equivalent
  };
  const Key keys[] = {
      {退格按钮, "退格", "Backspace"},
      {清除按钮, "清除输入", "Esc"},
      {删除按钮, "全部清除", "Delete"},
      {除按钮, nullptr, "/"},
      {乘按钮, "乘", "*"},
      {减按钮, "减", "-"},
      {加按钮, nullptr, "+"},
      {等号按钮, nullptr, "Enter 或 ="},
      {求余按钮, "求余", "%"},
      {整除按钮, nullptr, "\\"},
      {N次方按钮, nullptr, "^"},
      {正负号按钮, nullptr, "F9"},
      {正弦按钮, "正弦", nullptr},
      {余弦按钮, "余弦", nullptr},
      {求正切按钮, "正切", nullptr},
      {求余切按钮, "余切", nullptr},
      {取绝对值按钮, "绝对值", nullptr},
      {取整按钮, "取整", nullptr},
      {平方按钮, "平方", nullptr},
      {立方按钮, "立方", nullptr},
      {小数点按钮, nullptr, "."},
  };
  for (const Key &key : keys) {
    const QString name =
        key.name ? QString::fromUtf8(key.name) : AccessibleNameOfCaption(key.button->text());
    key.button->setAccessibleName(name);
    if (key.keyboard) {
      key.button->setToolTip(QStringLiteral("%1 (%2)").arg(name, QString::fromUtf8(key.keyboard)));
    }
  }
  for (SuperBtn *digit :
       {数字0按钮, 数字1按钮, 数字2按钮, 数字3按钮, 数字4按钮, 数字5按钮, 数字6按钮, 数字7按钮,
        数字8按钮, 数字9按钮, 数字A按钮, 数字B按钮, 数字C按钮, 数字D按钮, 数字E按钮, 数字F按钮}) {
    digit->setAccessibleName("数字 " + digit->text());
    digit->setToolTip(QStringLiteral("数字 %1 (%1)").arg(digit->text()));
  }
  显示编辑框->setAccessibleName("显示");
  显示编辑框->setAccessibleDescription("Ctrl+C 复制，Ctrl+V 粘贴；右键菜单里有历史结果");
}

void MainWindow::RunCreationStep() {
  values_.settingsPath = SettingsPath(values_.runDirectory);
  EnsureSettingsFile(values_.settingsPath);
  historyPath_ = QFileInfo(values_.settingsPath).dir().filePath(kHistoryFileName);
  LoadHistory();
  keypad_.UseSettings(ReadSetting(values_.settingsPath, settings::kPrecisionKey).toStdString(),
                      ReadSetting(values_.settingsPath, settings::kDecimalPlacesKey).toStdString());

  // The keypad starts in base 10 with "0" shown.
  SelectBaseButton(keypad_.State().currentBase);
  EnableKeysFor(keypad_.State().currentBase);
  ShowDisplay();
  FocusDisplay();
}

int MainWindow::BaseOf(const QRadioButton *radio) const {
  if (radio == 十六进制单选框) return 16;
  if (radio == 八进制单选框) return 8;
  if (radio == 二进制单选框) return 2;
  return 10;
}

void MainWindow::SelectBaseButton(int base) {
  // The four are one exclusive choice: selecting one clears the others.
  for (QRadioButton *radio : {十六进制单选框, 十进制单选框, 八进制单选框, 二进制单选框}) {
    if (BaseOf(radio) == base) radio->setChecked(true);
  }
}

void MainWindow::EnableKeysFor(int base) {
  const EnabledKeys enabled = KeysEnabledIn(base);
  for (SuperBtn *key : {数字A按钮, 数字B按钮, 数字C按钮, 数字D按钮, 数字E按钮, 数字F按钮}) {
    key->setEnabled(enabled.letters);
  }
  for (SuperBtn *key : {数字2按钮, 数字3按钮, 数字4按钮, 数字5按钮, 数字6按钮, 数字7按钮}) {
    key->setEnabled(enabled.twoToSeven);
  }
  for (SuperBtn *key : {数字8按钮, 数字9按钮}) key->setEnabled(enabled.eightAndNine);
  for (SuperBtn *key : {求余按钮, 正弦按钮, 取绝对值按钮, 取整按钮, 余弦按钮, 角弧度按钮,
                        求余切按钮, 求正切按钮, 小数点按钮, 正负号按钮}) {
    key->setEnabled(enabled.decimalOnly);
  }
}

void MainWindow::OnBaseButton(QRadioButton *clicked) {
  Keypad::Outcome outcome;
  {
    WaitCursor wait;
    outcome = keypad_.ChangeBase(BaseOf(clicked));
  }
  // The click has selected the clicked base; a refused change selects the old one again.
  SelectBaseButton(keypad_.State().currentBase);
  EnableKeysFor(keypad_.State().currentBase);
  Show(outcome);
}

void MainWindow::ShowDisplay() {
  // The box rewrites only what changed.
  显示编辑框->SetText(QString::fromStdString(keypad_.Display()));
}

void MainWindow::FocusDisplay() {
  显示编辑框->setFocus();
  显示编辑框->MoveCaretToEnd();
}

bool MainWindow::OnDisplayCharacter(int code) {
  const std::optional<Keypad::Outcome> outcome = keypad_.TypeCharacter(code);
  if (outcome) {
    Show(*outcome);
    return true;
  }
  // Characters the calculator does not take are dropped; other keys (arrows, Page Up)
  // still move the caret and scroll.
  return IsPrintableCode(code);
}

void MainWindow::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FocusDisplay();
}

void MainWindow::ShowDisplayMenu(const QPoint &position) {
  QMenu menu(this);
  menu.addAction("复制", 显示编辑框, &DisplayBox::Copy);
  menu.addAction("粘贴", this, [this] { PasteFromClipboard(QClipboard::Clipboard); });
  QMenu *results = menu.addMenu("历史结果");
  // All the entries in one column that scrolls, however low the screen.
  results->setStyleSheet("QMenu { menu-scrollable: 1; }");
  const std::vector<ResultHistory::Entry> &entries = history_.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string caption = HistoryCaption(entries[i]);
    // The history file leaves such results out: the user should not count on them.
    if (entries[i].text.size() > bounds::kHistoryKeptLength)
      caption += "（过长，下次启动时不再保留）";
    // The base goes into the shortcut column, right-aligned.
    QAction *action =
        results->addAction(QString::fromStdString(caption + "\t" + BaseName(entries[i].base)));
    // A number of another base would be read as something else entirely.
    action->setEnabled(entries[i].base == keypad_.State().currentBase);
    connect(action, &QAction::triggered, this,
            [this, i] { RunKey([this, i] { return keypad_.Enter(history_.Entries()[i].text); }); });
  }
  results->setEnabled(!entries.empty());
  QAction *clear = menu.addAction("清除历史", this, [this] {
    history_.Clear();
    SaveHistory();
  });
  clear->setEnabled(!entries.empty());
  menu.exec(显示编辑框->viewport()->mapToGlobal(position));
}

void MainWindow::PasteFromClipboard(QClipboard::Mode mode) {
  const std::string text = QApplication::clipboard()->text(mode).toStdString();
  // A middle click with nothing selected, or on a system without a selection, pastes
  // nothing, as in every X11 text field.
  if (mode == QClipboard::Selection && text.empty()) return;
  RunKey([this, &text] { return keypad_.Paste(text); });
}

void MainWindow::LoadHistory() { history_ = LoadHistoryFile(historyPath_); }

void MainWindow::SaveHistory() {
  // A history that cannot be written is still kept for the session; nothing to report.
  SaveHistoryFile(historyPath_, history_);
}
