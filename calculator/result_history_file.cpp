#include "calculator/result_history_file.hpp"

#include <optional>
#include <string>

#include "engine/bounds.hpp"
#include "platform/files.hpp"

namespace {

// The file's entries as text, or nothing when it cannot be read. Of a file longer than
// the bound, the line the bound cuts is no entry.
std::optional<std::string> ReadHistoryText(const QString &path) {
  const auto start = ReadFileStart(path, bounds::kHistoryFileBytes);
  if (!start) return std::nullopt;
  const qsizetype end = start->whole ? start->bytes.size() : start->bytes.lastIndexOf('\n') + 1;
  return start->bytes.left(end).toStdString();
}

}  // namespace

ResultHistory LoadHistoryFile(const QString &path) {
  RemoveLeftoverTemporaryFiles(path);
  const auto text = ReadHistoryText(path);
  return text ? ResultHistory::FromFileText(*text) : ResultHistory();
}

bool SaveHistoryFile(const QString &path, ResultHistory &history) {
  std::string fileText;
  if (const auto text = ReadHistoryText(path)) {
    fileText = *text;
  } else if (!NothingAt(path)) {
    return false;  // not ours to replace
  }
  history.Merge(fileText);
  if (!WriteFileAtomically(path, QByteArray::fromStdString(history.FileText()))) return false;
  history.MarkSaved();
  return true;
}
