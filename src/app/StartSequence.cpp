#include "app/StartSequence.h"

#include "app/MainWindowWidgets.h"
#include "catalogue/BookRules.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/LessonSelection.h"
#include "catalogue/ProgramState.h"
#include "catalogue/ui/Tfrmjcsz.h"
#include "exams/PaperFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"
#include "record/ChildRecord.h"
#include "record/RecordStore.h"
#include "record/ui/ProfileChooser.h"

#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

using namespace Qt::StringLiterals;

StartSequence::StartSequence(Window window, QObject *parent)
    : QObject(parent)
    , m_window(std::move(window))
{
    const std::tuple<QTimer *, const char16_t *, int> timers[] = {
        {&Timer3, u"Timer3", 500}, {&tim_hand, u"tim_hand", 1000}, {&tim_menu, u"tim_menu", 1000}};
    for (const auto &[timer, name, interval] : timers) {
        timer->setObjectName(QString::fromUtf16(name));
        timer->setInterval(interval);
    }
    connect(&Timer3, &QTimer::timeout, this, &StartSequence::Timer3Timer);
    connect(&tim_hand, &QTimer::timeout, this, &StartSequence::tim_handTimer);
    connect(&tim_menu, &QTimer::timeout, this, [this] {
        tim_menu.stop();
        buildPaperMenu();
    });
}

void StartSequence::start()
{
    FirstCatalogueLoad = true;
    tim_hand.start();
    m_window.ui.tv_mulu->hide();
    Timer3.start();
}

Tfrmjcsz *StartSequence::gradeChooser() const
{
    return m_gradeChooser;
}

void StartSequence::Timer3Timer()
{
    Timer3.stop();
    const int childsBook = askWhoIsLearning();
    auto *chooser = new Tfrmjcsz(m_window.services());
    chooser->setAttribute(Qt::WA_DeleteOnClose, false);
    if (childsBook > 0)
        chooser->cmb_grade->setCurrentIndex(std::clamp((childsBook - 1) / 2, 0, chooser->cmb_grade->count() - 1));
    m_gradeChooser = chooser;
    m_window.state.currentBook = 1;
    chooser->exec();
    const int book = chooser->chosenBook();
    m_gradeChooser = nullptr;
    chooser->deleteLater();
    ChildRecord &record = m_window.services().childRecord;
    if (record.isOn())
        record.store()->setProfileBook(record.profile(), book);
    gradeChosen(book);
}

ProfileChooser *StartSequence::profileChooser() const
{
    return m_profileChooser;
}

int StartSequence::askWhoIsLearning()
{
    ChildRecord &record = m_window.services().childRecord;
    RecordStore *store = record.store();
    if (!store)
        return 0;
    const QList<RecordProfile> profiles = store->profiles();
    if (profiles.size() >= 2) {
        auto *chooser = new ProfileChooser(m_window.services(), profiles, record.profile());
        m_profileChooser = chooser;
        chooser->exec();
        const qint64 chosen = chooser->chosenProfile();
        m_profileChooser = nullptr;
        chooser->deleteLater();
        if (chosen != 0 && chosen != record.profile()) {
            record.setProfile(chosen);
            store->setLastProfile(chosen);
        }
    }
    for (const RecordProfile &profile : profiles) {
        if (profile.id == record.profile())
            return profile.book;
    }
    return 0;
}

void StartSequence::gradeChosen(int book)
{
    ProgramState &state = m_window.state;
    CatalogueModel &catalogue = m_window.catalogue;
    MainWindowWidgets &ui = m_window.ui;
    state.currentBook = book;
    const QString cataloguePath = BookXmlPath(m_window.paths, state.editionCode, u"unit"_s, book);
    QString error;
    m_catalogueDocument = m_window.cache.load(cataloguePath, &error);
    // A catalogue the tree refuses (nested too deep) counts as broken.
    if (m_catalogueDocument && FirstCatalogueLoad && !catalogue.XML2Tree(*m_catalogueDocument))
        m_catalogueDocument = nullptr;
    if (!m_catalogueDocument) {
        m_window.dialogs.information(m_window.widget, u"晨读乐园说明！"_s,
                                     u"没有找到课文目录文件（或者是结构已经损坏）！\r"_s
                                         + QDir::toNativeSeparators(cataloguePath)
                                         + u"\r\r请重新安装软件，或与客服联系。"_s);
    }
    if (FirstCatalogueLoad) {
        FirstCatalogueLoad = false;
        if (m_catalogueDocument) {
            const QModelIndex first = catalogue.firstLesson();
            if (first.isValid())
                ui.tv_mulu->setCurrentIndex(first);
            const QModelIndex firstBook = catalogue.index(0, 0);
            for (int unit = 1; unit <= 2; ++unit)
                ui.tv_mulu->expand(catalogue.index(unit, 0, firstBook));
        } else {
            catalogue.clear();
        }
        ui.TBlesson->setChecked(true);
        m_window.openLesson();
    }
    if (BookRules::IsUpperGradesBook(book)) {
        ui.tb_zxxx->setMenu(nullptr);
        ui.tb_zxxx->setPopupMode(QToolButton::DelayedPopup);
        ui.TB_Szb->setMenu(ui.popshengzi);
    }
    if (const QSize page = BookRules::TextbookPageSize(book); !page.isEmpty()) {
        state.pageWidth = page.width();
        state.pageHeight = page.height();
    }
    tim_menu.start();
    ui.tv_mulu->show();
}

void StartSequence::tim_handTimer()
{
    tim_hand.stop();
    PadAutoStartPending = true;
    if (HandWriteMode == u"-1")
        m_window.askPadSetting();
}

void StartSequence::buildPaperMenu()
{
    const ProgramState &state = m_window.state;
    QMenu *menu = m_window.ui.pop_ceshi;
    if (BookRules::IsUpperGradesBook(state.currentBook)) {
        for (QAction *bookItem : menu->actions()) {
            const int book = bookItem->data().toInt();
            if (book < BookRules::kUpperGradesBook)
                continue;
            const QStringList papers = ListPaperNames(PaperFolder(m_window.paths, state.editionCode, book));
            if (papers.isEmpty())
                continue;
            auto *sub = new QMenu(menu);
            for (const QString &paper : papers)
                sub->addAction(paper)->setData(book);
            bookItem->setMenu(sub);
        }
        return;
    }
    menu->clear();
    const QStringList papers = ListPaperNames(PaperFolder(m_window.paths, state.editionCode, state.currentBook));
    for (const QString &paper : papers)
        menu->addAction(paper)->setData(state.currentBook);
}
