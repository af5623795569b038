#pragma once
// The look of the record's windows for a child and a parent: a warm paper
// background, 楷体 everywhere and big rounded buttons (a checked one orange).

#include <QString>

class QPushButton;
class QWidget;

void SetRecordDialogLook(QWidget *dialog);
// A button of such a window, found by its object name.
QPushButton *RecordButton(QWidget *parent, const QString &name, const QString &caption);
