#pragma once

#include <QString>

#include "calculator/result_history.hpp"

// The history's file on disk, shared by every window of the program started from the
// same directory. Only a regular file is read, and at most bounds::kHistoryFileBytes of
// it; a directory, a FIFO, a device, a link to one or a file that cannot be read is never
// replaced, and the history then lasts for the session only.

// The history at start-up, after removing what a save killed half-way left beside the
// file. A missing or unusable file is an empty history.
ResultHistory LoadHistoryFile(const QString &path);

// Reads the file again, merges the history with what other windows saved there since
// (ResultHistory::Merge) and replaces the file with the result. False when the file
// cannot be read or written; the history keeps its entries then, and the next save that
// succeeds writes them.
bool SaveHistoryFile(const QString &path, ResultHistory &history);
