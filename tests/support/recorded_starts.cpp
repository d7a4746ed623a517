/*
 * Records each start the program makes instead of making it: construction swaps in a launcher that
 * appends to this object's lists, and destruction puts the previous launcher back and deletes the
 * help files it recorded under the temp directory.
 */
#include "tests/support/recorded_starts.hpp"

#include <QDir>
#include <QFile>

#include "platform/launcher.hpp"

namespace {

class RecordingLauncher : public Launcher {
 public:
  explicit RecordingLauncher(RecordedStarts &starts) : starts_(starts) {}
  void StartProgram(const QString &program, const QStringList &arguments, Failed failed) override {
    // value() with index -1 gives an empty string when there are no arguments.
    starts_.opened.append(arguments.value(arguments.size() - 1));
    starts_.programs.append(program);
    if (starts_.fail) failed();
  }
  void OpenDocument(const QString &path, Failed failed) override {
    starts_.opened.append(path);
    starts_.programs.append(QString());
    if (starts_.fail) failed();
  }

 private:
  RecordedStarts &starts_;
};

}  // namespace

RecordedStarts::RecordedStarts()
    : previous_(ReplaceLauncher(std::make_unique<RecordingLauncher>(*this))) {}

RecordedStarts::~RecordedStarts() {
  ReplaceLauncher(std::move(previous_));
  for (const QString &path : opened) {
    if (path.endsWith("帮助.txt") && path.startsWith(QDir::toNativeSeparators(QDir::tempPath()))) {
      QFile::remove(path);
    }
  }
}
