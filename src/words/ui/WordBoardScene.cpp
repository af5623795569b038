/*
 * Paints the word-learning board from the movie's variables, and lists its clickable areas: the
 * speaker, each example word and the sentence. Each of these areas either sends a command or plays
 * a sound. The same list order fixes the hover indices that paint() tests: 0 is the speaker, 1 to
 * n are the words, and n + 1 is the sentence. callFrame() stamps the time a character changed;
 * paint() and animates() read that stamp for the pop-in. The sound folder is resolved lazily and
 * cached in mutable members, so the const calls can share it.
 */
#include "words/ui/WordBoardScene.h"

#include "platform/ui/Look.h"
#include "platform/ui/SceneArt.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// Layout in stage units of the 576 × 304 stage; wordsLeft is where words and the sentence text
// begin, right of the 52-wide tags.
const QRectF characterCard(246, 20, 318, 130);
const QRectF gridRect(258, 32, 106, 106);
const QRectF readingRect(376, 30, 180, 62);
const QRectF speakButton(388, 98, 150, 42);
const QRectF wordsCard(246, 158, 318, 66);
const QRectF sentenceCard(246, 230, 318, 70);
const qreal wordsLeft = 312;
const qreal popMs = 420;

QFont wordFont()
{
    return sceneFont(SceneArt::kaiFamily(), 24, true);
}

// A shadow shifted 3 down, then the cream face with its coloured edge; save/restore leaves the
// caller's pen and brush untouched.
void card(QPainter &painter, const QRectF &rect, const QColor &edge)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 30));
    painter.drawRoundedRect(rect.translated(0, 3), 12, 12);
    painter.setBrush(QColor(0xff, 0xfd, 0xf5));
    painter.setPen(QPen(edge, 2.5));
    painter.drawRoundedRect(rect, 12, 12);
    painter.restore();
}

// A small coloured tag at the left of a card: "组词", "例句".
void tag(SceneCanvas &canvas, const QRectF &rect, const QString &text, const QColor &colour)
{
    QPainter &painter = canvas.painter();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, 8, 8);
    painter.restore();
    canvas.text(rect, Qt::AlignCenter, text, sceneFont(SceneArt::kaiFamily(), 17, true), Qt::white);
}

// An empty or non-numeric "txt_book" reads as 0 and so counts as an earlier book.
bool laterBook(const SceneState &state)
{
    return state.variable(u"txt_book"_s).trimmed().toInt() >= 7;
}

} // namespace

// An empty "str_path" gives an empty sound, so the button has nothing to play.
QString WordBoardScene::soundFor(const SceneState &state, const QString &name) const
{
    const QString folder = localPathFromMovieLocation(state.variable(u"str_path"_s));
    if (folder.isEmpty())
        return {};
    const QString cleaned = QDir::cleanPath(folder);
    // The cache is rebuilt only when the cleaned folder changes. Example: for "/prog/Data/rj"
    // where only "/prog" exists as written, below becomes ["Data", "rj"], the root is "/prog" and
    // the subfolder is "Data/rj/sound".
    if (!m_soundFolder || m_soundFolderLocation != cleaned) {
        // The board names the folder in its own letter case ("Data/rj"): match
        // what does not exist as written from the nearest folder that does.
        QFileInfo existing(cleaned);
        QStringList below;
        while (!existing.isDir() && !existing.isRoot()) {
            below.prepend(existing.fileName());
            existing = QFileInfo(existing.path());
        }
        m_soundFolderLocation = cleaned;
        m_soundFolder = std::make_unique<DataPaths>(existing.filePath());
        below.append(u"sound"_s);
        m_soundSubfolder = below.join(u'/');
    }
    // The trimmed word or sentence itself is the file name, with ".mp3".
    return m_soundFolder->resolveName(m_soundSubfolder, name.trimmed(), u".mp3");
}

QList<WordBoardScene::Word> WordBoardScene::exampleWords(const SceneState &state) const
{
    // The count is clamped to 1..3: "0" or an unreadable value gives 1, and "5" gives 3.
    const int count = qBound(1, state.variable(u"str_ziimg"_s).trimmed().toInt(), 3);
    const QFontMetricsF metrics(wordFont());
    QList<Word> words;
    qreal x = wordsLeft;
    for (int i = 1; i <= count; ++i) {
        const QString text = state.variable(u"txt_zuci"_s + QString::number(i)).trimmed();
        // An empty word is skipped without taking room, so the words that follow close up.
        if (text.isEmpty())
            continue;
        // Each word gets its text width plus 22, cut to what is left before 8 short of the card's
        // right edge (556). Example: at x = 312, a word 50 wide gets 72, and the next starts at
        // 392; once less than 30 is left, the rest are dropped.
        const qreal width = qMin<qreal>(metrics.horizontalAdvance(text) + 22, wordsCard.right() - 8 - x);
        if (width < 30)
            break;
        words.append({text, QRectF(x, wordsCard.top() + 13, width, 40)});
        x += width + 8;
    }
    return words;
}

void WordBoardScene::paint(SceneCanvas &canvas, const SceneState &state) const
{
    QPainter &painter = canvas.painter();
    SceneArt::sky(painter, state.visibleStage, QColor(0xd6, 0xf0, 0xff), QColor(0xf1, 0xfb, 0xe6));
    // Soft dots in the background.
    painter.save();
    painter.setPen(Qt::NoPen);
    // Each dot takes its hue, radius, x and y from SceneArt::noise at separate offsets of its
    // index.
    for (int i = 0; i < 24; ++i) {
        const QRectF area = state.visibleStage;
        QColor dot = QColor::fromHsvF(SceneArt::noise(i), 0.35, 1.0, 0.35);
        painter.setBrush(dot);
        const qreal r = 4 + 10 * SceneArt::noise(i + 50);
        painter.drawEllipse(QPointF(area.left() + SceneArt::noise(i + 100) * area.width(),
                                    area.top() + SceneArt::noise(i + 200) * area.height()), r, r);
    }
    painter.restore();

    // The heading over the stroke box, and the box's frame; its inside is
    // left to the stroke player.
    const QRectF box = strokeBox();
    // A green band 8 wide around the stroke box, with a shadow; the white inside is where the
    // stroke player is laid.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 30));
    painter.drawRoundedRect(box.adjusted(-8, -8, 8, 8).translated(0, 3), 14, 14);
    painter.setBrush(QColor(0x8b, 0xc3, 0x4a));
    painter.drawRoundedRect(box.adjusted(-8, -8, 8, 8), 14, 14);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.restore();
    canvas.outlinedText(QRectF(box.left(), 22, box.width(), 40), Qt::AlignCenter, u"一起写一写"_s,
                        sceneFont(SceneArt::kaiFamily(), 26, true), QColor(0x2e, 0x7d, 0x32), Qt::white, 4);

    // The character in its grid, popping in after each change.
    card(painter, characterCard, QColor(0xff, 0xb7, 0x4d));
    // pop runs 0 to 1 over 420 ms after callFrame. The sine, divided by its value at 0.65π, starts
    // the scale at 0.6 and peaks near pop 0.77 at about 1.05. It then settles to exactly 1 at pop
    // 1.
    const qreal pop = qBound<qreal>(0, (state.timeMs - m_popStart) / popMs, 1);
    const qreal scale = pop < 1 ? 0.6 + 0.4 * qSin(pop * M_PI * 0.65) / qSin(M_PI * 0.65) : 1.0;
    SceneArt::tianZiGe(painter, gridRect, Look::SceneRed, Qt::white);
    const QString character = state.variable(u"txt_zi"_s).trimmed();
    painter.save();
    painter.translate(gridRect.center());
    painter.scale(scale, scale);
    canvas.text(QRectF(-gridRect.width() / 2, -gridRect.height() / 2, gridRect.width(), gridRect.height()),
                Qt::AlignCenter, character, sceneFont(SceneArt::kaiFamily(), 88), QColor(0x21, 0x21, 0x21));
    painter.restore();

    // One reading large; several readings numbered, smaller.
    const QString all = state.variable(u"txt_pinyinall"_s).trimmed();
    const QString reading = all.isEmpty() ? state.variable(u"txt_pinyin"_s).trimmed() : all;
    // The readings shrink a point at a time from 36 until they fit the 180-wide area, but never
    // below 12.
    qreal readingSize = 36;
    while (readingSize > 12
           && QFontMetricsF(sceneFont(SceneArt::heiFamily(), readingSize)).horizontalAdvance(reading)
                  > readingRect.width())
        readingSize -= 1;
    canvas.text(readingRect, Qt::AlignCenter, reading, sceneFont(SceneArt::heiFamily(), readingSize),
                QColor(0xd8, 0x43, 0x15));

    // Index 0 matches the speaker's place at the head of buttons().
    const bool speakHover = state.hoverButton == 0;
    const bool speakPressed = state.pressedButton == 0;
    SceneArt::button(canvas, speakButton, QString(), QColor(0x29, 0x9d, 0xf0), speakHover, speakPressed, 0, 20);
    const QRectF speakFace = speakButton.translated(SceneArt::buttonShift(speakHover, speakPressed));
    SceneArt::speaker(painter, QRectF(speakFace.left() + 12, speakFace.top() + 7, 34, 28), Qt::white, 2);
    canvas.outlinedText(speakFace.adjusted(46, 0, 0, 0), Qt::AlignCenter, u"读一读"_s,
                        sceneFont(SceneArt::kaiFamily(), 22, true), Qt::white, QColor(0x0d, 0x47, 0xa1), 3);

    card(painter, wordsCard, QColor(0x81, 0xc7, 0x84));
    tag(canvas, QRectF(wordsCard.left() + 8, wordsCard.top() + 17, 52, 32), u"组词"_s, QColor(0x43, 0xa0, 0x47));
    const QList<Word> words = exampleWords(state);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const int index = int(i) + 1;
        const bool hovered = state.hoverButton == index;
        const bool pressed = state.pressedButton == index;
        SceneArt::button(canvas, words[i].rect, QString(), QColor(0xff, 0xf1, 0x76), hovered, pressed, 0, 10);
        canvas.text(words[i].rect.translated(SceneArt::buttonShift(hovered, pressed)), Qt::AlignCenter,
                    words[i].text, wordFont(), QColor(0x4e, 0x34, 0x2e));
    }

    card(painter, sentenceCard, QColor(0x90, 0xca, 0xf9));
    tag(canvas, QRectF(sentenceCard.left() + 8, sentenceCard.top() + 19, 52, 32), u"例句"_s,
        Look::SceneBlue);
    const QString sentence = state.variable(u"txt_juzi"_s).trimmed();
    qreal sentenceSize = 19;
    // The sentence's clickable area starts at 258, while its text starts at wordsLeft (312), right
    // of the tag: 246 wide and 52 high.
    const QRectF textRect = sentenceRect().adjusted(wordsLeft - sentenceRect().left(), 0, 0, 0);
    // The font shrinks from 19 toward 10 until the word-wrapped text fits the height.
    while (sentenceSize > 10
           && QFontMetricsF(sceneFont(SceneArt::kaiFamily(), sentenceSize))
                      .boundingRect(textRect, Qt::TextWordWrap | Qt::AlignVCenter, sentence)
                      .height()
                  > textRect.height())
        sentenceSize -= 1;
    // The sentence follows the words in buttons(), so its hover index is one past the last word.
    const bool sentenceHover = state.hoverButton == words.size() + 1;
    canvas.text(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, sentence,
                sceneFont(SceneArt::kaiFamily(), sentenceSize),
                sentenceHover ? QColor(0x15, 0x65, 0xc0) : QColor(0x21, 0x21, 0x21));
}

QList<SceneButton> WordBoardScene::buttons(const SceneState &state) const
{
    // The order here must match the hover indices that paint() checks.
    QList<SceneButton> list{{speakButton, u"btnhanzi"_s, {}, {}}};
    const bool later = laterBook(state);
    const QList<Word> words = exampleWords(state);
    for (const Word &word : words) {
        // Books 7 and on send "btnnospeak" in place of playing the word's own sound.
        if (later)
            list.append({word.rect, u"btnnospeak"_s, {}, {}});
        else
            list.append({word.rect, {}, {}, soundFor(state, word.text)});
    }
    const QString sentence = state.variable(u"txt_juzi"_s).trimmed();
    // An empty sentence gets no button, so nothing is clickable in its card.
    if (!sentence.isEmpty()) {
        if (later)
            list.append({sentenceRect(), u"btnnospeak"_s, {}, {}});
        else
            list.append({sentenceRect(), {}, {}, soundFor(state, sentence)});
    }
    return list;
}

bool WordBoardScene::animates(const SceneState &state) const
{
    // Repaints are asked for only during the 420 ms pop-in.
    return state.timeMs - m_popStart < popMs;
}

// Target and frame are ignored; any call restarts the pop-in from nowMs.
void WordBoardScene::callFrame(const QString &, int, qint64 nowMs)
{
    m_popStart = nowMs;
}
