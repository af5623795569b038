// "谁在学习": adding, renaming, new pictures, deleting after the question,
// export and import, and choosing the child who learns.
#include "RecordFixture.h"
#include "record/ui/ChildrenWindow.h"
#include "record/ui/ProfilePictures.h"

#include "ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// 小明 learns; the window opens over the record as the test has filled it.
struct ChildrenRig
{
    RecordRig record;
    ScriptedDialogs dialogs;
    std::unique_ptr<ChildrenWindow> opened;

    // Builds the window on the first call and reuses it afterwards, so a test can fill the store
    // before the window opens. A window that never shows stops the whole run.
    ChildrenWindow &window()
    {
        if (!opened) {
            opened = std::make_unique<ChildrenWindow>(record.store, dialogs, record.child, nullptr);
            opened->show();
            if (!QTest::qWaitForWindowExposed(opened.get()))
                qFatal("the window did not show");
        }
        return *opened;
    }
    void click(const QString &name)
    {
        // A button name that finds nothing stops the whole run rather than only this test.
        auto *button = window().findChild<QPushButton *>(name);
        if (!button)
            qFatal("no button %s", qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Types a name into the name row as a Chinese input method commits it,
    // and presses 确定.
    void enterName(const QString &name)
    {
        auto *edit = window().findChild<QLineEdit *>(u"edt_name"_s);
        QVERIFY(edit->isVisible());
        edit->clear();
        // The edit is cleared first so the name replaces whatever renaming filled in. The name
        // then arrives as one commit string, as an input method sends it.
        QInputMethodEvent typed;
        typed.setCommitString(name);
        QApplication::sendEvent(edit, &typed);
        click(u"btn_name_ok"_s);
    }
    // Each row as the child sees it: picture and name.
    QStringList rows()
    {
        QStringList texts;
        for (int row = 0; row < window().childList()->count(); ++row) {
            const QListWidgetItem *item = window().childList()->item(row);
            // A row reads the picture for its stored number, two spaces and the item's text; the
            // learning child's text also carries （正在学习）.
            texts.append(ProfilePicture(item->data(ChildrenWindow::PictureRole).toInt()) + u"  "_s + item->text());
        }
        return texts;
    }
    QStringList names()
    {
        QStringList names;
        for (const RecordProfile &profile : record.store.profiles())
            names.append(profile.name);
        return names;
    }
    // Returns 0 when no profile has the name.
    qint64 profileNamed(const QString &name)
    {
        for (const RecordProfile &profile : record.store.profiles()) {
            if (profile.name == name)
                return profile.id;
        }
        return 0;
    }
};

} // namespace

class TestChildrenWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode points standard locations at test-only directories, so exports and settings stay
    // out of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void addsRenamesAndGivesAPicture()
    {
        ChildrenRig rig;
        QCOMPARE(rig.rows(), QStringList{u"🐼  小明　（正在学习）"_s});

        rig.click(u"btn_add"_s);
        // The spaces around the name are trimmed before it is stored and shown.
        rig.enterName(u"  小红 "_s);
        QCOMPARE(rig.names(), (QStringList{u"小明"_s, u"小红"_s}));
        // A picture no other child has; the new child is selected.
        QCOMPARE(rig.rows(), (QStringList{u"🐼  小明　（正在学习）"_s, u"🐯  小红"_s}));
        QCOMPARE(rig.window().selectedProfile(), rig.profileNamed(u"小红"_s));
        QVERIFY(!rig.window().findChild<QWidget *>(u"pnl_name"_s)->isVisible());

        rig.click(u"btn_rename"_s);
        QCOMPARE(rig.window().findChild<QLineEdit *>(u"edt_name"_s)->text(), u"小红"_s);
        rig.enterName(u"小丽"_s);
        QCOMPARE(rig.names(), (QStringList{u"小明"_s, u"小丽"_s}));

        rig.click(u"btn_picture"_s);
        // Picture 5 is saved on the selected child, 小丽, and shown in its row; none of these steps
        // raises a dialog.
        rig.click(u"btn_picture_5"_s);
        QCOMPARE(rig.record.store.profiles().at(1).picture, 5);
        QCOMPARE(rig.rows().at(1), ProfilePicture(5) + u"  小丽"_s);
        QVERIFY(rig.dialogs.shown.isEmpty());
    }

    void refusesAnEmptyOrTakenName_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addRow("adding a taken name") << u"btn_add"_s << u"小明"_s << u"已经有一个孩子叫“小明”了，请换一个名字。"_s;
        QTest::addRow("adding no name") << u"btn_add"_s << u"   "_s << u"请先写上孩子的名字。"_s;
        QTest::addRow("renaming to a taken name") << u"btn_rename"_s << u"小明"_s
                                                  << u"已经有一个孩子叫“小明”了，请换一个名字。"_s;
        QTest::addRow("renaming to no name") << u"btn_rename"_s << u""_s << u"请先写上孩子的名字。"_s;
    }
    void refusesAnEmptyOrTakenName()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        ChildrenRig rig;
        // 小红 is selected, so renaming acts on it. 小明 is taken for both adding and renaming, and a
        // name of only spaces counts as no name.
        const qint64 other = rig.record.store.addProfile(u"小红"_s);
        rig.window().selectProfile(other);
        rig.click(button);
        rig.enterName(name);
        QCOMPARE(rig.dialogs.shown.size(), 1);
        QTEST(rig.dialogs.shown[0].text, "message");
        QCOMPARE(rig.dialogs.shown[0].icon, Dialogs::Icon::Warning);
        QCOMPARE(rig.names(), (QStringList{u"小明"_s, u"小红"_s}));
        // The row stays open for another name.
        QVERIFY(rig.window().findChild<QWidget *>(u"pnl_name"_s)->isVisible());
    }

    void deletesAfterTheQuestion()
    {
        ChildrenRig rig;
        const qint64 red = rig.record.store.addProfile(u"小红"_s);
        // Three answers on two items give the question's counts: 3 answers and 2 review schedules.
        rig.record.store.record(answerOf(red, u"山"_s, RecordResult::Right));
        rig.record.store.record(answerOf(red, u"山"_s, RecordResult::Wrong, u"出"_s));
        rig.record.store.record(answerOf(red, u"水"_s, RecordResult::Right));
        QSignalSpy deleted(&rig.window(), &ChildrenWindow::childDeleted);
        rig.window().selectProfile(red);

        // The first answer, No, leaves both children in place. The second click, answered Yes,
        // deletes 小红, reports its id through childDeleted and keeps 小明 as current.
        rig.dialogs.answers = {Dialogs::Answer::No};
        rig.click(u"btn_delete"_s);
        QCOMPARE(rig.dialogs.shown.size(), 1);
        QVERIFY(rig.dialogs.shown[0].isQuestion);
        QCOMPARE(rig.dialogs.shown[0].text,
                 u"删除“小红”的学习记录？\r\r将删除 3 次答题记录和 2 个字词的复习安排，不能恢复。"_s);
        QCOMPARE(rig.names(), (QStringList{u"小明"_s, u"小红"_s}));

        rig.dialogs.answers = {Dialogs::Answer::Yes};
        rig.click(u"btn_delete"_s);
        QCOMPARE(rig.names(), QStringList{u"小明"_s});
        QCOMPARE(rig.rows(), QStringList{u"🐼  小明　（正在学习）"_s});
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(deleted[0][0].toLongLong(), red);
        QCOMPARE(rig.window().currentProfile(), rig.record.child);
    }

    void theOnlyChildLearningStays()
    {
        ChildrenRig rig;
        // The current and only child cannot be deleted, so a plain message is shown instead of the
        // question.
        rig.click(u"btn_delete"_s);
        QCOMPARE(rig.dialogs.shown.size(), 1);
        QVERIFY(!rig.dialogs.shown[0].isQuestion);
        QVERIFY(rig.dialogs.shown[0].text.startsWith(u"“小明”正在学习，也是唯一的孩子，不能删除。"_s));
        QCOMPARE(rig.names(), QStringList{u"小明"_s});
    }

    void exportAndImportMakeASecondChild()
    {
        ChildrenRig rig;
        rig.record.store.record(answerOf(rig.record.child, u"山"_s, RecordResult::Wrong, u"出"_s));
        const QString file = rig.record.dir.filePath(u"小明-学习记录.chendu-record"_s);
        // The save path has no extension, and the file is expected to appear with .chendu-record
        // added.
        rig.dialogs.savePaths = {rig.record.dir.filePath(u"小明-学习记录"_s)};
        rig.click(u"btn_export"_s);
        QVERIFY(QFile::exists(file));
        QCOMPARE(rig.dialogs.shown.size(), 1);
        QCOMPARE(rig.dialogs.shown[0].icon, Dialogs::Icon::Information);

        rig.dialogs.openPaths = {file};
        // Importing the same record alongside 小明 adds a child named with （导入）, carrying its one
        // event, and selects that child.
        rig.click(u"btn_import"_s);
        QCOMPARE(rig.names(), (QStringList{u"小明"_s, u"小明（导入）"_s}));
        const qint64 imported = rig.profileNamed(u"小明（导入）"_s);
        QCOMPARE(rig.window().selectedProfile(), imported);
        QCOMPARE(rig.record.store.profileContents(imported).events, 1);
        QCOMPARE(rig.dialogs.shown.last().text, u"已经导入“小明（导入）”的学习记录。"_s);

        // A file that is no record is refused with the record's own words.
        const QString other = rig.record.dir.filePath(u"note.chendu-record"_s);
        QFile note(other);
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write("not a record");
        note.close();
        rig.dialogs.openPaths = {other};
        rig.click(u"btn_import"_s);
        QCOMPARE(rig.dialogs.shown.last().icon, Dialogs::Icon::Warning);
        QCOMPARE(rig.dialogs.shown.last().text, u"这个文件不是晨读乐园的学习记录，无法导入。"_s);
        QCOMPARE(rig.names().size(), 2);
    }

    void choosesAChild()
    {
        ChildrenRig rig;
        QSignalSpy chosen(&rig.window(), &ChildrenWindow::childChosen);
        // The new child is selected after adding, so choosing picks 小红 and closes the dialog as
        // accepted.
        rig.click(u"btn_add"_s);
        rig.enterName(u"小红"_s);
        rig.click(u"btn_choose"_s);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].toLongLong(), rig.profileNamed(u"小红"_s));
        QCOMPARE(rig.window().result(), int(QDialog::Accepted));
        // The window leaves the choice to the one who opened it.
        QCOMPARE(rig.record.store.lastProfile(), 0);
    }
};

QTEST_MAIN(TestChildrenWindow)
#include "test_childrenwindow.moc"
