/*
 * Helpers that tool windows use to edit number lists and to show a two-dimensional NumericArray
 * through a row list and a value list. Each number item passes through TextToNumber and then
 * NumberToText, so the lists hold the program's own spelling of a number. Every editing helper
 * acts only on SelectedRow, which ignores a row that is merely current. RowCount and ColumnCount
 * report 0 for any array that is not two-dimensional, so the listing and element helpers show
 * nothing and refuse every index for such an array.
 */
#include "windows/list_editing.hpp"

#include "platform/message_box.hpp"
#include "services/number_text_qt.hpp"

namespace {

// Writes the text the way the program spells numbers: the text is read as a number, then written
// back out.
QString NumberItemText(const QString &text) {
  return QString::fromStdString(NumberToText(TextToNumber(text)));
}

}  // namespace

int SelectedRow(const QListWidget *list) {
  const QListWidgetItem *item = list->currentItem();
  // A current row that is not also selected counts as no selection.
  return item && item->isSelected() ? list->currentRow() : -1;
}

void OnSelectionChanged(QListWidget *list, QObject *context,
                        const std::function<void(int row)> &selected) {
  // The lambda keeps its own copy of the callback; the connection ends when context is destroyed.
  QObject::connect(list, &QListWidget::itemSelectionChanged, context,
                   [list, selected] { selected(SelectedRow(list)); });
}

void AddNumberItem(QListWidget *list, QLineEdit *operand, SelectAdded select) {
  list->addItem(NumberItemText(operand->text()));
  if (select == SelectAdded::Yes) list->setCurrentRow(list->count() - 1);
  operand->clear();
  operand->setFocus();
}

void ModifySelectedItem(QListWidget *list, const QString &text) {
  if (const int row = SelectedRow(list); row >= 0) list->item(row)->setText(NumberItemText(text));
}

void DeleteSelectedItem(QListWidget *list) {
  if (const int row = SelectedRow(list); row >= 0) delete list->takeItem(row);
  list->setCurrentRow(list->count() - 1);
}

std::vector<double> ItemNumbers(const QListWidget *list) {
  std::vector<double> numbers;
  numbers.reserve(static_cast<std::size_t>(list->count()));
  // Every item is read back through TextToNumber, so this relies on the items holding number
  // texts.
  for (int i = 0; i < list->count(); ++i) numbers.push_back(TextToNumber(list->item(i)->text()));
  return numbers;
}

bool RefuseOversizedGrid(std::int32_t rows, std::int32_t columns) {
  // Multiplying in 64 bits keeps the product exact: 65536 rows times 65536 columns would overflow
  // 32 bits but compares correctly here.
  if (std::int64_t{rows} * std::int64_t{columns} <= bounds::kGridElements) return false;
  ShowMessage(QString("错误：成员总数不能超过%1").arg(bounds::kGridElements), MessageIcon::Stop);
  return true;
}

namespace {

std::int32_t RowCount(const NumericArray &grid) {
  // Any other dimension count gives 0, which makes the grid empty for all the helpers below.
  return grid.DimensionCount() == 2 ? grid.Count(0) : 0;
}

std::int32_t ColumnCount(const NumericArray &grid) {
  return grid.DimensionCount() == 2 ? grid.Count(1) : 0;
}

}  // namespace

void ListGridRows(QListWidget *rowList, const NumericArray &grid) {
  // Every item is one short line: with that said, the list need not measure each of
  // thousands of items before it can show them.
  rowList->setUniformItemSizes(true);
  rowList->clear();
  QStringList numbers;
  for (std::int32_t row = 1; row <= RowCount(grid); ++row) numbers.append(QString::number(row));
  rowList->addItems(numbers);
}

void ListGridRow(QListWidget *valueList, const NumericArray &grid, int row) {
  valueList->setUniformItemSizes(true);
  valueList->clear();
  // This covers -1 for no selection: the list is left empty.
  if (row < 0 || row >= RowCount(grid)) return;
  QStringList values;
  for (std::int32_t column = 0; column < ColumnCount(grid); ++column) {
    values.append(QString::fromStdString(NumberToText(grid.At(row, column))));
  }
  valueList->addItems(values);
}

double *GridElement(NumericArray &grid, int row, int column) {
  if (row < 0 || row >= RowCount(grid) || column < 0 || column >= ColumnCount(grid)) {
    return nullptr;
  }
  return &grid.At(row, column);
}
