// The catalogue as the main window loads it after the grade is chosen: a
// missing, unreadable or impossibly deep catalogue file gives the one message
// naming the file, and the window stays usable with an empty tree.
#include "MainWindowProbe.h"
#include "ShellFixture.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class TestCatalogueLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void brokenCatalogue_data()
    {
        QTest::addColumn<QByteArray>("xml"); // empty: no file at all

        QByteArray deep;
        for (int i = 0; i < 20000; ++i)
            deep += "<n text=\"x\">";
        for (int i = 0; i < 20000; ++i)
            deep += "</n>";
        QTest::addRow("missing") << QByteArray();
        QTest::addRow("not XML") << QByteArray("<root><b text=\"一年级上册\">");
        QTest::addRow("nested twenty thousand levels deep") << "<root>" + deep + "</root>";
    }
    void brokenCatalogue()
    {
        QFETCH(QByteArray, xml);
        Shell shell;
        const QString path = shell.dir.path() + u"/Data/rj/xml/unit1.xml"_s;
        QVERIFY(QFile::remove(path));
        if (!xml.isEmpty())
            writeFile(shell.dir.path(), u"Data/rj/xml/unit1.xml"_s, xml);
        shell.window->show();
        shell.chooseGrade(1);

        Tfrm_Main &w = *shell.window;
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, u"晨读乐园说明！"_s);
        QCOMPARE(shell.dialogs.shown[0].text,
                 u"没有找到课文目录文件（或者是结构已经损坏）！\r"_s + QDir::toNativeSeparators(path)
                     + u"\r\r请重新安装软件，或与客服联系。"_s);
        QCOMPARE(w.catalogue().rowCount(), 0);
        QVERIFY(w.state().lessonKey.isEmpty());
        // The start goes on into lesson mode, with nothing to choose.
        QVERIFY(ui(w).TBlesson->isChecked());
        QVERIFY(startSequence(w).tim_menu.isActive());
    }
};

QTEST_MAIN(TestCatalogueLoad)
#include "test_catalogueload.moc"
