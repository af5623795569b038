#include "content/DataPaths.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"

#include "TestHelpers.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kPages = "page=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24\r\n";

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void iniValueRules_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flag");
        QTest::addRow("decimal") << QByteArray("[S]\nn=42\nb=1\n") << 42 << true;
        QTest::addRow("hex") << QByteArray("[S]\nn=0x1F\nb=0\n") << 31 << false;
        QTest::addRow("case-insensitive names") << QByteArray("[s]\nN = 7\nB=2\n") << 7 << true;
        QTest::addRow("not an integer") << QByteArray("[S]\nn=12abc\nb=yes\n") << -5 << true;
        QTest::addRow("empty value") << QByteArray("[S]\nn=\nb=\n") << -5 << true;
        QTest::addRow("missing section") << QByteArray("[T]\nn=3\n") << -5 << true;
        QTest::addRow("comment line") << QByteArray("[S]\n;n=3\n") << -5 << true;
    }
    void iniValueRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, number);
        QFETCH(bool, flag);
        const IniFile ini = IniFile::fromBytes(file);
        QCOMPARE(ini.intValue(u"S", u"n", -5), number);
        QCOMPARE(ini.boolValue(u"S", u"b", true), flag);
    }

    void pageList_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("lastLowest");
        QTest::addRow("24 numbers") << u"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24"_s << true << 24;
        QTest::addRow("25th ignored") << u"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,x"_s << true << 24;
        QTest::addRow("23 numbers") << u"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23"_s << false << 0;
        QTest::addRow("blanks separate")
            << u" 1 2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23\t24"_s << true << 24;
        QTest::addRow("blanks around commas skipped")
            << u"1 , 2 ,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23, 24"_s << true << 24;
        QTest::addRow("two commas give an empty item")
            << u"1,,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24"_s << false << 0;
        QTest::addRow("not an integer")
            << u"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,2a"_s << false << 0;
        QTest::addRow("empty") << QString() << false << 0;
    }
    void pageList()
    {
        QFETCH(QString, value);
        QFETCH(bool, ok);
        QFETCH(int, lastLowest);
        const auto pages = ParsePageList(value);
        QCOMPARE(pages.has_value(), ok);
        if (ok) {
            QCOMPARE(pages->size(), 12);
            QCOMPARE(pages->first().highest, 1);
            QCOMPARE(pages->last().lowest, lastLowest);
        }
    }

    void loadsEveryEncoding_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addRow("gbk") << u"settings/gbk.ini"_s;
        QTest::addRow("utf-16 le") << u"settings/utf16.ini"_s;
    }
    void loadsEveryEncoding()
    {
        QFETCH(QString, fixture);
        QTemporaryDir dir;
        writeFile(dir.path(), u"Data/systxt/Set.ini"_s, readFile(testDataPath(fixture)));
        const DataPaths paths(dir.path());
        const SettingsStore store(paths, dir.path() + u"/overlay"_s);
        const auto settings = store.load();
        QVERIFY(settings);
        QCOMPARE(settings->editionName, u"人民教育出版社（测试）"_s);
        QCOMPARE(settings->editionCode, u"rj"_s);
        QVERIFY(settings->bookMenusActive());
        QCOMPARE(settings->testFontSize, 26);
        QCOMPARE(settings->pageWidth, 0x600);
        QCOMPARE(settings->pageHeight, 1116); // "abc" gives the default
        QCOMPARE(settings->bookPages.at(11).highest, 120);
        QCOMPARE(settings->handWriteMode, u"-1"_s);
        QVERIFY(!settings->fullScreen);
    }

    void missingFileOrPagesFailsTheStart()
    {
        QTemporaryDir dir;
        const DataPaths paths(dir.path());
        QVERIFY(!SettingsStore(paths, QString()).load());
        writeFile(dir.path(), u"Data/systxt/Set.ini"_s, "[BasicSet]\r\nBanBen=rj\r\n");
        QVERIFY(!SettingsStore(paths, QString()).load());
        QCOMPARE(settingsFailureCaption(), u"程序错误！"_s);
        QVERIFY(settingsFailureText().startsWith(u"无法载入软件所需资源！\r\r请重新安装软件，或联系客服"_s));
    }

    void gBeginAndEditionDefaults_data()
    {
        QTest::addColumn<QByteArray>("basic");
        QTest::addColumn<bool>("menus");
        QTest::addColumn<QString>("edition");
        QTest::addRow("zero") << QByteArray("GBegin=0\r\nBanBen=RJ\r\n") << true << u"rj"_s;
        QTest::addRow("one") << QByteArray("GBegin=1\r\n") << false << u"rj"_s;
        QTest::addRow("empty") << QByteArray("GBegin=\r\nBanBen=Su\r\n") << false << u"su"_s;
        QTest::addRow("missing") << QByteArray() << false << u"rj"_s;
        QTest::addRow("path in edition") << QByteArray("BanBen=../../etc\r\n") << false << u"rj"_s;
    }
    void gBeginAndEditionDefaults()
    {
        QFETCH(QByteArray, basic);
        QFETCH(bool, menus);
        QFETCH(QString, edition);
        QTemporaryDir dir;
        writeFile(dir.path(), u"Data/systxt/Set.ini"_s, "[BasicSet]\r\n" + basic + "[Book]\r\n" + kPages);
        const auto settings = SettingsStore(DataPaths(dir.path()), QString()).load();
        QVERIFY(settings);
        QCOMPARE(settings->bookMenusActive(), menus);
        QCOMPARE(settings->editionCode, edition);
    }

    void writingKeepsEncodingAndEveryLine()
    {
        QTemporaryDir dir;
        const QByteArray original = readFile(testDataPath(u"settings/gbk.ini"_s));
        const QString path = writeFile(dir.path(), u"Data/systxt/Set.ini"_s, original);
        const DataPaths paths(dir.path());
        SettingsStore store(paths, dir.path() + u"/overlay"_s);
        QVERIFY(store.writeHandWriteMode(u"1"_s));
        const QByteArray written = readFile(path);
        QVERIFY(written.startsWith(original)); // every line as it was, comment included
        QCOMPARE(written.mid(original.size()), QByteArray("\r\n[SoftBoot]\r\nUse_HandWrite=1\r\n"));
        QCOMPARE(SettingsStore(paths, QString()).load()->handWriteMode, u"1"_s);

        QVERIFY(store.writeHandWriteMode(u"0"_s));
        const QByteArray rewritten = readFile(path);
        QCOMPARE(rewritten.size(), written.size());
        QVERIFY(rewritten.endsWith("Use_HandWrite=0\r\n"));
    }

    void utf16FileStaysUtf16()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), u"Data/systxt/Set.ini"_s, readFile(testDataPath(u"settings/utf16.ini"_s)));
        SettingsStore store(DataPaths(dir.path()), QString());
        QVERIFY(store.writeHandWriteMode(u"0"_s));
        const QByteArray written = readFile(path);
        QVERIFY(written.startsWith("\xFF\xFE"));
        QCOMPARE(IniFile::fromBytes(written).value(u"basicset", u"jiaocai"), u"人民教育出版社（测试）"_s);
        QCOMPARE(IniFile::fromBytes(written).value(u"softboot", u"use_handwrite"), u"0"_s);
    }

    void readOnlyDataGoesToTheUserFolder()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), u"Data/systxt/Set.ini"_s, "[Book]\r\n" + kPages);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QFile::setPermissions(dir.path() + u"/Data/systxt"_s, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QByteArray before = readFile(path);
        const QString overlay = dir.path() + u"/config"_s;
        {
            SettingsStore store(DataPaths(dir.path()), overlay);
            QVERIFY(store.writeHandWriteMode(u"1"_s));
        }
        QCOMPARE(readFile(path), before);
        QVERIFY(QFile::exists(overlay + u"/Set.ini"_s));
        QCOMPARE(SettingsStore(DataPaths(dir.path()), overlay).load()->handWriteMode, u"1"_s);
        QFile::setPermissions(dir.path() + u"/Data/systxt"_s,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void failedWritesSayWhereAndWhy()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), u"Data/systxt/Set.ini"_s, "[Book]\r\n" + kPages);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        // The user folder cannot be made either: a file stands where its parent would be.
        const QString blocker = writeFile(dir.path(), u"blocker"_s, "a file");
        const QString overlay = blocker + u"/config"_s;
        QStringList failures;
        SettingsStore store(DataPaths(dir.path()), overlay);
        QVERIFY(!store.writeHandWriteMode(u"1"_s, &failures));
        QCOMPARE(failures.size(), 2);
        QCOMPARE(failures[0], path + u": the file is read-only"_s);
        QCOMPARE(failures[1], overlay + u"/Set.ini: its folder cannot be made"_s);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void missingFolderIsCreated()
    {
        QTemporaryDir dir;
        SettingsStore store(DataPaths(dir.path()), QString());
        QVERIFY(store.writeHandWriteMode(u"0"_s));
        QCOMPARE(IniFile::load(dir.path() + u"/Data/systxt/Set.ini"_s).value(u"SoftBoot", u"Use_HandWrite"), u"0"_s);
    }

    void splashSize()
    {
        QTemporaryDir dir;
        QVERIFY(SettingsStore::splashFullScreen(DataPaths(dir.path())));
        writeFile(dir.path(), u"Data/self/Set.ini"_s, "[UserSet]\r\nbFullScreen=0\r\n");
        QVERIFY(!SettingsStore::splashFullScreen(DataPaths(dir.path())));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
