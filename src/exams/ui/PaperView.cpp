/*
 * Shows a question paper in a scroll area whose one child is the paper sheet. The Style factories
 * choose the answer table, the picture and sound folders and the mark rules for each kind of
 * window. build() then lays the questions out once, top to bottom, and each answer control goes
 * into m_sheet and m_slotWidgets under the same slot index. handIn() asks the sheet for marks and
 * puts a picture label on the paper for each one. resizePaper() keeps the sheet at least
 * viewport-sized and never narrower than its built width, and an optional application-wide filter
 * turns the wheel into fixed scroll steps.
 */
#include "exams/ui/PaperView.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "exams/MeasuredLayout.h"
#include "exams/ui/PaperBlock.h"
#include "platform/ui/ShellServices.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PaperControls;

namespace {

// Used both as the scroll bar's single step and by the wheel filter, so one wheel notch moves the
// paper 10 pixels whatever its angle delta.
constexpr int kScrollStep = 10;

} // namespace

PaperView::Style PaperView::Style::lessonTest()
{
    return {};
}

// Starts from the defaults and changes only what a paper needs; edition code "rj" gives the folder
// Data\TestPicture\rj, the same as lessonTest's default.
PaperView::Style PaperView::Style::paper(const QString &editionCode)
{
    Style style;
    style.numberedHeadings = false;
    style.highestType = 16;
    style.oneRowOptionWidth = 230;
    style.freeBoxHeight = 300;
    style.freeBoxAcrossPaper = true;
    style.textSizeOffset = -1;
    style.paperPictures = true;
    style.pictureFolder = u"Data\\TestPicture\\"_s + editionCode;
    style.marks.blankWrongOffset = -8;
    style.marks.freeHasNoKey = false;
    return style;
}

// Both folders sit under the edition and end in the paper folder: edition "rj" with "book3" gives
// Data\rj\TestPicture\book3 and Data\rj\TestSound\book3. Table B also makes the sheet a table-B
// sheet.
PaperView::Style PaperView::Style::lessonTestB(const QString &editionCode, const QString &paperFolder,
                                               SoundChannel *listening)
{
    Style style;
    style.table = TypeTable::B;
    style.numberedHeadings = false;
    style.highestType = 15;
    style.freeBoxAcrossPaper = true;
    style.paperPictures = true;
    style.pictureFolder = u"Data\\"_s + editionCode + u"\\TestPicture\\"_s + paperFolder;
    style.listeningFolder = u"Data\\"_s + editionCode + u"\\TestSound\\"_s + paperFolder;
    style.listening = listening;
    style.marks.blankWrongOffset = -8;
    style.marks.freeHasNoKey = false;
    return style;
}

// The paper is created without a parent and handed to setWidget, which reparents it; widget
// resizing is off, so the paper's size comes only from resizePaper.
PaperView::PaperView(ShellServices &services, const Style &style, QWidget *parent)
    : QScrollArea(parent)
    , m_services(services)
    , m_style(style)
    , m_paper(new QWidget)
    , m_sheet(style.table == TypeTable::B)
    , m_sounds(services)
{
    setObjectName(u"ScrollBox1"_s);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The paper keeps one width: a scroll bar that came with its height would narrow it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(kScrollStep);
    verticalScrollBar()->setTracking(true);
    m_paper->setObjectName(u"paper"_s);
    m_paper->setAutoFillBackground(true);
    setWidget(m_paper);
    setPaperColour(QColor::fromRgb(services.state.testLook.lessonTestColor));
    m_sounds.setListening(style.listening);
}

PaperView::~PaperView()
{
    if (m_wheelArea)
        qApp->removeEventFilter(this);
}

void PaperView::setStyle(const Style &style)
{
    // The sheet is replaced, not kept, so the judging table follows the new style; the Q_ASSERT
    // checks the not-yet-built rule only in debug builds.
    Q_ASSERT(!m_built);
    m_style = style;
    m_sheet = AnswerSheet(style.table == TypeTable::B);
    m_sounds.setListening(style.listening);
}

void PaperView::setPaperColour(const QColor &colour)
{
    m_colour = colour;
    // The viewport gets the colour too, so the same colour shows wherever the paper does not cover
    // it.
    QPalette palette = m_paper->palette();
    palette.setColor(QPalette::Window, colour);
    m_paper->setPalette(palette);
    QPalette own = viewport()->palette();
    own.setColor(QPalette::Window, colour);
    viewport()->setPalette(own);
}

QFont PaperView::testFont(int points, bool bold) const
{
    QFont font(m_services.state.testLook.fontName);
    font.setPixelSize(EmPixels(points));
    font.setBold(bold);
    return font;
}

QLabel *PaperView::addLabel(const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new ClickLabel(m_paper);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    setTextColour(label, colour);
    label->show();
    return label;
}

void PaperView::keep(QWidget *control, const QRect &rect, Block &block)
{
    control->setGeometry(rect);
    // block.bottom only grows, so it ends as the lowest edge of every control kept for the block.
    block.bottom = std::max(block.bottom, bottomOf(rect));
}

int PaperView::addSlot(const AnswerSlot &slot, QWidget *control)
{
    const int index = m_sheet.add(slot);
    m_slotWidgets.insert(index, control);
    return index;
}

void PaperView::build(const QList<TestQuestion> &questions, int top)
{
    // A second call does nothing, even with other questions. Before any layout the paper takes the
    // viewport's size, because the builders read the paper's width.
    if (m_built)
        return;
    m_built = true;
    m_paper->resize(viewport()->width(), viewport()->height());
    int y = top;
    // Each builder returns the y where the next question starts.
    for (const TestQuestion &question : questions)
        y = m_style.table == TypeTable::B ? buildQuestionB(question, y) : buildQuestion(question, y);
    if (m_style.table == TypeTable::B) {
        for (QString &line : m_keyLines)
            line = TableBAnswerList(line);
    }
    m_bottom = y;
    // Recorded after layout, so resizePaper never makes the paper narrower than the width its
    // controls were placed for.
    m_builtWidth = m_paper->width();
    resizePaper();
}

QuestionKind PaperView::kindOf(const TestQuestion &question) const
{
    return question.type > m_style.highestType ? QuestionKind::Unknown : KindOf(m_style.table, question.type);
}

HandInResult PaperView::handIn(int windowWidth)
{
    MarkRules rules = m_style.marks;
    rules.windowWidth = windowWidth;
    QHash<int, QPixmap> pictures;
    // Each mark picture is loaded on first use and cached by its enum value, so the size query and
    // the labels share one pixmap.
    const auto picture = [&](MarkPicture mark) -> const QPixmap & {
        const int id = static_cast<int>(mark);
        if (!pictures.contains(id))
            pictures.insert(id, QPixmap(m_services.paths.resolve(MarkPicturePath(mark))));
        return pictures[id];
    };
    const HandInResult result = HandIn(m_sheet, rules, [&](MarkPicture mark) { return picture(mark).size(); });
    for (const PlacedMark &placed : result.marks) {
        auto *mark = new QLabel(m_paper);
        mark->setObjectName(u"mark"_s + QString::number(placed.slot));
        // Transparent to the mouse and raised, so the mark sits over its control without blocking
        // clicks on it.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->setPixmap(picture(placed.picture));
        mark->setProperty("markPicture", MarkPicturePath(placed.picture));
        mark->setGeometry(QRect(placed.topLeft, picture(placed.picture).size()));
        mark->show();
        mark->raise();
        m_marks.append(mark);
    }
    return result;
}

void PaperView::takeWheelOver(QWidget *area)
{
    // Only the first call installs the filter; later calls just move it to another area.
    if (!m_wheelArea)
        qApp->installEventFilter(this);
    m_wheelArea = area;
}

bool PaperView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && m_wheelArea && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget == m_wheelArea || m_wheelArea->isAncestorOf(widget)) {
            const QPoint delta = static_cast<QWheelEvent *>(event)->angleDelta();
            QScrollBar *bar = verticalScrollBar();
            // Only the sign of the vertical delta counts: -120 moves the bar down 10 and +120
            // moves it up 10, and setValue stops at the ends.
            if (delta.y() < 0)
                bar->setValue(bar->value() + kScrollStep);
            else if (delta.y() > 0)
                bar->setValue(bar->value() - kScrollStep);
            // The event is consumed even when the vertical delta is zero, so no combo box or
            // option under the cursor receives it.
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void PaperView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    resizePaper();
}

void PaperView::setSpaceBelow(int height)
{
    m_spaceBelow = height;
    resizePaper();
}

void PaperView::resizePaper()
{
    // Before build the paper just fills the viewport. After it, bottom 900 with space 60 in a
    // 700-high viewport gives 960, and a 1000-high viewport gives 1000.
    const int height = m_built ? std::max(m_bottom + m_spaceBelow, viewport()->height()) : viewport()->height();
    // The questions keep the width they were laid out in: a narrower view
    // (the result panel opened) scrolls to them.
    m_paper->resize(std::max(viewport()->width(), m_builtWidth), height);
}
