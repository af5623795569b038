// The pad's start settings window: the choice is written to Set.ini, a write
// that fails is written to the error output with the file and the reason, and
// a pad that cannot start is reported as "打开手写板" reports it.

#include "handwriting/ui/Tfrm_showwrite.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"

#include "ServicesRig.h"
#include "TestHelpers.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestShowWrite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choiceIsWritten()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), u"Data/systxt/Set.ini"_s, "[SoftBoot]\r\nUse_HandWrite=-1\r\n");
        ServicesRig rig(dir.path());
        SettingsStore store(rig.paths, dir.path() + u"/overlay"_s);
        Tfrm_showwrite window(rig.services, store);
        window.btn_no->click();
        QCOMPARE(IniFile::load(path).value(u"SoftBoot", u"Use_HandWrite"), u"0"_s);
        QVERIFY(rig.dialogs.shown.isEmpty());
    }

    void failuresLeaveATrace()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), u"Data/systxt/Set.ini"_s, "[SoftBoot]\r\nUse_HandWrite=-1\r\n");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const QString blocker = writeFile(dir.path(), u"blocker"_s, "a file");
        ServicesRig rig(dir.path()); // its pad has no program: it cannot start
        SettingsStore store(rig.paths, blocker + u"/config"_s);
        Tfrm_showwrite window(rig.services, store);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^chendu: the handwriting choice was not written to "_s
                                                              + QRegularExpression::escape(path)
                                                              + u": the file is read-only$"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^chendu: the handwriting choice was not written to "_s
                                                              + QRegularExpression::escape(blocker)
                                                              + u"/config/Set.ini: .+$"_s));
        QTest::ignoreMessage(QtWarningMsg, "chendu: the handwriting pad could not be started");
        window.btn_yes->click();
        QCOMPARE(rig.dialogs.shown.size(), 1);
        QCOMPARE(rig.dialogs.shown[0].caption, u"手写板启动失败！"_s);
        QVERIFY(rig.dialogs.shown[0].text.startsWith(u"没有找到软件中的手写板！"_s));
        QCOMPARE(IniFile::load(path).value(u"SoftBoot", u"Use_HandWrite"), u"-1"_s);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

QTEST_MAIN(TestShowWrite)
#include "test_showwrite.moc"
