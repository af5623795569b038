#pragma once
// Stands in for "Data\Res\pinyin\<element>.swf", the lesson of one element of
// Hanyu Pinyin on an 800 × 600 stage: the element's letters pop up large on
// the four writing lines, the four tones of a final (or the reading of an
// initial) follow one by one, then the example syllable with its picture
// word. The element's sound, "<element>.mp3" beside the movie, starts with
// the movie and again from the speaker button. It sets no variables and
// sends no commands.

#include "media/ui/MovieHost.h"

#include "topics/PinyinElements.h"

#include <memory>

class PinyinScene final : public MovieScene
{
public:
    static constexpr qint64 LoopMs = 9000;

    // The scene of the movie at this path; none for a name that is no element.
    static std::unique_ptr<PinyinScene> fromMoviePath(const QString &path);

    PinyinScene(PinyinElement element, QString soundFile);

    QSizeF stageSize() const override { return {800, 600}; }
    void paint(SceneCanvas &canvas, const SceneState &state) const override;
    QList<SceneButton> buttons(const SceneState &state) const override;
    qint64 loopMs() const override { return LoopMs; }
    QString startSound() const override { return m_soundFile; }

    const PinyinElement &element() const { return m_element; }

private:
    void paintLetters(SceneCanvas &canvas, qreal t) const;
    void paintTones(SceneCanvas &canvas, qreal t) const;
    void paintExample(SceneCanvas &canvas, qreal t) const;

    PinyinElement m_element;
    QString m_soundFile;
};
