// The pinyin animation window Tfrmpinyin: it opens on "ɑ", a list click loads
// the element's movie (with the textbook letters in its file name) and plays
// its sound, the title follows, a missing movie leaves the player empty, and
// closing loads the silent movie.

#include "ServicesRig.h"
#include "TestHelpers.h"

#include "app/Fonts.h"
#include "media/ui/MovieHost.h"
#include "topics/PinyinElements.h"
#include "topics/ui/PinyinScene.h"
#include "topics/ui/Tfrmpinyin.h"
#include "topics/ui/TopicScenes.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A data directory with the movies and sounds of two elements and the blank movie.
QString pinyinData(const QTemporaryDir &dir)
{
    const QByteArray sound = readFile(QStringLiteral(CHENDU_SOURCE_DIR) + u"/src/media/probe.mp3"_s);
    for (const QString &element : {u"ɑ"_s, u"yuɑn"_s}) {
        writeFile(dir.path(), u"Data/Res/pinyin/"_s + element + u".swf"_s, "scene");
        writeFile(dir.path(), u"Data/Res/pinyin/"_s + element + u".mp3"_s, sound);
    }
    writeFile(dir.path(), u"Data/Res/pinyin/blank.swf"_s, "scene");
    return dir.path();
}

void clickElement(QListWidget *list, const QString &element)
{
    const QList<QListWidgetItem *> found = list->findItems(element, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

} // namespace

class TestPinyinWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
        registerTopicScenes();
        QVERIFY(m_dir.isValid());
        pinyinData(m_dir);
    }

    void opensOnTheFirstElement()
    {
        ServicesRig rig(m_dir.path());
        Tfrmpinyin window(rig.services);
        QCOMPARE(window.windowTitle(), u"汉语拼音的动画学习"_s);
        window.show();
        QCOMPARE(window.lbList->count(), 63);
        QCOMPARE(window.lbList->currentRow(), 0);
        QCOMPARE(window.windowTitle(), u"汉语拼音————当前正在学习【ɑ】"_s);
        QCOMPARE(window.Flashmain->moviePath(), m_dir.path() + u"/Data/Res/pinyin/\u0251.swf"_s);
        QCOMPARE(window.Flashmain->movieKind(), MovieKind::PinyinLesson);
        QCOMPARE(window.MovieSound.currentSource(), m_dir.path() + u"/Data/Res/pinyin/\u0251.mp3"_s);
        QCOMPARE(window.lbltitle->text(), u"汉语拼音的动画学习课堂"_s);
        // The main window's size; the player beside the list, under the bar's lower edge.
        QCOMPARE(window.size(), rig.shell.mainWindow.size());
        QCOMPARE(window.Flashmain->geometry(), QRect(0, 48, window.width() - 161, window.height() - 48));
        QCOMPARE(window.pnlright->geometry(), QRect(window.width() - 161, 65, 161, window.height() - 65));

        // The lesson: the letters, then the four tones, then the picture word.
        window.Flashmain->advanceClock(1000);
        QStringList shown = window.Flashmain->shownTexts();
        QVERIFY2(shown.contains(u"ɑ"_s) && shown.contains(u"单韵母"_s), qPrintable(shown.join(u' ')));
        QVERIFY(!shown.contains(u"ā"_s));
        window.Flashmain->advanceClock(5000);
        shown = window.Flashmain->shownTexts();
        for (const QString &text : {u"ā"_s, u"á"_s, u"ǎ"_s, u"à"_s, u"阿姨"_s, u"ā yí"_s})
            QVERIFY2(shown.contains(text), qPrintable(text + u" in "_s + shown.join(u' ')));
    }

    void choosingAnElementLoadsItsMovie()
    {
        ServicesRig rig(m_dir.path());
        Tfrmpinyin window(rig.services);
        window.show();
        clickElement(window.lbList, u"yu\u0251n"_s);
        QCOMPARE(window.Flashmain->moviePath(), m_dir.path() + u"/Data/Res/pinyin/yu\u0251n.swf"_s);
        QCOMPARE(window.Flashmain->movieKind(), MovieKind::PinyinLesson);
        QCOMPARE(window.windowTitle(), u"汉语拼音————当前正在学习【yuɑn】"_s);
        QCOMPARE(window.MovieSound.currentSource(), m_dir.path() + u"/Data/Res/pinyin/yu\u0251n.mp3"_s);
        window.Flashmain->advanceClock(6000);
        const QStringList shown = window.Flashmain->shownTexts();
        for (const QString &text : {u"整体认读音节"_s, u"yuān"_s, u"yuàn"_s, u"圆圈"_s})
            QVERIFY2(shown.contains(text), qPrintable(text + u" in "_s + shown.join(u' ')));

        // The speaker plays the element again.
        window.MovieSound.free();
        const QList<SceneButton> buttons = window.Flashmain->sceneButtons();
        QCOMPARE(buttons.size(), 1);
        const QPoint speaker = window.Flashmain->stageFit().toWidget(buttons.first().rect.center()).toPoint();
        QTest::mouseClick(window.Flashmain, Qt::LeftButton, {}, speaker);
        QCOMPARE(window.MovieSound.currentSource(), m_dir.path() + u"/Data/Res/pinyin/yu\u0251n.mp3"_s);
    }

    void missingMovieLeavesThePlayerEmpty()
    {
        ServicesRig rig(m_dir.path());
        Tfrmpinyin window(rig.services);
        window.show();
        clickElement(window.lbList, u"zh"_s);
        QCOMPARE(window.windowTitle(), u"汉语拼音————当前正在学习【zh】"_s);
        QCOMPARE(window.Flashmain->movieKind(), MovieKind::None);
        QVERIFY(window.Flashmain->shownTexts().isEmpty());
        QVERIFY(rig.dialogs.shown.isEmpty());
    }

    void closingLoadsTheSilentMovie()
    {
        ServicesRig rig(m_dir.path());
        Tfrmpinyin window(rig.services);
        window.show();
        QVERIFY(window.MovieSound.isLoaded());
        QTest::mouseClick(window.btnexit, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.Flashmain->moviePath(), m_dir.path() + u"/Data/Res/pinyin/blank.swf"_s);
        QCOMPARE(window.Flashmain->movieKind(), MovieKind::None);
        QVERIFY(!window.MovieSound.isLoaded());
    }

    void everyElementHasAScene()
    {
        // Each element's movie name gives its scene, whatever the letter case.
        for (const QString &name : PinyinElementNames()) {
            const auto scene = PinyinScene::fromMoviePath(u"/d/Data/Res/pinyin/"_s + name.toUpper() + u".swf"_s);
            QVERIFY2(scene, qPrintable(name));
            QCOMPARE(scene->element().name, name);
        }
        QVERIFY(!PinyinScene::fromMoviePath(u"/d/Data/Res/pinyin/blank.swf"_s));
        QCOMPARE(movieKindForPath(u"Data\\Res\\pinyin\\blank.swf"), MovieKind::None);
        QCOMPARE(movieKindForPath(u"DATA\\RES\\PINYIN\\yu\u0251n.SWF"), MovieKind::PinyinLesson);
    }
};

QTEST_MAIN(TestPinyinWindow)
#include "test_pinyinwindow.moc"
