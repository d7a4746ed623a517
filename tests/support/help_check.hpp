#pragma once

#include <QString>
#include <QStringList>

class QByteArray;
class QWidget;

// The help text as the file the system's text editor shows holds it: Notepad reads the
// GBK code page, the editors of Linux desktops read UTF-8.
QByteArray AsTheTextEditorReadsIt(const QString &text);

// Presses the window's help button ("帮助按钮") and checks that it shows the text: one file
// opened, holding the text; the text's lines all end with "\r\n" and the headings appear
// among them as lines of their own (spaces around them aside), in this order.
void ExpectHelpShows(const QWidget *window, const QString &text, const QStringList &headings);
