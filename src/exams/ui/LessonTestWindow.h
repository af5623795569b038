#pragma once
// What the main window needs to know of a per-lesson test window: whether a
// test is running in it (it is visible and its hand-in button "交卷" shows).

#include <QWidget>

class LessonTestWindow : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual bool isTestRunning() const = 0;
};
