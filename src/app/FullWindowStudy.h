#pragma once
// A study window that takes the whole screen (the lesson reader, the pinyin
// animation): the main window goes away while it is open and comes back when
// it closes, hides or is destroyed; minimising it keeps the main window away.

#include <QObject>
#include <QPointer>

class QWidget;

class FullWindowStudy final : public QObject
{
    Q_OBJECT

public:
    explicit FullWindowStudy(QWidget *mainWindow);
    ~FullWindowStudy() override;

    // Hides the main window and shows `window`; an earlier one is forgotten.
    void show(QWidget *window);
    QWidget *current() const { return m_window; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ended();

    QWidget *m_mainWindow;
    QPointer<QWidget> m_window;
    QMetaObject::Connection m_gone;
};
