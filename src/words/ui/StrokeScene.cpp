/*
 * Builds stroke-order animation scenes. outlinePath turns each stroke's outline commands into a
 * QPainterPath, the constructor precomputes these and a StrokeTimeline from the data, and paint
 * asks the timeline which stroke to show, and how much of it, at timeMs. fromMoviePath finds the
 * data file beside a movie path and gives a scene whose data may be empty. With no outlines, paint
 * draws the character as text and animates returns false.
 */
#include "words/ui/StrokeScene.h"

#include "platform/ui/Look.h"
#include "platform/ui/SceneArt.h"

#include "content/DataPaths.h"

#include <QFileInfo>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

const QRectF gridRect(8, 8, 184, 184);
const QColor writtenColour = Look::SceneCharcoal;
const QColor writingColour = Look::SceneRed;

} // namespace

// Commands map one-to-one onto QPainterPath calls; points beyond those a kind uses are ignored.
QPainterPath StrokeScene::outlinePath(const QList<StrokePathCommand> &commands)
{
    using Kind = StrokePathCommand::Kind;
    QPainterPath path;
    for (const StrokePathCommand &command : commands) {
        switch (command.kind) {
        case Kind::MoveTo: path.moveTo(command.points[0]); break;
        case Kind::LineTo: path.lineTo(command.points[0]); break;
        case Kind::QuadTo: path.quadTo(command.points[0], command.points[1]); break;
        case Kind::CubicTo: path.cubicTo(command.points[0], command.points[1], command.points[2]); break;
        case Kind::Close: path.closeSubpath(); break;
        }
    }
    return path;
}

StrokeScene::StrokeScene(QString character, std::optional<StrokeData> data)
    : m_character(std::move(character))
    , m_data(std::move(data))
{
    // Without data there are no outlines and the timeline stays default-built, so paint draws
    // text.
    if (!m_data)
        return;
    for (const Stroke &stroke : std::as_const(m_data->strokes))
        m_outlines.append(outlinePath(stroke.outline));
    m_timeline = StrokeTimeline(*m_data);
}

std::unique_ptr<StrokeScene> StrokeScene::fromMoviePath(const QString &path)
{
    const QFileInfo movie(path);
    QString character = movie.fileName();
    // The character is the file name minus its last four characters, and the json is looked up in
    // the movie's own folder.
    character.chop(4); // ".swf"
    const DataPaths folder(movie.absolutePath());
    const QString dataPath = folder.resolveName(u"", character, u".json");
    const bool haveData = !dataPath.isEmpty() && QFileInfo(dataPath).isFile();
    // A data file that exists but fails to load still gives a scene, drawn as still text.
    if (!movie.isFile() && !haveData)
        return nullptr;
    std::optional<StrokeData> data;
    if (haveData)
        data = StrokeData::load(dataPath);
    return std::make_unique<StrokeScene>(character, std::move(data));
}

void StrokeScene::paint(SceneCanvas &canvas, const SceneState &state) const
{
    QPainter &painter = canvas.painter();
    painter.fillRect(state.visibleStage, Qt::white);
    SceneArt::tianZiGe(painter, gridRect, Look::GridLine, Look::GridPaper);

    if (m_outlines.isEmpty()) {
        canvas.text(gridRect, Qt::AlignCenter, m_character, sceneFont(SceneArt::kaiFamily(), 150),
                    writtenColour);
        return;
    }

    const StrokeTimeline::Moment now = m_timeline.at(state.timeMs);
    painter.save();
    painter.translate(gridRect.topLeft());
    // Stroke data lives in a 1024-unit box, so one unit is 184/1024, about 0.18 px of the grid.
    painter.scale(gridRect.width() / 1024, gridRect.height() / 1024);
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < m_outlines.size(); ++i) {
        // Finished strokes are charcoal; the current and later ones are light grey, and the
        // current one is then painted red on top.
        painter.setBrush(i < now.stroke ? writtenColour : QColor(0xdd, 0xdd, 0xdd));
        painter.drawPath(m_outlines[i]);
    }
    if (now.stroke < m_outlines.size() && now.progress > 0) {
        // The brush moves along the median; the stroke's outline keeps it in shape.
        const QList<QPointF> &median = m_data->strokes[now.stroke].median;
        const QList<QPointF> done = medianPrefix(median, medianLength(median) * now.progress);
        painter.save();
        painter.setClipPath(m_outlines[now.stroke]);
        // A pen 180 units wide, clipped to the stroke outline, so the red fill takes the stroke's
        // shape up to the median point reached.
        painter.setPen(QPen(writingColour, 180, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        if (done.size() == 1)
            painter.drawPoint(done.first());
        else
            painter.drawPolyline(done.constData(), int(done.size()));
        painter.restore();
    }
    painter.restore();

    // Numbers at the start of every stroke begun so far.
    const qreal unit = gridRect.width() / 1024;
    // Strokes begun are those done plus the current one if it has progress, capped at the stroke
    // count. At stroke 2 with progress 0.3, three badges show and the third is red.
    const qsizetype numbered = qMin(now.stroke + (now.progress > 0 ? 1 : 0), m_outlines.size());
    for (qsizetype i = 0; i < numbered; ++i) {
        const QPointF start = gridRect.topLeft() + m_data->strokes[i].median.first() * unit;
        const QRectF badge(start.x() - 8, start.y() - 8, 16, 16);
        painter.save();
        painter.setPen(QPen(Qt::white, 1.2));
        painter.setBrush(i == now.stroke ? writingColour : Look::SceneBlue);
        painter.drawEllipse(badge);
        painter.restore();
        canvas.text(badge, Qt::AlignCenter, QString::number(i + 1), sceneFont(SceneArt::heiFamily(), 11, true),
                    Qt::white);
    }
}

// Only scenes with outlines animate; a still character needs no redraw.
bool StrokeScene::animates(const SceneState &) const
{
    return hasStrokeData();
}
