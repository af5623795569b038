/*
 * Builds a hidden, white, 704-pixel-wide copy of a family-B paper for printing: a centred title,
 * then each question laid out top-down from text boxes and pictures, with the widget growing to
 * fit. build sets the font size and calls addQuestion for each question in order, each call
 * starting at the y the previous one returned. CreatePrintFontMenu offers the sizes to choose
 * from. PreviewPrintCopy hands the finished copy to a print preview dialog that paints it page by
 * page whenever asked.
 */
#include "exams/ui/PrintCopy.h"

#include "content/DataPaths.h"
#include "exams/MeasuredLayout.h"
#include "exams/PaperLayout.h"
#include "exams/ui/PaperView.h"
#include "exams/ui/WrappedText.h"
#include "platform/ui/PagedPrint.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The sheet's fixed width in pixels; every column and room below is measured from it.
constexpr int kCopyWidth = 704;
// Questions start here, under the 40-pixel title.
constexpr int kQuestionsTop = 46;

QFont copyFont(int size, bool bold = false)
{
    QFont font(u"微软雅黑"_s);
    font.setPixelSize(EmPixels(size));
    font.setBold(bold);
    return font;
}

int bottomOf(const QWidget *widget)
{
    return widget->y() + widget->height();
}

} // namespace

// WA_DontShowOnScreen lets the copy be laid out and painted without appearing. The palette gives
// it black on white, and its first height covers only the title.
PrintCopy::PrintCopy(const DataPaths &paths, const QString &pictureFolder, QWidget *parent)
    : QWidget(parent)
    , m_paths(paths)
    , m_pictureFolder(pictureFolder)
{
    setObjectName(u"print_copy"_s);
    setAttribute(Qt::WA_DontShowOnScreen);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);
    resize(kCopyWidth, kQuestionsTop);
}

// Returns the box so the caller can read its bottom; the box is as tall as CreatePassageBox makes
// it at this width and font.
QWidget *PrintCopy::addText(const QString &text, int left, int top, int width, bool bold, bool navyMarks,
                            const QList<QPair<qsizetype, qsizetype>> &marked)
{
    QTextBrowser *box = CreatePassageBox(this, text, copyFont(m_fontSize, bold), width, marked, navyMarks);
    box->move(left, top);
    box->show();
    return box;
}

// Returns top unchanged when there is no picture or it fails to load, so the caller's bottom stays
// put. Otherwise the picture sits 10 pixels below top, and its bottom is returned.
int PrintCopy::addPicture(const TestQuestion &question, int top, int textLeft)
{
    if (!question.hasPicture())
        return top;
    const QPixmap pixmap(m_paths.resolveName(m_pictureFolder, question.pictureFile()));
    if (pixmap.isNull())
        return top;
    auto *picture = new QLabel(this);
    // A picture wider than the sheet is printed as wide as the sheet allows.
    const int room = kCopyWidth - textLeft - 20;
    // Example: text at x 32 leaves 652 pixels, so a picture 900 wide is scaled to 652.
    const QPixmap shown = pixmap.width() > room ? pixmap.scaledToWidth(room, Qt::SmoothTransformation) : pixmap;
    picture->setPixmap(shown);
    picture->setGeometry(QRect(QPoint(textLeft, top + 10), shown.size()));
    picture->show();
    return bottomOf(picture);
}

void PrintCopy::build(const QString &title, const QList<TestQuestion> &questions, int fontSize)
{
    // Set first, because every text box that addQuestion makes reads it.
    m_fontSize = fontSize;
    auto *heading = new QLabel(title, this);
    heading->setObjectName(u"lbl_title"_s);
    heading->setFont(copyFont(fontSize + 2));
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(0, 0, kCopyWidth, kQuestionsTop - 6);
    heading->show();
    int y = kQuestionsTop;
    for (const TestQuestion &question : questions)
        y = addQuestion(question, y);
    // The final height ends 20 pixels under the last question.
    resize(kCopyWidth, y + 20);
}

// Returns the y for the next question, 20 pixels under whatever this one drew lowest. top is where
// the next piece goes and bottom is the lowest point drawn so far; both start at y.
int PrintCopy::addQuestion(const TestQuestion &q, int y)
{
    // What the paper leaves out, the copy leaves out.
    const QuestionKind kind = KindOf(TypeTable::B, q.type);
    if (kind == QuestionKind::Unknown)
        return y;
    const QString marker = BlankMarkerOf(kind);
    if ((!marker.isEmpty() && !MatchedAnswers(DisplayText(q.item(1)), marker, q.item(2)))
        || (kind == QuestionKind::MediaChoice && !MediaOptionsPerRow(q.item(7))))
        return y;
    const int twoEm = 2 * EmPixels(m_fontSize);
    const int textWidth = kCopyWidth - twoEm - 10;
    int bottom = y;
    int top = y;
    // Section titles and readings draw their own bold heading below. Other kinds get a plain
    // heading when they have one, with 10 pixels before the text.
    if (kind != QuestionKind::SectionTitle && kind != QuestionKind::Reading && !q.bt.isEmpty()) {
        QWidget *heading = addText(q.bt, 0, y, kCopyWidth, false);
        bottom = bottomOf(heading);
        top = bottom + 10;
    }
    // By default each piece is indented twoEm at textWidth; given its own left edge, it takes the
    // rest of the sheet. The next piece starts 6 pixels lower.
    const auto text = [&](const QString &value, int left = -1) {
        QWidget *widget = addText(PrintedText(DisplayText(value)), left < 0 ? twoEm : left, top,
                                  left < 0 ? textWidth : kCopyWidth - left - 10);
        top = bottomOf(widget) + 6;
        bottom = std::max(bottom, bottomOf(widget));
    };
    switch (kind) {
    case QuestionKind::Brackets:
    case QuestionKind::WavyLine:
    case QuestionKind::TrueFalseBox:
    case QuestionKind::ParentBrackets:
    case QuestionKind::ParentWavyLine:
        text(q.item(1));
        break;
    case QuestionKind::MediaChoice:
    case QuestionKind::MultipleChoiceList:
    case QuestionKind::MultipleChoiceRow: {
        if (q.has(1))
            text(q.item(1));
        // The picture goes between the question and its options, which is why it is skipped at the
        // end.
        top = std::max(top, addPicture(q, top - 6, twoEm) + 6);
        QStringList options;
        const bool media = kind == QuestionKind::MediaChoice;
        // A media choice has at most four options and a list up to six; all are printed on one
        // line, four spaces apart.
        const int count = media ? 4 : 6;
        for (int i = 0; i < count; ++i) {
            if (!q.has(2 + i))
                continue;
            // A sound option's listening is not printed, only its caption.
            const QString option = media && MediaOptionKindOf(q.item(2 + i)) != MediaOptionKind::Text
                                       ? QString()
                                       : q.item(2 + i);
            options.append(OptionCaption(i, option));
        }
        text(options.join(u"    "_s));
        break;
    }
    case QuestionKind::Linking: {
        const int count = LinkingLabelCount(q.item(9));
        const int column = (kCopyWidth - twoEm) / 2;
        // Labels are printed two to a row, odd numbers on the left and even on the right, and each
        // row is as tall as its taller label.
        for (int n = 1; n <= count; n += 2) {
            QWidget *left = addText(LinkingLabelCaption(n, q.item(n)).trimmed(), twoEm, top, column - 10);
            QWidget *right = addText(LinkingLabelCaption(n + 1, q.item(n + 1)), twoEm + column, top, column - 10);
            top = std::max(bottomOf(left), bottomOf(right)) + 6;
            bottom = top;
        }
        break;
    }
    case QuestionKind::StrikeOut: {
        QString sentence = q.item(1) + u"（"_s + q.item(2) + u" / "_s + q.item(3) + u"）"_s + q.item(4);
        // The second choice pair is printed only when item 8, once trimmed, has more than one
        // character.
        if (q.item(8).trimmed().size() > 1)
            sentence += u"（"_s + q.item(5) + u" / "_s + q.item(6) + u"）"_s + q.item(7);
        text(sentence);
        break;
    }
    case QuestionKind::OpenAnswer:
        text(q.item(1));
        // Room to write in.
        top += FreeAnswerHeightB(q.item(2)) / 2;
        bottom = top;
        break;
    case QuestionKind::Reading: {
        QWidget *heading = addText(q.bt, 0, y, kCopyWidth, true);
        top = bottomOf(heading) + 10;
        text(q.item(1));
        break;
    }
    case QuestionKind::SectionTitle: {
        QWidget *heading = addText(q.bt, 0, y, kCopyWidth, true);
        bottom = bottomOf(heading);
        top = bottom + 10;
        if (q.item(1).size() > 1)
            text(q.item(1));
        break;
    }
    case QuestionKind::UnderlinedWords:
    case QuestionKind::FilledPassage: {
        const QString passage = DisplayText(q.item(1));
        QWidget *widget = nullptr;
        if (kind == QuestionKind::FilledPassage) {
            const FilledPassage filled = FillPassage(passage, q.item(2));
            widget = addText(filled.text, twoEm, top, textWidth, false, true, filled.filled);
        } else {
            widget = addText(passage, twoEm, top, textWidth, false, false, UnderlinedWords(passage, q.item(2)));
        }
        bottom = bottomOf(widget);
        top = bottom + 6;
        break;
    }
    default:
        break;
    }
    // A choice has its picture above its options already.
    if (!IsOneOf(kind, {QuestionKind::MediaChoice, QuestionKind::MultipleChoiceList, QuestionKind::MultipleChoiceRow}))
        bottom = std::max(bottom, addPicture(q, top - 6, twoEm));
    return std::max(bottom, top) + 20;
}

// Entries of size 0 become separators; every other entry carries its size as the action's data and
// status tip.
QMenu *CreatePrintFontMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(u"mnu_printfont"_s);
    for (const PrintFontEntry &entry : PrintFontEntries()) {
        if (entry.size == 0) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(entry.caption);
        action->setData(entry.size);
        action->setStatusTip(QString::number(entry.size));
    }
    return menu;
}

// Returns the preview once opened. Closing it deletes the dialog, the copy as the dialog's child,
// and the printer through the destroyed connection.
QPrintPreviewDialog *PreviewPrintCopy(QWidget *parent, PrintCopy *copy)
{
    // The copy is drawn at screen resolution; a finer printer only makes the preview slow.
    auto *printer = new QPrinter(QPrinter::ScreenResolution);
    SetUpPaperPrinter(*printer, u"试卷打印预览"_s);
    auto *preview = new QPrintPreviewDialog(printer, parent);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(u"试卷打印系统"_s);
    copy->setParent(preview);
    copy->hide();
    // The copy is the preview's child; the printer goes with it.
    QObject::connect(preview, &QObject::destroyed, [printer] { delete printer; });
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, copy, [copy](QPrinter *target) {
        QPainter painter(target);
        const QRectF page(QPointF(0, 0), target->pageRect(QPrinter::DevicePixel).size());
        // Each paint request draws the copy over pages the size of the printer's page in device
        // pixels, and asks the printer for a new page whenever PaintPaper needs one.
        PaintPaper(painter, *copy, page, [target] { return target->newPage(); });
    });
    preview->open();
    return preview;
}
