#pragma once
// The page area of the lesson page reader (`ScrollBox1`): the picture of the
// spread on show (`imgpage`) at its zoom, the live zones over it, and what a
// zone shows under the mouse: the highlight frame and the tooltip box.

#include "lesson/PageLayout.h"

#include <QPixmap>
#include <QScrollArea>

#include <array>

class FrameShape;
class QLabel;
class ZoneLabel;

class ReaderPageView final : public QScrollArea
{
    Q_OBJECT

public:
    explicit ReaderPageView(QWidget *parent);

    // Sizes the picture of a page of `page` size at `zoomPercent`, centred
    // in the area, and the holder to take it.
    void applyZoom(QSize page, int zoomPercent);
    QRect pictureRect() const;
    // Shows the picture at `path`; where there is none (or it cannot be
    // read), a plain page of `page` size that names the spread `pageKey`.
    void showPicture(const QString &path, const QString &pageKey, QSize page);
    bool pictureMissing() const { return m_pictureMissing; }
    // Hides the zones of the layout before and places those of `layout`.
    void showLayout(const PageLayout &layout);
    const PageLayout &layout() const { return m_layout; }
    const ZoneSetup *zoneSetup(int tag) const;
    ZoneLabel *zone(int tag) const { return lbl.at(size_t(tag - 1)); }

    int tooltipSize() const;
    void setTooltipSize(int points);

    QWidget *pnlpage = nullptr;                // holds the picture, the zones and the tooltips
    QLabel *imgpage = nullptr;                 // the page picture
    std::array<ZoneLabel *, kZoneCount> lbl{}; // the live zones lbl1 … lbl320
    FrameShape *shpshow = nullptr;             // the highlight frame
    FrameShape *shpTrans = nullptr;            // the tooltip box
    QLabel *lblTrans_chinese = nullptr;        // its text

Q_SIGNALS:
    void zoneClicked(int tag);
    // The right button on the picture (its menu), at `globalPos`.
    void menuRequested(const QPoint &globalPos);

private:
    void zoneEntered(int tag);
    void zoneLeft();
    void showTooltip(const QRect &box, const QString &text, const QColor &fill, const QColor &textColour);

    PageLayout m_layout;
    QPixmap m_picture;
    bool m_pictureMissing = false;
};
