/*
 * Holds the free functions the test windows share. CreateFloatingButtons makes the four top
 * buttons and PlaceFloatingButtons later positions them from the window and screen widths, raising
 * them over the paper; creation must come first. RecordHandIn walks a graded answer sheet and
 * writes each graded slot, then the score, into the child's record. The rest play the feedback
 * sound, read the question file (with an error and a queued close on failure) and apply a chosen
 * paper colour.
 */
#include "exams/ui/TestWindowParts.h"

#include "content/DataPaths.h"
#include "exams/AnswerSheet.h"
#include "exams/PaperLayout.h"
#include "exams/ui/PaperView.h"
#include "exams/ui/TestButtonIcons.h"
#include "platform/ui/Dialogs.h"
#include "media/SoundChannel.h"
#include "platform/ui/ShellServices.h"
#include "record/ChildRecord.h"

#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

constexpr int kButtonTop = 32;
constexpr int kButtonHeight = 40;

// Every floating button shares the 40-pixel height, 16-pixel 微软雅黑 font and pointing-hand cursor;
// only name, caption, width and icon differ.
QPushButton *floatingButton(QWidget *parent, const QString &name, const QString &caption, int width, TestGlyph glyph)
{
    auto *button = new QPushButton(TestButtonIcon(glyph), caption, parent);
    button->setObjectName(name);
    QFont font(u"微软雅黑"_s);
    font.setPixelSize(16);
    button->setFont(font);
    button->resize(width, kButtonHeight);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

void RecordHandIn(ShellServices &services, const AnswerSheet &sheet, const QString &mode, const QString &name,
                  std::optional<int> score)
{
    ChildRecord &record = services.childRecord;
    // Nothing is written while the record is off.
    if (!record.isOn())
        return;
    for (int i = 0; i < sheet.size(); ++i) {
        const AnswerSlot &slot = sheet.at(i);
        // Hidden slots, Free slots and slots never touched are skipped, so only answered, graded
        // slots reach the record.
        if (!slot.visible || slot.kind == SlotKind::Free || slot.state == SlotState::Untouched)
            continue;
        // Right and Wrong map straight across; any other state is recorded as ToCheck.
        const RecordResult result = slot.state == SlotState::Right   ? RecordResult::Right
                                    : slot.state == SlotState::Wrong ? RecordResult::Wrong
                                                                     : RecordResult::ToCheck;
        const bool writes = slot.kind == SlotKind::Blank || slot.kind == SlotKind::Dictation;
        const QString key = NormaliseAnswer(slot.key);
        // Only a blank or dictation whose normalised key the record does not class as a question
        // is stored under that key; anything else is stored as name#index, so slot 7 of "lesson3"
        // becomes "lesson3#7".
        const bool names = writes && ChildRecord::KindOf(key) != RecordKind::Question;
        const QString item = names ? key : name + u'#' + QString::number(i);
        // A linking slot gives its connections; every other kind gives its answer.
        const QString given = slot.kind == SlotKind::Linking ? slot.connections : slot.answer;
        record.answered(mode, item, given, slot.key, result);
    }
    if (score)
        record.scored(mode, name, *score);
}

FloatingButtons CreateFloatingButtons(QWidget *window)
{
    FloatingButtons buttons;
    buttons.handIn = floatingButton(window, u"btn_jiaojuan"_s, u"交卷"_s, 93, TestGlyph::HandIn);
    QPalette palette = buttons.handIn->palette();
    palette.setColor(QPalette::ButtonText, QColor(128, 0, 0));
    buttons.handIn->setPalette(palette);
    buttons.print = floatingButton(window, u"btn_print"_s, u"打印"_s, 84, TestGlyph::Print);
    buttons.background = floatingButton(window, u"btn_bg"_s, u"背景"_s, 78, TestGlyph::Background);
    buttons.background->setToolTip(u"点击我，可以更改试卷背景"_s);
    buttons.pad = floatingButton(window, u"btn_hand"_s, u"手写板"_s, 92, TestGlyph::Pad);
    buttons.pad->setToolTip(u"打开或关闭手写板"_s);
    // Shown once the paper stands.
    buttons.handIn->hide();
    return buttons;
}

void PlaceFloatingButtons(QWidget *window, const FloatingButtons &buttons)
{
    const QScreen *screen = window->screen();
    // Falls back to the window's own width when it has no screen.
    const int screenWidth = screen ? screen->geometry().width() : window->width();
    const QList<QPushButton *> all = buttons.all();
    QList<int> widths;
    for (QPushButton *button : all)
        widths.append(button->width());
    const QList<int> lefts = FloatingButtonLefts(window->width(), screenWidth, widths);
    for (qsizetype i = 0; i < all.size(); ++i) {
        all.at(i)->move(lefts.at(i), kButtonTop);
        // Raised so each button sits above sibling widgets such as the paper.
        all.at(i)->raise();
    }
}

void PlayFeedbackSound(ShellServices &services, int score)
{
    SoundChannel &channel = services.wordSound;
    // The channel is freed before the new sound plays on it.
    channel.free();
    channel.playFile(services.paths.resolve(FeedbackSound(score)));
}

std::optional<QList<TestQuestion>> ReadQuestionsOrClose(ShellServices &services, QWidget *window, const QString &path,
                                                        const QString &key, const LoadFailureText &failure)
{
    std::optional<QList<TestQuestion>> questions = ReadQuestionFile(services.documents, path, key);
    if (!questions) {
        services.dialogs.error(services.shell.window(), failure.caption, failure.text);
        // The close is queued, so it runs after this call returns and the caller still receives
        // the empty result to act on.
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    }
    return questions;
}

void ChoosePaperColour(ShellServices &services, QWidget *window, PaperView &view, unsigned &stored)
{
    const QColor colour = services.dialogs.chooseColor(window, view.paperColour());
    if (!colour.isValid())
        return;
    view.setPaperColour(colour);
    // Only the low 24 bits, the RGB, are kept; the alpha byte of rgb() is masked off.
    stored = colour.rgb() & 0xFFFFFF;
}
