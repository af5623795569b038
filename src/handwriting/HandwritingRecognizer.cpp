#include "handwriting/HandwritingRecognizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRectF>

#include <zinnia.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QString HandwritingRecognizer::defaultModelPath()
{
    const QString configured = qEnvironmentVariable("CHENDU_HANDWRITING_MODEL");
    if (!configured.isEmpty())
        return configured;
    const QString file = u"handwriting-zh_CN.model"_s;
    QStringList folders;
    if (QCoreApplication::instance()) {
        const QString appDir = QCoreApplication::applicationDirPath();
        folders << appDir << appDir + u"/../share/tegaki/models/zinnia"_s;
    }
    folders << u"/usr/local/share/tegaki/models/zinnia"_s << u"/usr/share/tegaki/models/zinnia"_s;
    for (const QString &folder : std::as_const(folders)) {
        const QString path = QDir::cleanPath(folder + u'/' + file);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QDir::cleanPath(folders.constLast() + u'/' + file);
}

HandwritingRecognizer::HandwritingRecognizer(const QString &modelPath)
    : m_recognizer(zinnia::Recognizer::create())
{
    if (!m_recognizer) {
        m_error = u"zinnia could not make a recogniser"_s;
        return;
    }
    m_open = m_recognizer->open(QFile::encodeName(modelPath).constData());
    if (!m_open)
        m_error = modelPath + u": "_s + QString::fromLocal8Bit(m_recognizer->what());
}

HandwritingRecognizer::~HandwritingRecognizer()
{
    if (m_open)
        m_recognizer->close();
}

namespace {

// Douglas–Peucker: the points that a line through the rest passes within
// `tolerance` of are dropped.
void simplify(const QList<QPointF> &points, qsizetype first, qsizetype last, qreal tolerance,
              QList<bool> &keep)
{
    if (last <= first + 1)
        return;
    const QPointF a = points[first];
    const QPointF d = points[last] - a;
    const qreal length = std::hypot(d.x(), d.y());
    qreal farthest = -1;
    qsizetype at = first;
    for (qsizetype i = first + 1; i < last; ++i) {
        const QPointF v = points[i] - a;
        const qreal distance = length > 0 ? std::abs(d.x() * v.y() - d.y() * v.x()) / length
                                          : std::hypot(v.x(), v.y());
        if (distance > farthest) {
            farthest = distance;
            at = i;
        }
    }
    if (farthest <= tolerance)
        return;
    keep[at] = true;
    simplify(points, first, at, tolerance, keep);
    simplify(points, at, last, tolerance, keep);
}

qreal segmentLength(const QPointF &a, const QPointF &b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

} // namespace

QList<QList<QPointF>> HandwritingRecognizer::toModelStrokes(const QList<PenStroke> &strokes, qreal boxSize)
{
    QList<QList<QPointF>> result;
    if (boxSize <= 0)
        return result;
    for (const PenStroke &stroke : strokes) {
        if (!stroke.isEmpty())
            result.append(stroke);
    }
    if (result.isEmpty())
        return result;
    QPointF low = result[0][0];
    QPointF high = low;
    for (const QList<QPointF> &stroke : std::as_const(result)) {
        for (const QPointF &p : stroke) {
            low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
            high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
        }
    }
    const QRectF bounds(low, high);

    // Where and how large the child wrote does not matter: the character is
    // centred and its longer side scaled to the part of the box the model's
    // characters fill. A short mark is not blown up to a full-size stroke.
    const qreal filled = ModelBoxSize * (1 - 2 * ModelMargin);
    const qreal extent = std::max({bounds.width(), bounds.height(), MinExtent * boxSize / ModelBoxSize});
    const qreal scale = filled / extent;
    const QPointF centre = bounds.center();
    const QPointF middle(ModelBoxSize / 2.0, ModelBoxSize / 2.0);
    for (QList<QPointF> &stroke : result) {
        for (QPointF &p : stroke)
            p = middle + (p - centre) * scale;

        // The model's characters were written with a few points per stroke,
        // one at each turn: a pen's dense path is thinned to its turns, and a
        // short flick at either end (a pen landing or lifting) goes.
        QList<bool> keep(stroke.size(), false);
        keep.first() = keep.last() = true;
        simplify(stroke, 0, stroke.size() - 1, SimplifyTolerance, keep);
        QList<QPointF> turns;
        for (qsizetype i = 0; i < stroke.size(); ++i) {
            if (keep[i])
                turns.append(stroke[i]);
        }
        qreal length = 0;
        for (qsizetype i = 1; i < turns.size(); ++i)
            length += segmentLength(turns[i - 1], turns[i]);
        const auto isFlick = [length](qreal segment) {
            return segment < FlickLength && segment < length / 4;
        };
        if (turns.size() > 2 && isFlick(segmentLength(turns[0], turns[1])))
            turns.removeFirst();
        if (turns.size() > 2 && isFlick(segmentLength(turns[turns.size() - 2], turns.last())))
            turns.removeLast();
        stroke = turns;
    }
    return result;
}

QList<HandwritingCandidate> HandwritingRecognizer::recognize(const QList<PenStroke> &strokes, qreal boxSize,
                                                             int count) const
{
    QList<HandwritingCandidate> result;
    if (!m_open || count <= 0)
        return result;
    const QList<QList<QPointF>> model = toModelStrokes(strokes, boxSize);
    if (model.isEmpty())
        return result;

    const std::unique_ptr<zinnia::Character> character(zinnia::Character::create());
    character->set_width(ModelBoxSize);
    character->set_height(ModelBoxSize);
    const auto coordinate = [](qreal v) { return std::clamp(int(std::lround(v)), 0, int(ModelBoxSize)); };
    for (qsizetype id = 0; id < model.size(); ++id) {
        for (const QPointF &p : model[id])
            character->add(size_t(id), coordinate(p.x()), coordinate(p.y()));
        // A dot: a stroke that ends where it starts.
        if (model[id].size() == 1)
            character->add(size_t(id), coordinate(model[id][0].x()), coordinate(model[id][0].y()));
    }

    const std::unique_ptr<zinnia::Result> found(m_recognizer->classify(*character, size_t(count)));
    if (!found)
        return result;
    result.reserve(qsizetype(found->size()));
    for (size_t i = 0; i < found->size(); ++i)
        result.append({QString::fromUtf8(found->value(i)), found->score(i)});
    return result;
}
