/*
 * Builds the red result panel as one vertical layout: a yellow "测试情况" header, one row per count
 * made of a white caption and an empty value label, then "题目答案" over a read-only answer memo.
 * Every label goes through resultLine, which gives it a bold 宋体 pixel-size font and its text
 * colour. showResult later fills only the value labels; the captions never change.
 */
#include "exams/ui/TestResultPanel.h"

#include "exams/AnswerSheet.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

const QColor kResultRed(202, 0, 0);

QLabel *resultLine(QWidget *parent, const QString &text, const QColor &colour, int pixelSize, bool bold = true)
{
    auto *label = new QLabel(text, parent);
    QFont font(u"宋体"_s);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

TestResultPanel::TestResultPanel(bool paperCaptions, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"pnl_result"_s);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kResultRed);
    setPalette(palette);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 10, 8, 8);
    column->setSpacing(8);

    QLabel *header = resultLine(this, u"测试情况"_s, Qt::yellow, 24);
    header->setAlignment(Qt::AlignCenter);
    column->addWidget(header);
    // Each row is a caption beside a value label that takes the row's stretch; the value gets its
    // object name and is returned so a member can point at it.
    const auto line = [&](const QString &caption, const QString &name, const QColor &colour) {
        auto *row = new QHBoxLayout;
        row->addWidget(resultLine(this, caption, Qt::white, 20));
        QLabel *value = resultLine(this, QString(), colour, 22);
        value->setObjectName(name);
        row->addWidget(value, 1);
        column->addLayout(row);
        return value;
    };
    lbl_score = line(paperCaptions ? u"成　绩："_s : u"成绩："_s, u"lbl_score"_s, Qt::yellow);
    lbl_right = line(paperCaptions ? u"做　对："_s : u"做对："_s, u"lbl_right"_s, Qt::yellow);
    lbl_wrong = line(paperCaptions ? u"做　错："_s : u"做错："_s, u"lbl_wrong"_s, Qt::yellow);
    // lbl_check exists only with paper captions; otherwise it stays null and showResult skips it.
    if (paperCaptions)
        lbl_check = line(u"需核实："_s, u"lbl_check"_s, QColor(150, 200, 255));
    column->addSpacing(6);
    column->addWidget(resultLine(this, u"题目答案"_s, Qt::white, 18));
    AnswerKeyMemo = new QPlainTextEdit(this);
    AnswerKeyMemo->setObjectName(u"AnswerKeyMemo"_s);
    AnswerKeyMemo->setReadOnly(true);
    QPalette memoPalette = AnswerKeyMemo->palette();
    memoPalette.setColor(QPalette::Base, QColor(239, 245, 251));
    AnswerKeyMemo->setPalette(memoPalette);
    QFont memoFont(u"宋体"_s);
    memoFont.setPixelSize(16);
    AnswerKeyMemo->setFont(memoFont);
    // Stretch 1 gives the memo all the height the rows above leave.
    column->addWidget(AnswerKeyMemo, 1);
}

void TestResultPanel::showResult(const HandInResult &result, std::optional<int> score)
{
    lbl_right->setText(QString::number(result.right) + u"题"_s);
    lbl_wrong->setText(QString::number(result.wrong) + u"题"_s);
    if (lbl_check)
        lbl_check->setText(QString::number(result.needsCheck) + u"题"_s);
    // With no score the label is emptied, so a score from an earlier hand-in does not linger.
    lbl_score->setText(score ? QString::number(*score) + u"分"_s : QString());
}
