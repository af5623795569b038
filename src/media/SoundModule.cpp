#include "SoundModule.h"

#include "SoundEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

using namespace Qt::StringLiterals;

#ifndef CHENDU_SOUND_MODULE_FROM_BIN
#error "CHENDU_SOUND_MODULE_FROM_BIN: the module's path relative to the program's folder"
#endif

namespace {

struct Loader
{
    QString testFile;
    bool tried = false;
    SoundEngine *engine = nullptr;
};

Loader &loader()
{
    static Loader instance;
    return instance;
}

SoundEngine *load(const QString &file)
{
    // The library stays loaded when this object goes; PreventUnloadHint keeps
    // it so even for an unload() elsewhere: objects made by the engine may
    // live until the very end, and the leak checker needs its code at exit.
    QLibrary library(file);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    QString reason;
    if (!QFileInfo::exists(file)) {
        // Said here: Qt, having tried other names too, would tell of the last.
        reason = u"no such file"_s;
    } else if (library.load()) {
        const auto entry = reinterpret_cast<SoundEngine::Entry>(library.resolve(SoundEngine::kEntry));
        if (!entry)
            reason = u"it has no "_s + QLatin1StringView(SoundEngine::kEntry);
        else if (SoundEngine *engine = entry(SoundEngine::kVersion))
            return engine;
        else
            reason = u"it belongs to another version of the program"_s;
    } else {
        reason = library.errorString();
    }
    // Qt's reasons mostly name the file already.
    if (!reason.contains(file))
        reason = file + u": "_s + reason;
    qWarning().noquote() << u"chendu: no sound: the sound module could not be loaded:"_s << reason;
    return nullptr;
}

} // namespace

namespace SoundModule {

QString file()
{
    if (!loader().testFile.isEmpty())
        return loader().testFile;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
                           + QStringLiteral(CHENDU_SOUND_MODULE_FROM_BIN));
}

SoundEngine *engine()
{
    Loader &state = loader();
    if (!state.tried) {
        state.tried = true;
        state.engine = load(file());
    }
    return state.engine;
}

bool isLoaded()
{
    return loader().engine != nullptr;
}

void setFileForTesting(const QString &path)
{
    loader() = Loader{path};
}

} // namespace SoundModule
