#include "app/MovieCommands.h"

using namespace Qt::StringLiterals;

namespace {

int numberOrZero(QStringView text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace

void MovieCommands::dispatch(const QString &command, const QString &args)
{
    if (command == u"read_lx") {
        Q_EMIT lessonReadingToggled(args == u"true");
    } else if (command == u"lesson_page") {
        Q_EMIT lessonPageShown();
    } else if (command == u"btnhanzi") {
        Q_EMIT characterSoundRequested();
    } else if (command == u"btnbkyd") {
        Q_EMIT keyPointsRequested();
    } else if (command == u"btnkwxx") {
        Q_EMIT lessonReaderRequested();
    } else if (command == u"btnzcsj") {
        Q_EMIT memorisationRequested();
    } else if (command == u"btnnospeak") {
        Q_EMIT noSpeechNoticeRequested();
    } else if (command == u"lesson_play") {
        const qsizetype comma = args.indexOf(u',');
        const int start = numberOrZero(comma < 0 ? QStringView(args) : QStringView(args).left(comma));
        const int end = comma < 0 ? 0 : numberOrZero(QStringView(args).mid(comma + 1));
        Q_EMIT lessonSegmentRequested(start, end);
    }
}
