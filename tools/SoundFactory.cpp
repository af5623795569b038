#include "SoundFactory.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QThreadPool>

namespace {

// Change when the synthesis commands change, so cached sounds are remade.
constexpr auto kRecipeVersion = "2";

const QString kVoice = QStringLiteral("cmn-latn-pinyin");
const QString kSpeed = QStringLiteral("135");
constexpr int kToolTimeoutMs = 120000;

bool runTool(const QString &program, const QStringList &arguments, QString &error)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        error = QStringLiteral("无法运行 %1（请安装 espeak-ng、lame 和 sox）").arg(program);
        return false;
    }
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        error = QStringLiteral("%1 %2 失败：%3")
                    .arg(program, arguments.join(u' '), QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return true;
}

bool makeSound(const SoundRecipe &recipe, const QString &target, QString &error)
{
    // Two builds may share the cache: each makes its own part files and
    // renames the finished sound into place.
    const QString part = target + QStringLiteral(".part") + QString::number(QCoreApplication::applicationPid());
    const QString wav = part + QStringLiteral(".wav");
    bool ok = false;
    if (recipe.kind == SoundRecipe::Kind::Speech) {
        ok = runTool(QStringLiteral("espeak-ng"),
                     {QStringLiteral("-v"), kVoice, QStringLiteral("-s"), kSpeed, QStringLiteral("-w"), wav,
                      recipe.arguments.join(u' ')},
                     error);
    } else {
        // -R: sox's random generators start from a fixed seed.
        QStringList arguments{QStringLiteral("-R"), QStringLiteral("-n"), QStringLiteral("-r"),
                              QStringLiteral("22050"), QStringLiteral("-c"), QStringLiteral("1"),
                              QStringLiteral("-b"), QStringLiteral("16"), wav};
        arguments += recipe.arguments;
        ok = runTool(QStringLiteral("sox"), arguments, error);
    }
    if (ok && recipe.mp3) {
        ok = runTool(QStringLiteral("lame"),
                     {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"),
                      QStringLiteral("--resample"), QStringLiteral("22.05"), wav, part},
                     error);
        QFile::remove(wav);
    } else if (ok) {
        QFile::remove(part);
        ok = QFile::rename(wav, part);
    }
    if (ok) {
        // Another build may have put the same sound there meanwhile.
        ok = QFile::rename(part, target) || QFile::exists(target);
        if (!ok)
            error = QStringLiteral("无法写入 %1").arg(target);
    }
    QFile::remove(wav);
    QFile::remove(part);
    return ok;
}

} // namespace

QString SoundRecipe::cacheName() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(kRecipeVersion);
    hash.addData((kVoice + u' ' + kSpeed + u'\n').toUtf8());
    hash.addData(kind == Kind::Speech ? "speech\n" : "tone\n");
    hash.addData(arguments.join(u'\n').toUtf8());
    return QString::fromLatin1(hash.result().toHex()) + (mp3 ? QStringLiteral(".mp3") : QStringLiteral(".wav"));
}

SoundRecipe SpeechRecipe(const QString &text)
{
    return SoundRecipe{SoundRecipe::Kind::Speech, {text}, true};
}

SoundFactory::SoundFactory(QString cacheFolder)
    : m_cacheFolder(std::move(cacheFolder))
{
}

bool SoundFactory::add(const QString &outputPath, const SoundRecipe &recipe, QString &error)
{
    const auto it = m_outputs.constFind(outputPath);
    if (it != m_outputs.constEnd()) {
        if (*it == recipe)
            return true;
        error = QStringLiteral("%1 有两种不同的读法：%2 / %3")
                    .arg(outputPath, it->arguments.join(u' '), recipe.arguments.join(u' '));
        return false;
    }
    m_outputs.insert(outputPath, recipe);
    return true;
}

bool SoundFactory::build(QString &error)
{
    if (!QDir().mkpath(m_cacheFolder)) {
        error = QStringLiteral("无法建立缓存目录 %1").arg(m_cacheFolder);
        return false;
    }
    QMap<QString, SoundRecipe> missing;
    for (const SoundRecipe &recipe : std::as_const(m_outputs)) {
        const QString target = m_cacheFolder + u'/' + recipe.cacheName();
        if (!QFile::exists(target))
            missing.insert(target, recipe);
    }
    QMutex mutex;
    QString firstError;
    QThreadPool pool;
    for (auto it = missing.cbegin(); it != missing.cend(); ++it) {
        const QString target = it.key();
        const SoundRecipe recipe = it.value();
        pool.start([&mutex, &firstError, target, recipe] {
            {
                const QMutexLocker lock(&mutex);
                if (!firstError.isEmpty())
                    return;
            }
            QString message;
            if (!makeSound(recipe, target, message)) {
                const QMutexLocker lock(&mutex);
                if (firstError.isEmpty())
                    firstError = message;
            }
        });
    }
    pool.waitForDone();
    m_made = static_cast<int>(missing.size());
    if (!firstError.isEmpty()) {
        error = firstError;
        return false;
    }
    return true;
}

QString SoundFactory::cachedFile(const QString &outputPath) const
{
    return m_cacheFolder + u'/' + m_outputs.value(outputPath).cacheName();
}
