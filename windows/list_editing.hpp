#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/bounds.hpp"
#include "engine/numeric_array.hpp"

// The editing of number lists that every tool window with lists shares.

// The row of the list's selected item, or -1 when none is selected. The selected item is
// the current one when it is also selected: tabbing into a list makes its first row
// current without selecting it, and Ctrl+click deselects the current row; the editing
// buttons must leave such a row alone.
int SelectedRow(const QListWidget *list);

// Runs `selected` with SelectedRow(list) whenever the list's selection changes (a click, an
// arrow key, the program selecting an item, or the selection going): a row that only
// becomes current, as when the list is tabbed into, is no selection and runs nothing.
void OnSelectionChanged(QListWidget *list, QObject *context,
                        const std::function<void(int row)> &selected);

enum class SelectAdded { No, Yes };

// Appends the number the operand box holds (as NumberToText writes it) as the new last
// item, selects it when asked, then empties the operand box and gives it the focus.
void AddNumberItem(QListWidget *list, QLineEdit *operand, SelectAdded select);

// Replaces the selected item by the number the text holds; nothing without a selection.
void ModifySelectedItem(QListWidget *list, const QString &text);

// Deletes the selected item (nothing without one), then selects the last item (none
// when the list is now empty), so that pressing again deletes from the end.
void DeleteSelectedItem(QListWidget *list);

// The numbers of all items, in list order.
std::vector<double> ItemNumbers(const QListWidget *list);

// Element-by-element editing of a two-dimensional array (a grid) through two lists: the
// row list holds the row numbers "1", "2", ..., the value list the elements of the
// selected row, one item per column.

// When the grid would be larger than bounds::kGridElements (its rows fill a list, and a
// result written out from it can be one line of all its elements), says so with a stop
// message and returns true.
bool RefuseOversizedGrid(std::int32_t rows, std::int32_t columns);

// Replaces the items of the row list by "1" up to the grid's row count (none when the
// grid is not two-dimensional, as while it is empty).
void ListGridRows(QListWidget *rowList, const NumericArray &grid);

// Replaces the items of the value list by the elements of the row as NumberToText writes
// them (none for a row outside the grid).
void ListGridRow(QListWidget *valueList, const NumericArray &grid, int row);

// The element at [row][column], or nullptr when that lies outside the grid.
double *GridElement(NumericArray &grid, int row, int column);
