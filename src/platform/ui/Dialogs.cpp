/*
 * Shows the program's message boxes, questions, colour picker and file dialogs through Qt for the
 * Dialogs interface. Every text goes through displayText so that a "\r" breaks the line. Every
 * message box takes the same large-font style sheet and has its buttons relabelled before exec().
 * File filters are turned from the "|"-separated form into Qt's before the dialog opens.
 */
#include "platform/ui/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Maps the program's icon kinds onto Qt's; None, and any value not listed, falls through to
// NoIcon.
QMessageBox::Icon toQt(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    case Dialogs::Icon::Error:
        return QMessageBox::Critical;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Message boxes are read by children: a larger, friendly text.
const QString kBoxStyle = QStringLiteral("QLabel { font-size: 18px; } QPushButton { font-size: 16px; min-width: 80px;"
                                         " min-height: 30px; }");

// "WAV files|*.wav|All files|*.*" becomes "WAV files (*.wav);;All files (*.*)".
QString qtFilter(const QString &filter)
{
    // Parts are taken in pairs, description then pattern, so an odd trailing part without a
    // pattern is dropped, and an empty filter gives an empty string.
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(parts.at(i) + QStringLiteral(" (") + parts.at(i + 1) + u')');
    return filters.join(QStringLiteral(";;"));
}

} // namespace

QString Dialogs::displayText(const QString &text)
{
    QString shown = text;
    // Pairs are replaced before a lone "\r", so "a\r\nb" gives one break ("a\nb") rather than two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

void QtDialogs::message(QWidget *parent, const QString &caption, const QString &text, Icon icon)
{
    QMessageBox box(toQt(icon), caption, displayText(text), QMessageBox::Ok, parent);
    box.setStyleSheet(kBoxStyle);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

Dialogs::Answer QtDialogs::question(QWidget *parent, const QString &caption, const QString &text,
                                    Icon icon, Buttons buttons)
{
    const bool okCancel = buttons == Buttons::OkCancel;
    // An OK/Cancel box unless YesNo is asked for.
    QMessageBox box(toQt(icon), caption, displayText(text),
                    okCancel ? (QMessageBox::Ok | QMessageBox::Cancel) : (QMessageBox::Yes | QMessageBox::No),
                    parent);
    box.setStyleSheet(kBoxStyle);
    if (okCancel) {
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    } else {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
        box.button(QMessageBox::No)->setText(QStringLiteral("否"));
    }
    const int result = box.exec();
    // Any result other than the three listed, a Cancel among them, ends as Cancel for an OK/Cancel
    // box and as No for a Yes/No one.
    switch (result) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return okCancel ? Answer::Cancel : Answer::No;
    }
}

QColor QtDialogs::chooseColor(QWidget *parent, const QColor &initial)
{
    return QColorDialog::getColor(initial, parent);
}

QString QtDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, qtFilter(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, qtFilter(filter));
}
