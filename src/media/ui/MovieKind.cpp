/*
 * Recognises a content movie by its path. Case and slashes are folded first, then exact file names
 * are checked, then .swf files by their two parent folders, and then any hzbs folder. Also turns
 * the windows' "file:" locations into local paths and gives each kind a readable name.
 */
#include "media/ui/MovieKind.h"

#include <QStringList>

using namespace Qt::StringLiterals;

MovieKind movieKindForPath(QStringView path)
{
    QString normalised = path.toString();
    normalised.replace(u'\\', u'/');
    // Empty parts are skipped, so doubled or trailing slashes leave no empty names; after a
    // trailing slash, the last part is the folder.
    const QStringList parts = normalised.toCaseFolded().split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return MovieKind::None;
    const QString &name = parts.last();
    if (name == u"st.txt")
        return MovieKind::Splash;
    if (name == u"main.dat")
        return MovieKind::Menu;
    if (name == u"lose.txt")
        return MovieKind::Celebration;
    if (name == u"laba.swf")
        return MovieKind::Speaker;
    if (name == u"zcxx.dat")
        return MovieKind::WordBoard;
    if (name == u"zcxx.swf")
        return MovieKind::PinyinChart;
    // A name that is only ".swf" counts as no movie.
    if (!name.endsWith(u".swf") || name.size() <= 4)
        return MovieKind::None;
    const qsizetype n = parts.size();
    // "D:\Study\Lesson\Book7\L01.swf" folds to parts ending "lesson", "book7", "l01.swf".
    if (n >= 3 && parts[n - 2] == u"book7" && parts[n - 3] == u"lesson")
        return MovieKind::LessonMovie;
    // "blank.swf" beside the pinyin lessons is silent: an empty player.
    if (n >= 3 && parts[n - 2] == u"pinyin" && parts[n - 3] == u"res" && name != u"blank.swf")
        return MovieKind::PinyinLesson;
    if (n >= 3 && parts[n - 2] == u"ddp" && parts[n - 3] == u"res" && name == u"wrong.swf")
        return MovieKind::WrongPick;
    // Stopping before the last part means only a folder named hzbs counts, at any depth, never the
    // file name.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (parts[i] == u"hzbs")
            return MovieKind::Stroke;
    }
    return MovieKind::None;
}

QString localPathFromMovieLocation(const QString &location)
{
    QString path = location.trimmed();
    if (!path.startsWith(u"file:", Qt::CaseInsensitive))
        return path;
    path.remove(0, 5);
    while (path.startsWith(u"//"))
        path.remove(0, 1);
    // "/C|/Study/..." is how the content writes a drive letter.
    if (path.size() >= 3 && path[0] == u'/' && (path[2] == u'|' || path[2] == u':')) {
        path.remove(0, 1);
        // "/C|/Study" becomes "C|/Study" and then "C:/Study".
        path[1] = u':';
    }
    return path;
}

QString movieKindName(MovieKind kind)
{
    switch (kind) {
    case MovieKind::None: return u"none"_s;
    case MovieKind::Splash: return u"splash"_s;
    case MovieKind::Menu: return u"menu"_s;
    case MovieKind::Celebration: return u"celebration"_s;
    case MovieKind::Speaker: return u"speaker"_s;
    case MovieKind::LessonMovie: return u"lesson movie"_s;
    case MovieKind::WordBoard: return u"word board"_s;
    case MovieKind::PinyinChart: return u"pinyin chart"_s;
    case MovieKind::Stroke: return u"stroke"_s;
    case MovieKind::PinyinLesson: return u"pinyin lesson"_s;
    case MovieKind::WrongPick: return u"wrong pick"_s;
    }
    // Reached only for a value outside the enumeration.
    return {};
}
