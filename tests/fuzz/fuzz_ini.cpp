// The INI reader and writer and the "page" list on any bytes.
#include "settings/IniFile.h"
#include "settings/Settings.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    IniFile ini = IniFile::fromBytes(bytes);
    ini.value(u"Book", u"page");
    ini.intValue(u"BasicSet", u"ibook_Width", 1530);
    ParsePageList(ini.value(u"Book", u"page"));
    ParsePageList(QString::fromUtf8(bytes));
    ini.setValue(u"SoftBoot", u"Use_HandWrite", QStringLiteral("1"));
    const IniFile again = IniFile::fromBytes(ini.toBytes());
    (void)again.value(u"SoftBoot", u"Use_HandWrite");
    return 0;
}
