#include "lesson/ui/ReaderPageView.h"

#include "lesson/ui/ReaderWidgets.h"

#include <QPainter>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

const QString kStudyTip = u"点击查看解读"_s;
const QString kTipFont = u"微软雅黑"_s;

const QColor kTeal(0, 128, 128);
const QColor kTranslationColour(191, 0, 0);
const QColor kHighlightColour(255, 102, 0);

} // namespace

ReaderPageView::ReaderPageView(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(u"ScrollBox1"_s);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget#pnlpage { background: black; }"_s);
    // The picture has a menu of its own on the right button.
    setProperty("acceptsRightClick", true);
    pnlpage = new QWidget;
    pnlpage->setObjectName(u"pnlpage"_s);
    pnlpage->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pnlpage, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { Q_EMIT menuRequested(pnlpage->mapToGlobal(at)); });
    setWidget(pnlpage);
    imgpage = new QLabel(pnlpage);
    imgpage->setObjectName(u"imgpage"_s);
    imgpage->setScaledContents(true);
    for (int k = 1; k <= kZoneCount; ++k) {
        auto *zone = new ZoneLabel(k, pnlpage);
        connect(zone, &ZoneLabel::clicked, this, &ReaderPageView::zoneClicked);
        connect(zone, &ZoneLabel::entered, this, &ReaderPageView::zoneEntered);
        connect(zone, &ZoneLabel::left, this, &ReaderPageView::zoneLeft);
        lbl[size_t(k - 1)] = zone;
    }
    shpshow = new FrameShape(pnlpage);
    shpshow->setObjectName(u"shpshow"_s);
    shpTrans = new FrameShape(pnlpage);
    shpTrans->setObjectName(u"shpTrans"_s);
    lblTrans_chinese = new QLabel(shpTrans);
    lblTrans_chinese->setObjectName(u"lblTrans_chinese"_s);
    lblTrans_chinese->setWordWrap(true);
    lblTrans_chinese->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblTrans_chinese->setFont(QFont(kTipFont));
}

void ReaderPageView::applyZoom(QSize page, int zoomPercent)
{
    int areaWidth = width();
    // A picture taller than the area brings the scroll bar, which takes room.
    if (page.height() * zoomPercent / 100 > height())
        areaWidth -= verticalScrollBar()->sizeHint().width();
    const QRect picture = PictureRect(areaWidth, page, zoomPercent);
    imgpage->setGeometry(picture);
    pnlpage->resize(qMax(areaWidth, picture.right() + 1), qMax(height(), picture.bottom() + 1));
}

QRect ReaderPageView::pictureRect() const
{
    return imgpage->geometry();
}

void ReaderPageView::showPicture(const QString &path, const QString &pageKey, QSize page)
{
    QPixmap picture;
    m_pictureMissing = path.isEmpty() || !picture.load(path);
    if (m_pictureMissing) {
        // A plain page that names the spread, where its picture is missing.
        const QSize size(qMax(1, page.width()), qMax(1, page.height()));
        picture = QPixmap(size);
        picture.fill(QColor(250, 248, 240));
        QPainter painter(&picture);
        painter.setPen(QColor(150, 150, 150));
        QFont font(kTipFont);
        font.setPixelSize(qMax(12, size.height() / 10));
        painter.setFont(font);
        painter.drawText(picture.rect(), Qt::AlignCenter, pageKey);
    }
    m_picture = picture;
    imgpage->setPixmap(m_picture);
}

void ReaderPageView::showLayout(const PageLayout &layout)
{
    for (const ZoneSetup &zone : std::as_const(m_layout.zones))
        lbl.at(size_t(zone.number - 1))->hide();
    shpshow->hide();
    shpTrans->hide();
    m_layout = layout;
    for (const ZoneSetup &zone : std::as_const(m_layout.zones)) {
        ZoneLabel *label = lbl.at(size_t(zone.number - 1));
        label->setGeometry(zone.rect);
        label->setToolTip(QString());
        label->show();
        label->raise();
    }
    shpshow->raise();
    shpTrans->raise();
}

const ZoneSetup *ReaderPageView::zoneSetup(int tag) const
{
    for (const ZoneSetup &zone : m_layout.zones) {
        if (zone.number == tag)
            return &zone;
    }
    return nullptr;
}

void ReaderPageView::zoneEntered(int tag)
{
    const ZoneSetup *zone = zoneSetup(tag);
    if (!zone)
        return;
    shpTrans->hide();
    switch (zone->hover) {
    case ZoneHover::None:
        return;
    case ZoneHover::Translation: {
        shpshow->setLook(QPen(Qt::red, 1, Qt::DotLine), QColor(), 2);
        shpshow->setGeometry(zone->rect);
        shpshow->show();
        if (zone->note.isEmpty())
            return;
        QFont measuring(kTipFont);
        measuring.setPixelSize(20);
        const QFontMetrics metrics(measuring);
        const QRect box =
            TranslationTooltipRect(zone->rect, metrics.horizontalAdvance(zone->note), metrics.height(), pictureRect());
        showTooltip(box, zone->note, kTranslationColour, Qt::yellow);
        return;
    }
    case ZoneHover::Highlight:
    case ZoneHover::HighlightAndNote:
    case ZoneHover::HighlightAndTip:
        break;
    }
    shpshow->setLook(QPen(kHighlightColour, 3), QColor(), 8);
    shpshow->setGeometry(zone->rect);
    shpshow->show();
    if (zone->hover == ZoneHover::HighlightAndNote) {
        const QRect box = NoteTooltipRect(zone->rect, zone->note);
        if (!box.isEmpty())
            showTooltip(box, zone->note, kTeal, Qt::white);
    } else if (zone->hover == ZoneHover::HighlightAndTip) {
        showTooltip(StudyTipRect(zone->rect), kStudyTip, kTeal, Qt::white);
    }
}

void ReaderPageView::showTooltip(const QRect &box, const QString &text, const QColor &fill, const QColor &textColour)
{
    shpTrans->setLook(QPen(fill.darker(130), 1), fill, 8);
    shpTrans->setGeometry(box);
    lblTrans_chinese->setGeometry(8, 2, qMax(0, box.width() - 16), qMax(0, box.height() - 4));
    lblTrans_chinese->setText(text);
    QPalette look = lblTrans_chinese->palette();
    look.setColor(QPalette::WindowText, textColour);
    lblTrans_chinese->setPalette(look);
    shpTrans->raise();
    shpTrans->show();
}

void ReaderPageView::zoneLeft()
{
    shpshow->hide();
    shpTrans->hide();
}

int ReaderPageView::tooltipSize() const
{
    return lblTrans_chinese->font().pointSize();
}

void ReaderPageView::setTooltipSize(int points)
{
    QFont font = lblTrans_chinese->font();
    font.setPointSize(points);
    lblTrans_chinese->setFont(font);
}
