#pragma once

#include <QString>

class QWidget;

// Shows the window's help text: writes it to the one file kept for that text in the
// user's temporary directory (rewritten on every press, so no press leaves a file of its
// own) and opens it in the system's text editor without waiting for it. When the file
// cannot be written, or the editor cannot be started or reports failure, the text shows
// in the program's own read-only window, titled the window's title + "帮助": a help button
// never does nothing.
void ShowHelp(QWidget *window, const QString &text);

// The matrix window's help document, "帮助/矩阵运算.txt" beside the program, opened with
// the program the desktop associates with it; when that cannot be started or fails, the
// document shows in the program's own window. A missing document shows nothing.
void OpenMatrixHelpDocument(QWidget *window, const QString &runDirectory);

// The file ShowHelp writes for the window titled `title`: in a directory of the user's
// own inside the temporary directory, so that no other user can put a file or a link in
// its place. Empty when there is no such directory. Exposed for tests.
QString HelpFilePath(const QString &title);
