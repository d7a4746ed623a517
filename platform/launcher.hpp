#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Starts other programs: the text editor that shows a help file, and the program the
// desktop associates with a document. Every start goes through the current launcher so
// that tests can record starts instead of opening editors.
class Launcher {
 public:
  // Runs when the program cannot be started or reports failure; that may be known only
  // after the call has returned.
  using Failed = std::function<void()>;

  virtual ~Launcher() = default;
  // Starts the program without waiting for it.
  virtual void StartProgram(const QString &program, const QStringList &arguments, Failed failed);
  // Opens the document with the program associated with it, without waiting for it.
  virtual void OpenDocument(const QString &path, Failed failed);
};

Launcher &CurrentLauncher();

// Installs a launcher and returns the one it replaces (nullptr: the system launcher).
std::unique_ptr<Launcher> ReplaceLauncher(std::unique_ptr<Launcher> launcher);
