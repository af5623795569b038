// The main window's entries: what each toolbar button, menu item and catalogue
// choice asks of the mode router, and what the entry opens once the router
// lets it through. The window's construction, layout and close are in
// Tfrm_Main.cpp; the checks, messages and stops of each entry are its
// descriptor in ModeRouter.cpp.

#include "app/Tfrm_Main.h"

#include "app/RecordWindows.h"
#include "app/StartSequence.h"
#include "app/TestWindows.h"
#include "app/TopicWindows.h"
#include "app/WordModes.h"
#include "catalogue/BookRules.h"
#include "catalogue/LessonSelection.h"
#include "content/DataPaths.h"
#include "handwriting/HandwritingPad.h"
#include "handwriting/ui/HandwritingPadWindow.h"
#include "handwriting/ui/Tfrm_showwrite.h"
#include "lesson/ui/InfoWindow.h"
#include "media/SoundChannel.h"
#include "media/ui/MovieHost.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PadToggle.h"
#include "platform/ui/ShellServices.h"
#include "topics/ui/Tfrmpinyin.h"
#include "words/ui/WordMode.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

void Tfrm_Main::mnu_ceshiclickClick(QAction *item)
{
    if (!item || item->menu())
        return;
    // Book items of the grades 4 to 6 catalogue only open their sub-menus.
    if (item->parent() == pop_ceshi && BookRules::IsUpperGradesBook(m_state.currentBook))
        return;
    const int book = item->data().toInt();
    m_router->route(Descriptor(EntryId::Papers), item->text(), [this, book, item] {
        startPadWithFirstTest();
        Q_EMIT paperChosen(book, item->text());
    });
}

void Tfrm_Main::tv_muluChange(const QModelIndex &index)
{
    ensureModes();
    const LessonSelectionResult result = SelectLesson(m_state, m_catalogue, index, m_paths, m_cache);
    using Outcome = LessonSelectionResult::Outcome;
    if (result.outcome == Outcome::NotALesson)
        return;
    setStatusText(2, result.statusText);
    if (result.outcome != Outcome::Selected) {
        m_dialogs.information(this, u"晨读乐园说明！"_s,
                              u"没有找到本课的生字词文件（或者是结构已经损坏）！\r"_s
                                  + QDir::toNativeSeparators(result.failedPath)
                                  + u"\r\r请重新安装软件，或与客服联系。"_s);
        return;
    }
    if (TBlesson->isChecked()) {
        TBlessonClick();
    } else if (tbtest->isChecked()) {
        tbtestClick();
    } else if (m_state.lessonChars.isEmpty()) {
        showNoCharactersNotice();
    } else if (tb_zcsj->isChecked()) {
        tb_zcsjClick();
    } else if (tb_zcxx->isChecked()) {
        tb_zcxxClick();
    } else if (TB_listenAndWrite->isChecked()) {
        TB_listenAndWriteClick();
    } else {
        for (QAction *item : std::as_const(drillItems)) {
            if (item->isChecked()) {
                N18Click(item);
                break;
            }
        }
    }
}

void Tfrm_Main::showNoCharactersNotice()
{
    leaveWordModes();
    if (!pnl_info->isVisible()) {
        m_dialogs.information(
            this, u"晨读乐园说明！"_s,
            u"您当前选择的课文，对应的课本中不包含相应的生字内容！\r\r\r请选择其它课文进行相关生字的学习与训练！"_s);
    }
    showOnlyLayer(pnl_info);
}

void Tfrm_Main::TBlessonClick()
{
    m_router->route(Descriptor(EntryId::Lesson), TBlesson->text(), [this] {
        const QModelIndex selected = tv_mulu->currentIndex();
        if (ApplyLessonNode(m_state, m_catalogue, selected))
            setStatusText(2, u"当前课文："_s + m_state.lessonCaption);

        pnl_zc->hide();
        FlashPlay_Main->hide();
        pnl_title->hide();
        if (BookRules::IsUpperGradesBook(m_state.currentBook)) {
            LessonSoundStream->free();
            LessonSoundStream->open(lessonReadingPath());
            pnl_lessonInfo->show();
            pnl_lessonInfo->raise();
            flashbg->PutMovie(resolve(u"Data\\"_s + m_state.editionCode + u"\\lesson\\book7\\"_s
                                      + m_state.lessonMediaCode + u".swf"_s));
        } else {
            flashbg->PutMovie(resolve(u"\\Data\\systxt\\main.dat"_s));
            pnl_lessonInfo->hide();
        }
        flashbg->SetVariable(u"LessonTitle"_s, m_state.lessonTitle);
        if (BookRules::LessonMovieIsStill(m_state.mediaBook()))
            flashbg->Stop();
        else
            flashbg->Play();
        LessonSoundStream->play(false);

        if (!pnlrszc->isVisible())
            showOnlyLayer(pnlrszc);
        m_recordWindows->refreshBadge();
        layoutContent();
        flashbg->setFocus();
    });
}

void Tfrm_Main::tbtestClick()
{
    m_router->route(Descriptor(EntryId::LessonTest), tbtest->text(), [this] {
        pnltime->setText(u"计时开始"_s);
        Q_EMIT lessonTestRequested();
        // Only the window of the books other than 3 and 5 starts the pad by itself.
        if (!BookRules::UsesSecondTypeTable(m_state.currentBook))
            startPadWithFirstTest();
    });
}

void Tfrm_Main::fontSizeClick(QAction *item)
{
    const int size = item->data().toInt();
    item->setChecked(true);
    m_state.testLook.applyMenuSize(size);
    if (tbtest->isChecked()) {
        const auto answer = m_dialogs.question(
            this, u"是否立即应用所选的试卷字体？"_s,
            u"当前正在进行每课测验，是否将试卷字体改动马上进行应用？\r\r点击确定，将会应用本字体大小，但是会重新开始考试！\r\r点击取消，试卷字体会在本次测验后，自动调整。"_s);
        if (answer == Dialogs::Answer::Ok)
            tbtestClick();
    }
}

QString Tfrm_Main::selectedUnitText() const
{
    const CatalogueItem *node = m_catalogue.item(tv_mulu->currentIndex());
    if (!node || !node->parent || node->level() < 1)
        return {};
    return node->parent->text;
}

SelectionFacts Tfrm_Main::selectionFacts() const
{
    SelectionFacts facts;
    if (const CatalogueItem *node = m_catalogue.item(tv_mulu->currentIndex())) {
        facts.level = node->level();
        facts.hasChildren = !node->children.empty();
    }
    facts.lessonChosen = m_state.hasLesson();
    facts.characters = int(m_state.lessonChars.size());
    facts.unitText = selectedUnitText();
    return facts;
}

void Tfrm_Main::refuseEntry(const Refusal &refusal)
{
    if (refusal.showsNoContent)
        leaveWordModes();
    m_dialogs.information(this, refusal.title, refusal.text);
    if (refusal.showsNoContent)
        showOnlyLayer(pnl_info);
}

void Tfrm_Main::stopForEntry(Stops stops)
{
    if (stops & Stop::FirstGroup)
        releaseGroup(groupA);
    if (stops & Stop::SecondGroup)
        releaseGroup(groupB);
    if (stops & Stop::TopicWindows && m_topics)
        m_topics->leave();
    if (stops & Stop::LessonTests && m_tests)
        m_tests->leave();
    if (stops & Stop::WordModes)
        leaveWordModes();
    if (stops & Stop::LessonSound)
        LessonSoundStream->free();
    if (stops & Stop::WordSound)
        WordSoundStream->free();
    if (stops & Stop::StrokeTitle)
        pnl_title->hide();
    if (stops & Stop::Clock)
        pnltime->hide();
    if (stops & Stop::BackgroundMovie)
        flashbg->LoadMovie(0, QString());
}

void Tfrm_Main::showEntryLayer(Layer layer, int variant)
{
    if (layer != Layer::Keep)
        showOnlyLayer(layerWidget(layer, variant));
}

void Tfrm_Main::pressEntry(EntryId id)
{
    if (QToolButton *button = entryButton(id))
        button->setChecked(true);
}

void Tfrm_Main::createRouter()
{
    m_router = std::make_unique<ModeRouter>(ModeRouter::Shell{
        [this](const QString &caption, bool forWordLearning) {
            return !m_tests || m_tests->leaveRunningTest(caption, forWordLearning);
        },
        [this] { return selectionFacts(); },
        [this](const Refusal &refusal) { refuseEntry(refusal); },
        [this](Stops stops) { stopForEntry(stops); },
        [this](Layer layer, int variant) { showEntryLayer(layer, variant); },
        [this](EntryId id) { pressEntry(id); },
    });
}

void Tfrm_Main::tb_zcxxClick()
{
    ensureModes();
    m_router->route(Descriptor(EntryId::WordLearning), tb_zcxx->text(), [this] {
        pnl_lessonInfo->hide();
        pnl_zc->show();
        flashbg->PutMovie(resolve(u"Data\\systxt\\zcxx.dat"_s));
        FlashPlay_Main->show();
        pnl_title->setStyleSheet(u"color: white; background: rgb(64,128,128); font-size: 13px; padding: 1px 4px;"_s);
        pnl_title->show();
        pnl_title->raise();
        layoutContent();
        if (m_modes)
            m_modes->board->enter(0);
    });
}

void Tfrm_Main::tb_zcsjClick()
{
    ensureModes();
    m_router->route(Descriptor(EntryId::Memorisation), tb_zcsj->text(), [this] {
        if (m_modes)
            m_modes->memorisation->enter(0);
    });
}

void Tfrm_Main::N18Click(QAction *item)
{
    ensureModes();
    if (!item || !drillItems.contains(item))
        return;
    const int drill = int(drillItems.indexOf(item));
    m_router->route(
        Descriptor(EntryId::Drill), item->text(),
        [this, item, drill] {
            for (QAction *each : std::as_const(drillItems))
                each->setChecked(each == item);
            if (m_modes)
                m_modes->drills->enter(drill);
        },
        drill);
}

void Tfrm_Main::TB_listenAndWriteClick()
{
    ensureModes();
    m_router->route(Descriptor(EntryId::Dictation), TB_listenAndWrite->text(), [this] {
        if (m_modes)
            m_modes->dictation->enter(0);
    });
}

void Tfrm_Main::tb_zxxxClick()
{
    if (!BookRules::IsUpperGradesBook(m_state.currentBook)) {
        // With the other catalogues the button only opens its menu.
        return;
    }
    N23Click();
}

void Tfrm_Main::N23Click()
{
    const QString caption = BookRules::IsUpperGradesBook(m_state.currentBook) ? tb_zxxx->text() : N23->text();
    m_router->route(Descriptor(EntryId::Topics), caption, [this] { Q_EMIT topicsRequested(); });
}

void Tfrm_Main::N26Click(QAction *item)
{
    ensureModes();
    m_unitInfo->SummaryBook = QString::number(m_state.currentBook);
    m_unitInfo->SummaryUnit = QString::number(item->data().toInt());
    m_unitInfo->lbltitle->setText(u"　　　"_s + item->text() + u"基础知识点归纳"_s);
    runModal(m_unitInfo);
}

void Tfrm_Main::MenuItem34Click()
{
    Q_EMIT pinyinAnimationRequested();
    auto *pinyin = new Tfrmpinyin(*m_services);
    pinyin->setAttribute(Qt::WA_DeleteOnClose);
    showFullWindowStudy(pinyin);
}

void Tfrm_Main::TB_SzbClick()
{
    ensureModes();
    if (BookRules::IsUpperGradesBook(m_state.currentBook) || TB_Szb->menu())
        return; // the button then carries the twelve-book menu
    openCharacterTable(m_state.currentBook);
}

void Tfrm_Main::MenuItem12Click(QAction *item)
{
    ensureModes();
    openCharacterTable(item->data().toInt());
}

void Tfrm_Main::openCharacterTable(int book)
{
    m_router->route(Descriptor(EntryId::CharacterTable), TB_Szb->text(), [this, book] {
        m_start->Timer3.stop();
        Q_EMIT newCharacterTableRequested(book);
    });
}

void Tfrm_Main::CnSpeedButton2Click()
{
    ensureModes();
    runModal(m_lessonInfo);
}

void Tfrm_Main::startPadWithFirstTest()
{
    if (m_start->HandWriteMode == u"1" && m_start->PadAutoStartPending) {
        m_start->PadAutoStartPending = false;
        m_pad->start();
    }
}

void Tfrm_Main::mnu_openPadClick()
{
    if (!m_pad->start())
        ShowPadStartFailure(m_dialogs, this);
}

void Tfrm_Main::mnu_padSettingsClick()
{
    Tfrm_showwrite window(*m_services, m_settingsStore);
    runModal(&window);
}

void Tfrm_Main::mnu_mistakesClick()
{
    m_router->route(Descriptor(EntryId::MistakeBook), mnu_mistakes->text(),
                    [this] { m_recordWindows->openMistakeBook(); });
}

void Tfrm_Main::mnu_reviewClick()
{
    m_router->route(Descriptor(EntryId::Review), mnu_review->text(), [this] { m_recordWindows->openReview(); });
}

void Tfrm_Main::mnu_reportClick()
{
    m_router->route(Descriptor(EntryId::Report), mnu_report->text(), [this] { m_recordWindows->openReport(); });
}

void Tfrm_Main::mnu_childrenClick()
{
    m_router->route(Descriptor(EntryId::Children), mnu_children->text(), [this] { m_recordWindows->openChildren(); });
}
