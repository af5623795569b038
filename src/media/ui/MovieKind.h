#pragma once
// Which built-in scene stands in for a content movie. The content's Flash
// movies are recognised by file name (any letter case, "\" or "/"), the same
// names the windows load: some carry ".dat" or ".txt" instead of ".swf".

#include <QString>
#include <QStringView>

enum class MovieKind {
    None,        // unknown or missing movie: the player stays empty
    Splash,      // "ST.txt": the splash window's title movie
    Menu,        // "main.dat": resting screen, lesson menu once a lesson title is set
    Celebration, // "lose.txt": drill feedback after a right answer
    Speaker,     // "laba.swf": dictation speaker
    LessonMovie, // "...\lesson\book7\<code>.swf": lesson movie of grades 4 to 6
    WordBoard,   // "zcxx.dat": word-learning board
    PinyinChart, // "zcxx.swf": board of the lessons of the unit 汉语拼音
    Stroke,      // "...\hzbs\...\<character>.swf": stroke-order animation
    PinyinLesson, // "...\Res\pinyin\<element>.swf": the lesson of one pinyin element
    WrongPick,   // "...\Res\ddp\wrong.swf": the match game's wrong pick
};

MovieKind movieKindForPath(QStringView path);

// A location as the windows hand it to movies ("file:///C|/Study/Data/rj/",
// "file:////opt/p/Data/rj/") or a plain path, as a local path.
QString localPathFromMovieLocation(const QString &location);
QString movieKindName(MovieKind kind);
