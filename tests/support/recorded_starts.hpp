#pragma once

#include <QStringList>
#include <memory>

class Launcher;

// While it lives, the program's starts of other programs are recorded instead of made, so
// that tests never open real editors. Help files the program wrote for the recorded
// starts are removed at the end.
class RecordedStarts {
 public:
  RecordedStarts();
  ~RecordedStarts();
  RecordedStarts(const RecordedStarts &) = delete;
  RecordedStarts &operator=(const RecordedStarts &) = delete;

  // One entry per start: the file shown, a document opened with the program the desktop
  // associates with it or the file handed to a program (its last argument).
  QStringList opened;
  // The program of each start: empty for a document opened through the desktop.
  QStringList programs;
  // When set, every start fails, as on a machine without a text editor or opener.
  bool fail = false;

 private:
  std::unique_ptr<Launcher> previous_;
};
