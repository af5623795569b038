#pragma once
// The string commands the main window's movies send (FSCommand: a command
// and its argument), turned into typed signals in one place, so that a
// behaviour is found by its name rather than by a string compare.

#include <QObject>
#include <QString>

class MovieCommands : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Emits the signal of one command; an unknown command emits nothing.
    void dispatch(const QString &command, const QString &args);

Q_SIGNALS:
    // "read_lx": the lesson card's reading button; "true" plays the lesson's
    // reading, anything else stops it.
    void lessonReadingToggled(bool play);
    // "lesson_page": the lesson card turned to another page.
    void lessonPageShown();
    // "btnhanzi": the character on the word board is to be heard.
    void characterSoundRequested();
    // "btnbkyd": 本课要点, the lesson's key points.
    void keyPointsRequested();
    // "btnkwxx": 课文学习, the lesson page reader.
    void lessonReaderRequested();
    // "btnzcsj": 字词速记, quick memorisation.
    void memorisationRequested();
    // "btnnospeak": the notice that the upper grades' words are not spoken.
    void noSpeechNoticeRequested();
    // "lesson_play": "start,end" in milliseconds of the lesson's reading; a
    // missing or unreadable end is 0 (to the end), an unreadable start 0.
    void lessonSegmentRequested(int start, int end);
};
