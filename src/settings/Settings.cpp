#include "settings/Settings.h"

#include "content/DataPaths.h"

namespace {

bool isBlank(QChar ch)
{
    return ch.unicode() <= u' ';
}

// Splits like a comma-separated string list of the original: blanks and control
// characters separate items too and are skipped around them; two commas in a
// row give an empty item, as does a trailing comma.
QStringList splitCommaText(QStringView value)
{
    QStringList items;
    qsizetype p = 0;
    const qsizetype n = value.size();
    while (p < n && isBlank(value[p]))
        ++p;
    while (p < n) {
        const qsizetype begin = p;
        while (p < n && !isBlank(value[p]) && value[p] != u',')
            ++p;
        items.append(value.mid(begin, p - begin).toString());
        while (p < n && isBlank(value[p]))
            ++p;
        if (p < n && value[p] == u',') {
            if (p + 1 == n)
                items.append(QString());
            do {
                ++p;
            } while (p < n && isBlank(value[p]));
        }
    }
    return items;
}

} // namespace

std::optional<QList<BookPages>> ParsePageList(QStringView value)
{
    const QStringList items = splitCommaText(value);
    if (items.size() < 24)
        return std::nullopt;
    QList<BookPages> pages;
    for (int k = 0; k < 12; ++k) {
        const auto highest = IniFile::parseInteger(items[2 * k]);
        const auto lowest = IniFile::parseInteger(items[2 * k + 1]);
        if (!highest || !lowest)
            return std::nullopt;
        pages.append(BookPages{*highest, *lowest});
    }
    return pages;
}

QString settingsFailureCaption()
{
    return QStringLiteral("程序错误！");
}

QString settingsFailureText()
{
    return QStringLiteral("无法载入软件所需资源！\r\r请重新安装软件，或联系客服")
           + QStringLiteral("（客服邮箱：help@chendu.example）");
}

SettingsStore::SettingsStore(const DataPaths &paths, const QString &overlayFolder)
    : m_path(paths.resolve(u"Data\\systxt\\Set.ini"))
    , m_ini(m_path, overlayFolder.isEmpty() ? QString() : overlayFolder + u"/Set.ini")
{
}

std::optional<Settings> SettingsStore::load() const
{
    Settings s;
    s.fullScreen = m_ini.boolValue(u"BasicSet", u"bFullScreen", false);
    s.testFontSize = m_ini.intValue(u"TongbuSet", u"i_TestFontsize", 20);
    s.handWriteMode = m_ini.value(u"SoftBoot", u"Use_HandWrite", QStringLiteral("-1"));
    s.editionName = m_ini.value(u"BasicSet", u"JiaoCai", QStringLiteral("人民教育出版社"));
    s.gBegin = m_ini.value(u"BasicSet", u"GBegin", QStringLiteral("1"));
    s.editionCode = m_ini.value(u"BasicSet", u"BanBen", QStringLiteral("rj")).toLower();
    s.officialSiteUrl = m_ini.value(u"BasicSet", u"OfficialSite");
    s.shopUrl = m_ini.value(u"BasicSet", u"ShopUrl");
    s.handWriteCommand = m_ini.value(u"SoftBoot", u"HandWriteCommand");
    const auto pages = ParsePageList(m_ini.value(u"Book", u"page"));
    if (!pages)
        return std::nullopt;
    s.bookPages = *pages;
    s.pageWidth = m_ini.intValue(u"BasicSet", u"ibook_Width", 1530);
    s.pageHeight = m_ini.intValue(u"BasicSet", u"ibook_height", 1116);
    // The edition code names a folder under Data: a single plain name only.
    if (!DataPaths::isSafeName(s.editionCode))
        s.editionCode = QStringLiteral("rj");
    return s;
}

bool SettingsStore::writeHandWriteMode(const QString &mode, QStringList *failures)
{
    return m_ini.write(u"SoftBoot", u"Use_HandWrite", mode, failures);
}

bool SettingsStore::splashFullScreen(const DataPaths &paths)
{
    return IniFile::load(paths.resolve(u"Data\\self\\Set.ini")).boolValue(u"UserSet", u"bFullScreen", true);
}
