/*
 * Paints a static pinyin chart. A title is followed by three coloured bands, one each for
 * initials, finals and whole syllables. Each band has a label tile and its letters in rounded
 * tiles over two lines.
 */
#include "words/ui/PinyinChartScene.h"

#include "platform/ui/SceneArt.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

struct ChartRow
{
    const char16_t *label;
    const char16_t *letters; // separated by spaces
    QColor colour;
};

// Each row's letters are split on spaces at paint time; the row colour tints its band, label tile,
// tile outlines and letters.
const ChartRow chartRows[] = {
    {u"声母", u"b p m f d t n l g k h j q x zh ch sh r z c s y w", QColor(0x42, 0xa5, 0xf5)},
    {u"韵母", u"a o e i u ü ai ei ui ao ou iu ie üe er an en in un ün ang eng ing ong",
     QColor(0xff, 0x70, 0x43)},
    {u"整体认读", u"zhi chi shi ri zi ci si yi wu yu ye yue yuan yin yun ying", QColor(0x66, 0xbb, 0x6a)},
};

} // namespace

void PinyinChartScene::paint(SceneCanvas &canvas, const SceneState &state) const
{
    QPainter &painter = canvas.painter();
    SceneArt::sky(painter, state.visibleStage, QColor(0xff, 0xf8, 0xe1), QColor(0xe8, 0xf5, 0xe9));
    canvas.outlinedText(QRectF(0, 18, 576, 34), Qt::AlignCenter, u"汉语拼音"_s,
                        sceneFont(SceneArt::kaiFamily(), 28, true), QColor(0xe9, 0x1e, 0x63), Qt::white, 4);

    // Bands start at 58 and step by 82, so the third ends at 300, inside the 304-high stage.
    qreal top = 58;
    for (const ChartRow &row : chartRows) {
        const QStringList letters = QString::fromUtf16(row.letters).split(u' ');
        // Two lines per band, with the first line taking the odd letter: 23 initials give 12 per
        // line, so the second line holds 11.
        const int perLine = int((letters.size() + 1) / 2);
        const QRectF band(10, top, 556, 78);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(row.colour.lighter(175));
        painter.drawRoundedRect(band, 12, 12);
        painter.setBrush(row.colour);
        painter.drawRoundedRect(QRectF(band.left() + 6, band.top() + 6, 56, band.height() - 12), 10, 10);
        painter.restore();
        const QString label = QString::fromUtf16(row.label);
        // A label longer than two characters is broken after the second, so a four-character label
        // shows as two lines of two.
        canvas.text(QRectF(band.left() + 6, band.top() + 6, 56, band.height() - 12), Qt::AlignCenter | Qt::TextWordWrap,
                    label.size() > 2 ? label.left(2) + u'\n' + label.mid(2) : label,
                    sceneFont(SceneArt::kaiFamily(), 19, true), Qt::white);
        const qreal left = band.left() + 70;
        // The band runs from 10 to 566 and the letters start at 80, so 12 per line give 40-pixel
        // cells and 36-pixel tiles; the 16 whole syllables give 8 per line and 60-pixel cells.
        const qreal cell = (band.right() - 6 - left) / perLine;
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const int line = int(i) / perLine;
            const int column = int(i) % perLine;
            const QRectF tile(left + column * cell + 2, band.top() + 6 + line * 34, cell - 4, 30);
            painter.save();
            painter.setPen(QPen(row.colour, 1.5));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(tile, 7, 7);
            painter.restore();
            qreal size = 19;
            // The font shrinks by 1 at a time, never below 9, until the letter fits the tile width
            // less 6 px.
            while (size > 9
                   && QFontMetricsF(sceneFont(SceneArt::heiFamily(), size)).horizontalAdvance(letters[i])
                          > tile.width() - 6)
                size -= 1;
            canvas.text(tile, Qt::AlignCenter, letters[i], sceneFont(SceneArt::heiFamily(), size),
                        row.colour.darker(150));
        }
        top += 82;
    }
}

bool PinyinChartScene::animates(const SceneState &) const
{
    // Nothing in the chart moves.
    return false;
}
