/*
 * Paints the animated lesson of one pinyin element on a fixed 800 × 600 stage, purely from the
 * elapsed time, so each frame is drawn from scratch. paint draws the background and the kind
 * ribbon, then hands the same time to three stages: the letters from 150 ms, the tone cards or an
 * initial's reading from 1.4 s, and the picture word from 4.6 s. fromMoviePath pairs an element,
 * found by file name, with the .mp3 beside the movie, which the speaker button replays.
 */
#include "topics/ui/PinyinScene.h"

#include "platform/ui/Look.h"
#include "platform/ui/SceneArt.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The speaker's stage rectangle; paint draws it and buttons() returns it, so the drawn area and
// the clickable area coincide.
const QRectF speakerRect(712, 24, 72, 72);
// The four writing lines of pinyin: the letters sit on the third.
constexpr qreal kLinesLeft = 170;
constexpr qreal kLinesRight = 630;
// The lines fall at y 104, 156, 208 and 260; the letters' baseline is the third, 208.
constexpr qreal kLineTop = 104;
constexpr qreal kLineGap = 52;
// Times in ms. Tone card n starts at 1400 + (n − 1) · 700, so the fourth starts at 3500 and is
// full size by 3950, before the example starts at 4600.
constexpr qreal kToneStart = 1400;
constexpr qreal kToneStep = 700;
constexpr qreal kExampleStart = 4600;

// Used by the ribbon, letters, reading and badge: blue for initials, green for whole syllables,
// red for every other kind.
QColor kindColor(PinyinElementKind kind)
{
    switch (kind) {
    case PinyinElementKind::Initial: return Look::SceneBlue;
    case PinyinElementKind::WholeSyllable: return QColor(0x2e, 0x9d, 0x3a);
    default: return Look::SceneRed;
    }
}

// The four tones' colours, as the cards of a classroom use them.
const QColor kToneColors[4] = {QColor(0xef, 0x6c, 0x00), QColor(0x43, 0xa0, 0x47), QColor(0x1e, 0x88, 0xe5),
                               QColor(0x8e, 0x24, 0xaa)};

// Linear progress of a stage that starts at from and lasts length ms, held at 0 before and 1
// after; ease(150, 600, 450) is 0.5.
qreal ease(qreal from, qreal length, qreal t)
{
    return qBound<qreal>(0, (t - from) / length, 1);
}

// 0 → 1 with a little overshoot, for things that pop in.
qreal popScale(qreal p)
{
    if (p <= 0)
        return 0;
    if (p >= 1)
        return 1;
    return 1.18 * qSin(p * M_PI * 0.62) / qSin(M_PI * 0.62);
}

QFont letterFont(qreal pixels)
{
    // A plain sans serif draws ɑ and ɡ the way the textbook writes them.
    QFont font = sceneFont(u"DejaVu Sans"_s, pixels, true);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The emoji font is a bitmap font: draw the glyph once at its own size and
// scale the picture.
QImage emojiPicture(const QString &emoji)
{
    // Rendered glyphs are cached for the program's life, keyed by the emoji text, so each picture
    // is drawn once.
    static QHash<QString, QImage> cache;
    const auto found = cache.constFind(emoji);
    if (found != cache.cend())
        return *found;
    QImage glyph(136, 136, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    QFont font(u"Noto Color Emoji"_s);
    font.setPixelSize(109);
    painter.setFont(font);
    painter.drawText(glyph.rect(), Qt::AlignCenter, emoji);
    painter.end();
    cache.insert(emoji, glyph);
    return glyph;
}

} // namespace

std::unique_ptr<PinyinScene> PinyinScene::fromMoviePath(const QString &path)
{
    // The base name up to the last dot is compared with each element name, ignoring case, and the
    // first match wins. The names keep ɑ and ɡ, so a name spelled with a plain a or g finds
    // nothing. The sound keeps the file's own folder and spelling: …/zh.swf gives …/zh.mp3.
    const QFileInfo info(path);
    const QString name = info.completeBaseName();
    for (const PinyinElement &element : PinyinElements()) {
        if (element.name.compare(name, Qt::CaseInsensitive) == 0)
            return std::make_unique<PinyinScene>(element, info.path() + u'/' + name + u".mp3"_s);
    }
    return nullptr;
}

PinyinScene::PinyinScene(PinyinElement element, QString soundFile)
    : m_element(std::move(element))
    , m_soundFile(std::move(soundFile))
{
}

void PinyinScene::paint(SceneCanvas &canvas, const SceneState &state) const
{
    QPainter &painter = canvas.painter();
    const qreal t = state.timeMs;
    // Sky and hills fill the whole player, bands beside the stage included.
    const QRectF stage = state.visibleStage.isEmpty() ? QRectF(QPointF(0, 0), stageSize()) : state.visibleStage;
    SceneArt::sky(painter, stage, QColor(0x81, 0xd4, 0xfa), QColor(0xe1, 0xf5, 0xfe));
    SceneArt::sun(painter, QPointF(70, 64), 34, t / 40.0);
    for (int i = 0; i < 3; ++i) {
        // Each cloud drifts right at its own speed and wraps within −80 to 880, so it leaves past
        // the right edge and comes back from beyond the left.
        const qreal x = std::fmod(140 + i * 260 + t / (60.0 + 25 * i), 960.0) - 80;
        SceneArt::cloud(painter, QPointF(x, 40 + 22 * i), 90 - 12 * i, 0.85);
    }
    SceneArt::hills(painter, stage, 500);

    // The kind of element, on a ribbon at the top.
    const QString kind = PinyinElementKindName(m_element.kind);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kindColor(m_element.kind));
    painter.drawRoundedRect(QRectF(300, 22, 200, 50), 25, 25);
    painter.restore();
    canvas.text(QRectF(300, 22, 200, 50), Qt::AlignCenter, kind, sceneFont(SceneArt::kaiFamily(), 30, true),
                Qt::white);

    paintLetters(canvas, t);
    paintTones(canvas, t);
    paintExample(canvas, t);

    // The speaker plays the element again.
    const bool hovered = state.hoverButton == 0;
    SceneArt::button(canvas, speakerRect, QString(), Look::SceneAmber, hovered, state.pressedButton == 0,
                     20, 36);
    const QPointF shift = SceneArt::buttonShift(hovered, state.pressedButton == 0);
    // The wave count swings between 1 and 3 over about 1.13 s.
    const qreal waves = 1 + 2 * (0.5 + 0.5 * qSin(t / 180.0));
    SceneArt::speaker(painter, speakerRect.adjusted(14, 16, -14, -16).translated(shift), Qt::white, waves);
}

void PinyinScene::paintLetters(SceneCanvas &canvas, qreal t) const
{
    QPainter &painter = canvas.painter();
    // The four lines (three spaces) the letters are written in.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(QRectF(kLinesLeft - 20, kLineTop - 26, kLinesRight - kLinesLeft + 40, kLineGap * 3 + 52),
                            18, 18);
    for (int i = 0; i < 4; ++i) {
        // The third line, the letters' baseline, is drawn red and thicker.
        painter.setPen(QPen(i == 2 ? QColor(0xe5, 0x73, 0x73) : QColor(0x90, 0xa4, 0xae), i == 2 ? 2.5 : 1.5));
        painter.drawLine(QPointF(kLinesLeft, kLineTop + i * kLineGap), QPointF(kLinesRight, kLineTop + i * kLineGap));
    }
    painter.restore();

    // The letters pop in, then bob gently on their line.
    const qreal scale = popScale(ease(150, 600, t));
    if (scale <= 0)
        return;
    const QFont font = letterFont(kLineGap * 2.6);
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(m_element.name);
    const qreal baseline = kLineTop + 2 * kLineGap;
    // The bob begins at 750 ms, when the pop ends, and starts from sin 0 so there is no jump; it
    // has a 5 px amplitude and a period of about 1.63 s.
    const qreal bob = t > 750 ? 5 * qSin((t - 750) / 260.0) : 0;
    // The pivot is half a gap above the baseline. The box below moves back down by that half gap
    // and up by one ascent, so with AlignTop the text's baseline sits on the third line (plus the
    // bob) at any scale or rotation.
    const QPointF centre((kLinesLeft + kLinesRight) / 2, baseline - kLineGap * 0.5 + bob);
    painter.save();
    painter.translate(centre);
    painter.scale(scale, scale);
    // A wobble of up to 6° that fades linearly to zero at 900 ms.
    painter.rotate(t < 900 ? 6 * qSin(t / 70.0) * (1 - t / 900.0) : 0);
    const qreal ascent = metrics.ascent();
    const QRectF box(-width / 2 - 10, kLineGap * 0.5 - ascent, width + 20, metrics.height());
    canvas.outlinedText(box, Qt::AlignHCenter | Qt::AlignTop, m_element.name, font, kindColor(m_element.kind),
                        Qt::white, 8);
    painter.restore();

    // Sparkles around the letters once they have landed.
    for (int i = 0; i < 6; ++i) {
        // Each sparkle repeats every 900 ms from its own offset; sin(phase·π) fades it in and out
        // while it grows from 7 to 12 px. Its position depends only on i, so it comes back in the
        // same place.
        const qreal phase = std::fmod(t / 900.0 + SceneArt::noise(i), 1.0);
        // Sparkles appear only from 700 ms; before then the loop ends on its first pass.
        if (t < 700)
            break;
        const QPointF at(kLinesLeft + 20 + SceneArt::noise(i + 10) * (kLinesRight - kLinesLeft - 40),
                         kLineTop - 10 + SceneArt::noise(i + 20) * kLineGap * 3.3);
        painter.save();
        painter.setOpacity(qSin(phase * M_PI));
        SceneArt::star(painter, at, 7 + 5 * phase, QColor(0xff, 0xd5, 0x4f), t / 5.0 + i * 30);
        painter.restore();
    }
}

void PinyinScene::paintTones(SceneCanvas &canvas, qreal t) const
{
    QPainter &painter = canvas.painter();
    const qreal top = 300;
    // Kinds without four tones get one card with 读作 and the element's reading, which pops in from
    // 1400 ms.
    if (!ShowsFourTones(m_element.kind)) {
        // An initial: how it is read out.
        const qreal p = popScale(ease(kToneStart, 500, t));
        if (p <= 0)
            return;
        painter.save();
        painter.translate(400, top + 45);
        painter.scale(p, p);
        painter.setPen(QPen(Qt::white, 4));
        painter.setBrush(QColor(0xff, 0xf8, 0xe1));
        painter.drawRoundedRect(QRectF(-150, -45, 300, 90), 24, 24);
        canvas.text(QRectF(-140, -45, 110, 90), Qt::AlignCenter, u"读作"_s, sceneFont(SceneArt::kaiFamily(), 30),
                    QColor(0x5d, 0x40, 0x37));
        canvas.text(QRectF(-30, -45, 170, 90), Qt::AlignCenter, m_element.reading, letterFont(54),
                    kindColor(m_element.kind));
        painter.restore();
        return;
    }
    // A final or a whole syllable: its four tones, one card after the other;
    // the card being read grows a little.
    const qreal cardWidth = 150;
    const qreal gap = 20;
    // Four 150 px cards and three 20 px gaps span 660 px centred on x 400, so the first card
    // starts at 70.
    const qreal left = 400 - (4 * cardWidth + 3 * gap) / 2;
    // The tone being read is 0 from 1400 ms and moves on every 700 ms; t = 2500 gives int(1100 /
    // 700) = 1, which enlarges the second card. From 4200 ms the value is 4 or more and no card is
    // enlarged.
    const int reading = t >= kToneStart ? int((t - kToneStart) / kToneStep) : -1;
    for (int tone = 1; tone <= 4; ++tone) {
        const qreal p = popScale(ease(kToneStart + (tone - 1) * kToneStep, 450, t));
        if (p <= 0)
            continue;
        const bool current = reading == tone - 1;
        const QRectF card(left + (tone - 1) * (cardWidth + gap), top, cardWidth, 90);
        painter.save();
        painter.translate(card.center());
        const qreal grow = current ? 1.12 : 1.0;
        painter.scale(p * grow, p * grow);
        painter.setPen(QPen(kToneColors[tone - 1], 4));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(-cardWidth / 2, -45, cardWidth, 90), 18, 18);
        const QString marked = WithToneMark(m_element.name, tone);
        // Text of more than three characters drops from 50 to 40 px so that it fits the 150 px
        // card.
        const qreal pixels = marked.size() > 3 ? 40 : 50;
        canvas.text(QRectF(-cardWidth / 2, -45, cardWidth, 90), Qt::AlignCenter, marked, letterFont(pixels),
                    kToneColors[tone - 1]);
        painter.restore();
    }
}

void PinyinScene::paintExample(SceneCanvas &canvas, qreal t) const
{
    QPainter &painter = canvas.painter();
    const qreal p = ease(kExampleStart, 700, t);
    if (p <= 0)
        return;
    // The picture word rolls in from the right.
    const qreal slide = (1 - (1 - p) * (1 - p)) ;
    const QPointF offset((1 - slide) * 500, 0);
    const QRectF panel = QRectF(120, 420, 560, 150).translated(offset);
    painter.save();
    painter.setPen(QPen(Qt::white, 4));
    painter.setBrush(QColor(0xff, 0xfd, 0xe7));
    painter.drawRoundedRect(panel, 26, 26);
    painter.restore();

    // The picture bounces.
    const QPointF pictureCentre = panel.topLeft() + QPointF(90, 75 - 6 * qAbs(qSin(t / 300.0)));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xb3, 0xe5, 0xfc));
    painter.drawEllipse(pictureCentre, 62, 62);
    painter.restore();
    painter.drawImage(QRectF(pictureCentre - QPointF(52, 52), QSizeF(104, 104)), emojiPicture(m_element.picture));

    // The example syllable in its badge, the word's pinyin and the word.
    const QRectF badge(panel.left() + 190, panel.top() + 16, 150, 54);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kindColor(m_element.kind));
    painter.drawRoundedRect(badge, 27, 27);
    painter.restore();
    canvas.text(badge, Qt::AlignCenter, m_element.exampleSyllable, letterFont(34), Qt::white);
    canvas.text(QRectF(panel.left() + 190, panel.top() + 72, 360, 30), Qt::AlignLeft | Qt::AlignVCenter,
                m_element.wordReading, letterFont(24), Look::SceneSlate);
    canvas.text(QRectF(panel.left() + 190, panel.top() + 98, 360, 50), Qt::AlignLeft | Qt::AlignVCenter,
                m_element.word, sceneFont(SceneArt::kaiFamily(), 44, true), QColor(0x5d, 0x40, 0x37));
}

QList<SceneButton> PinyinScene::buttons(const SceneState &) const
{
    // The speaker is the only button; its last field carries the element's sound file.
    return {{speakerRect, {}, {}, m_soundFile}};
}
