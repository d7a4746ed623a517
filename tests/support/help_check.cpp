/*
 * ExpectHelpShows presses the help button while RecordedStarts records what the program opens. It
 * compares the opened file's bytes with AsTheTextEditorReadsIt, then checks the line ends and the
 * order of the headings.
 */
#include "tests/support/help_check.hpp"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/files.hpp"
#include "tests/support/recorded_starts.hpp"
#include "tests/support/ui_driver.hpp"

QByteArray AsTheTextEditorReadsIt(const QString &text) {
#ifdef Q_OS_WIN
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
#else
  return text.toUtf8();
#endif
}

void ExpectHelpShows(const QWidget *window, const QString &text, const QStringList &headings) {
  RecordedStarts starts;
  Click(window, "帮助按钮");
  ASSERT_EQ(starts.opened.size(), 1);
  EXPECT_EQ(ReadFileBytes(starts.opened[0]), AsTheTextEditorReadsIt(text));

  EXPECT_TRUE(text.endsWith("\r\n"));
  EXPECT_EQ(text.count('\n'), text.count("\r\n")) << "a line ends without \\r";
  const QStringList lines = text.split("\r\n");
  qsizetype next = 0;
  for (const QString &heading : headings) {
    while (next < lines.size() && lines[next].trimmed() != heading) ++next;
    EXPECT_LT(next, lines.size()) << "heading missing or out of order: " << heading.toStdString();
  }
}
