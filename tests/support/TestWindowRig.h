#pragma once
// A test window (the per-lesson and paper windows) over a data directory, in
// a panel of the stand-in main window, and the child's ways of answering it:
// typing Chinese, clicking, choosing an option by its caption.

#include "ServicesRig.h"

#include "TestHelpers.h"

#include "content/EncodedField.h"
#include "exams/PaperFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>

// Chinese reaches a box as the input method's commit, as it does when a child types.
inline void typeChinese(QWidget *box, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

inline QString dataFile(const QString &relative)
{
    return sampleDataRoot() + QStringLiteral("/Data/") + relative;
}

// One question of a paper file: its values encoded as the files have them,
// its points ("item13") in plain text.
inline QByteArray PaperQuestionXml(const QString &type, const QString &bt,
                                   const QList<QPair<QByteArray, QString>> &items, const QByteArray &points)
{
    QByteArray xml = "<q ty=\"" + EncodeField(type).toLatin1() + "\" bt=\"" + EncodeField(bt).toLatin1() + "\"";
    for (const auto &[name, value] : items)
        xml += " " + name + "=\"" + EncodeField(value).toLatin1() + "\"";
    return xml + " item13=\"" + points + "\"/>";
}

template<typename Window>
struct TestWindowRig
{
    TestWindowRig(const QString &root, int book, QSize size)
        : rig(root)
    {
        rig.state.currentBook = book;
        panel = new QWidget(&rig.shell.mainWindow);
        panel->setGeometry(QRect(QPoint(0, 0), size));
        rig.shell.mainWindow.resize(size);
        rig.shell.mainWindow.show();
        window = new Window(rig.services, panel);
    }

    // A paper window: the paper of a book handed over as the main window
    // does, then shown.
    void openPaper(const QString &paper, int book)
    {
        window->setPaperName(paper);
        window->setPaperFolder(PaperFolderName(book));
        window->setTitleText(PaperTitle(book, paper));
        window->show();
    }

    template<typename T>
    T *find(const QString &name) const
    {
        T *widget = window->template findChild<T *>(name);
        if (widget && window->ScrollBox1)
            window->ScrollBox1->ensureWidgetVisible(widget);
        return widget;
    }

    void click(QWidget *widget, QPoint at = {}) const
    {
        if (window->ScrollBox1 && window->ScrollBox1->paper()->isAncestorOf(widget))
            window->ScrollBox1->ensureWidgetVisible(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    // Clicks an option on its caption, where a child clicks it.
    void choose(int block, const QString &caption) const
    {
        QAbstractButton *button = option(block, caption);
        QVERIFY2(button, qPrintable(caption));
        click(button, QPoint(16, button->height() / 2));
    }

    QAbstractButton *option(int block, const QString &caption) const
    {
        const QList<QAbstractButton *> buttons =
            find<QWidget>(QStringLiteral("pnl") + QString::number(block))->template findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (button->text() == caption)
                return button;
        }
        return nullptr;
    }

    ServicesRig rig;
    QWidget *panel = nullptr;
    QPointer<Window> window;
};
