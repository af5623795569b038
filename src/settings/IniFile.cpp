#include "settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <limits>

namespace {

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A section header's name, or nothing when the line is not one.
std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

bool isComment(QStringView trimmed)
{
    return trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

QString unquote(QStringView value)
{
    if (value.size() >= 2
        && ((value.front() == u'"' && value.back() == u'"')
            || (value.front() == u'\'' && value.back() == u'\'')))
        return value.mid(1, value.size() - 2).toString();
    return value.toString();
}

// Whether a path may be written. Besides the user's own rights, a file or folder
// without any write bit counts as read-only, also for root: the content may be
// installed read-only on purpose.
bool mayWrite(const QFileInfo &info)
{
    constexpr QFile::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

} // namespace

IniFile IniFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    IniFile ini = fromBytes(file.readAll());
    ini.m_exists = true;
    return ini;
}

IniFile IniFile::fromBytes(const QByteArray &bytes)
{
    IniFile ini;
    ini.m_exists = true;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        ini.m_encoding = Encoding::Utf8Bom;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        ini.m_encoding = Encoding::Utf16LE;
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        text = decoder(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        ini.m_encoding = Encoding::Utf16BE;
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        text = decoder(bytes.mid(2));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8(bytes);
        if (utf8.hasError()) {
            ini.m_encoding = Encoding::Gbk;
            QStringDecoder gbk("GB18030");
            text = gbk(bytes);
        }
    }
    if (!text.contains(u"\r\n") && text.contains(u'\n'))
        ini.m_lineEnd = QStringLiteral("\n");
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    ini.m_endsWithNewline = text.isEmpty() || text.endsWith(u'\n');
    ini.m_lines = text.split(u'\n');
    if (ini.m_endsWithNewline && !ini.m_lines.isEmpty())
        ini.m_lines.removeLast();
    return ini;
}

std::optional<IniFile::Located> IniFile::find(QStringView section, QStringView key) const
{
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QStringView line = m_lines[i];
        if (const auto name = sectionName(line)) {
            inSection = sameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        const QStringView trimmed = line.trimmed();
        if (isComment(trimmed))
            continue;
        const qsizetype eq = trimmed.indexOf(u'=');
        if (eq < 0)
            continue;
        if (sameName(trimmed.left(eq).trimmed(), key))
            return Located{i, unquote(trimmed.mid(eq + 1).trimmed())};
    }
    return std::nullopt;
}

bool IniFile::contains(QStringView section, QStringView key) const
{
    return find(section, key).has_value();
}

QString IniFile::value(QStringView section, QStringView key, const QString &defaultValue) const
{
    const auto found = find(section, key);
    return found ? found->value : defaultValue;
}

std::optional<int> IniFile::parseInteger(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    qlonglong number = 0;
    if (trimmed.startsWith(u"0x", Qt::CaseInsensitive) || trimmed.startsWith(u"-0x", Qt::CaseInsensitive)) {
        const bool negative = trimmed.startsWith(u'-');
        const QStringView digits = trimmed.mid(negative ? 3 : 2);
        if (digits.isEmpty() || digits.startsWith(u'+') || digits.startsWith(u'-'))
            return std::nullopt;
        number = digits.toLongLong(&ok, 16);
        if (negative)
            number = -number;
    } else {
        number = trimmed.toLongLong(&ok, 10);
    }
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

int IniFile::intValue(QStringView section, QStringView key, int defaultValue) const
{
    const auto found = find(section, key);
    if (!found)
        return defaultValue;
    return parseInteger(found->value).value_or(defaultValue);
}

bool IniFile::boolValue(QStringView section, QStringView key, bool defaultValue) const
{
    return intValue(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::setValue(QStringView section, QStringView key, const QString &value)
{
    const QString line = key.toString() + u'=' + value;
    if (const auto found = find(section, key)) {
        m_lines[found->line] = line;
        return;
    }
    // Append to the last occurrence of the section, or add the section.
    qsizetype insertAt = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (const auto name = sectionName(m_lines[i])) {
            inSection = sameName(*name, section);
            if (inSection)
                insertAt = i + 1;
            continue;
        }
        if (inSection && !m_lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    }
    if (insertAt >= 0) {
        m_lines.insert(insertAt, line);
        return;
    }
    if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
        m_lines.append(QString());
    m_lines.append(u'[' + section.toString() + u']');
    m_lines.append(line);
    m_endsWithNewline = true;
}

QByteArray IniFile::toBytes() const
{
    QString text = m_lines.join(m_lineEnd);
    if (m_endsWithNewline && !m_lines.isEmpty())
        text += m_lineEnd;
    switch (m_encoding) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Utf16LE: {
        QStringEncoder encoder(QStringEncoder::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(encoder(text));
    }
    case Encoding::Utf16BE: {
        QStringEncoder encoder(QStringEncoder::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(encoder(text));
    }
    case Encoding::Gbk: {
        QStringEncoder encoder("GB18030");
        return encoder(text);
    }
    }
    return text.toUtf8();
}

bool IniFile::save(const QString &path, QString *error) const
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QFileInfo info(path);
    if (info.exists() && !mayWrite(info))
        return fail(QStringLiteral("the file is read-only"));
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("its folder cannot be made"));
    if (!mayWrite(QFileInfo(info.absolutePath())))
        return fail(QStringLiteral("its folder is read-only"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QByteArray bytes = toBytes();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

WritableIni::WritableIni(QString dataPath, QString overlayPath)
    : m_dataPath(std::move(dataPath))
    , m_overlayPath(std::move(overlayPath))
    , m_base(IniFile::load(m_dataPath))
    , m_overlay(m_overlayPath.isEmpty() ? IniFile() : IniFile::load(m_overlayPath))
{
}

QString WritableIni::value(QStringView section, QStringView key, const QString &defaultValue) const
{
    if (m_overlay.contains(section, key))
        return m_overlay.value(section, key, defaultValue);
    return m_base.value(section, key, defaultValue);
}

int WritableIni::intValue(QStringView section, QStringView key, int defaultValue) const
{
    if (m_overlay.contains(section, key))
        return m_overlay.intValue(section, key, defaultValue);
    return m_base.intValue(section, key, defaultValue);
}

bool WritableIni::boolValue(QStringView section, QStringView key, bool defaultValue) const
{
    return intValue(section, key, defaultValue ? 1 : 0) != 0;
}

bool WritableIni::write(QStringView section, QStringView key, const QString &value, QStringList *failures)
{
    const auto save = [failures](const IniFile &ini, const QString &path) {
        QString reason;
        if (ini.save(path, &reason))
            return true;
        if (failures)
            failures->append(path + QStringLiteral(": ") + reason);
        return false;
    };
    IniFile updated = m_base;
    updated.setValue(section, key, value);
    if (!m_dataPath.isEmpty() && save(updated, m_dataPath)) {
        m_base = std::move(updated);
        // The data file holds the value now; a stale copy must not shadow it.
        if (m_overlay.contains(section, key)) {
            m_overlay.setValue(section, key, value);
            save(m_overlay, m_overlayPath);
        }
        return true;
    }
    if (m_overlayPath.isEmpty())
        return false;
    IniFile overlay = m_overlay;
    overlay.setValue(section, key, value);
    if (!save(overlay, m_overlayPath))
        return false;
    m_overlay = std::move(overlay);
    return true;
}
