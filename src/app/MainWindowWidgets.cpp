#include "app/MainWindowWidgets.h"

#include "app/ShellIcons.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/ProgramState.h"
#include "media/ui/MovieHost.h"
#include "platform/ui/Look.h"

#include <QAccessibleWidget>
#include <QActionGroup>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A word-wrapped label that asks for the height its lines need at its width,
// so that a layout that ignores heights for widths (the status bar's) still
// shows every line.
class WrappingLabel final : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        const int needed = heightForWidth(width());
        if (needed > 0 && needed != minimumHeight())
            setMinimumHeight(needed);
    }
};

const QColor kRuleColour(127, 157, 185);

// The tree's three icons (book, unit, lesson), chosen by the catalogue's icon
// numbers: the normal one, or the selected one while a node is selected.
class CatalogueIconDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        static const QIcon icons[] = {QIcon(u":/icons/tree_book.svg"_s), QIcon(u":/icons/tree_unit.svg"_s),
                                      QIcon(u":/icons/tree_lesson.svg"_s)};
        const bool selected = option->state & QStyle::State_Selected;
        const int number =
            index.data(selected ? CatalogueModel::SelectedIndexRole : CatalogueModel::ImageIndexRole).toInt();
        if (number >= 0 && number < 3) {
            option->icon = icons[number];
            option->features |= QStyleOptionViewItem::HasDecoration;
        }
    }
};

// A button of the toolbar. Every one has the same fixed size, so the layout
// is not made to measure its caption (the first text the window would
// shape, before it is shown).
class ShellButton : public QToolButton
{
public:
    using QToolButton::QToolButton;
    static constexpr QSize kSize{93, 63};

    QSize sizeHint() const override { return kSize; }
    QSize minimumSizeHint() const override { return kSize; }
};

// A mode button of the toolbar: a click runs the entry but does not press the
// button by itself; the entry presses it when the mode opens, so a refused
// entry leaves every button as it was.
class ModeButton final : public ShellButton
{
public:
    using ShellButton::ShellButton;

protected:
    // The button group unchecks the previous button through nextCheckState(),
    // so only the child's own click is kept from toggling.
    void nextCheckState() override
    {
        if (!m_clicking)
            QToolButton::nextCheckState();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        m_clicking = true;
        QToolButton::mouseReleaseEvent(event);
        m_clicking = false;
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        m_clicking = true;
        QToolButton::keyReleaseEvent(event);
        m_clicking = false;
    }

private:
    bool m_clicking = false;
};

// A mode button as a screen reader sees it: pressing or toggling it runs the
// entry as a click does (a plain toggle would only press it down).
class ModeButtonAccessible final : public QAccessibleWidget
{
public:
    explicit ModeButtonAccessible(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return button()->text().simplified();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString &name) override
    {
        if (button()->isEnabled() && (name == pressAction() || name == toggleAction()))
            button()->click();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

QAccessibleInterface *modeButtonAccessible(const QString &, QObject *object)
{
    if (auto *button = dynamic_cast<ModeButton *>(object))
        return new ModeButtonAccessible(button);
    return nullptr;
}

} // namespace

void MainWindowWidgets::createActions()
{
    popset = new QMenu(m_window);
    auto *padMenu = popset->addMenu(u"手写板"_s);
    mnu_openPad = padMenu->addAction(u"打开手写板"_s);
    mnu_padSettings = padMenu->addAction(u"手写板启动设置"_s);
    mnu_fontsize = popset->addMenu(u"字体大小（测验）"_s);
    fontSizeGroup = new QActionGroup(m_window);
    const std::pair<const char16_t *, int> sizes[] = {
        {u"大　字", 32}, {u"较大字", 26}, {u"中字（默认）", 20}, {u"较小字", 18}, {u"小　字", 16}};
    for (const auto &[caption, size] : sizes) {
        QAction *item = mnu_fontsize->addAction(QString::fromUtf16(caption));
        item->setCheckable(true);
        item->setData(size);
        item->setChecked(size == 20);
        fontSizeGroup->addAction(item);
        fontSizeItems.append(item);
    }
    popset->addSeparator();
    // The child's record.
    const auto recordItem = [this](EntryId id) {
        const ModeDescriptor &entry = Descriptor(id);
        QAction *item = popset->addAction(entry.caption);
        item->setObjectName(u"mnu_"_s + entry.hint);
        return item;
    };
    mnu_mistakes = recordItem(EntryId::MistakeBook);
    mnu_review = recordItem(EntryId::Review);
    mnu_report = recordItem(EntryId::Report);
    mnu_children = recordItem(EntryId::Children);
    popset->addSeparator();
    mnu_site = popset->addAction(u"官方网站"_s);
    mnu_shop = popset->addAction(u"淘宝官方店铺"_s);
    mnu_about = popset->addAction(u"关于晨读乐园"_s);

    pop_ceshi = new QMenu(m_window);
    for (int book = 1; book <= 12; ++book) {
        QAction *item = pop_ceshi->addAction(BookName(book));
        item->setData(book);
        item->setToolTip(QString(BookName(book).left(3) + u"语文试卷"));
        item->setVisible(book > 6);
    }

    popzclx = new QMenu(m_window);
    for (const char16_t *caption : {u"听发音认汉字", u"看拼音认汉字", u"听发音认拼音", u"看汉字认拼音"}) {
        QAction *item = popzclx->addAction(QString::fromUtf16(caption));
        item->setCheckable(true);
        drillItems.append(item);
    }

    pmzhuanxiang = new QMenu(m_window);
    QMenu *units = pmzhuanxiang->addMenu(u"单元基础知识点归纳"_s);
    const char16_t *unitNames[] = {u"第一单元", u"第二单元", u"第三单元", u"第四单元",
                                   u"第五单元", u"第六单元", u"第七单元", u"第八单元"};
    for (int unit = 1; unit <= 8; ++unit) {
        QAction *item = units->addAction(QString::fromUtf16(unitNames[unit - 1]));
        item->setData(unit);
        unitItems.append(item);
    }
    MenuItem34 = pmzhuanxiang->addAction(u"汉语拼音的动画学习"_s);
    N23 = pmzhuanxiang->addAction(u"近义词、反义词学习"_s);

    popshengzi = new QMenu(m_window);
    for (int book = 1; book <= 12; ++book) {
        QAction *item = popshengzi->addAction(BookName(book) + u"生字表"_s);
        item->setToolTip(QString::number(book));
        item->setData(book);
        item->setVisible(book > 6);
    }

    // The popup menus read as large as the captions around them; their
    // sub-menus are their children and take the same look.
    for (QMenu *menu : {popset, pop_ceshi, popzclx, pmzhuanxiang, popshengzi})
        m_look(menu, u"QMenu { font-family: '楷体'; font-size: 18px; }"
                               "QMenu::item { padding: 7px 32px 7px 28px; }"_s);
}

QToolButton *MainWindowWidgets::addToolButton(const QString &caption, const QString &hint, const QString &icon,
                                      bool checkable)
{
    auto *button = checkable ? new ModeButton(TOBzhuanti) : new ShellButton(TOBzhuanti);
    button->setText(caption);
    button->setToolTip(hint);
    button->setObjectName(hint);
    button->setIcon(shellIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCheckable(checkable);
    button->setFixedSize(ShellButton::kSize);
    button->setAutoRaise(true);
    TOBzhuanti->addWidget(button);
    return button;
}

QToolButton *MainWindowWidgets::addEntryButton(EntryId id)
{
    const ModeDescriptor &entry = Descriptor(id);
    return addToolButton(entry.caption, entry.hint, entry.icon, entry.staysDown);
}

void MainWindowWidgets::createToolBar()
{
    TOBzhuanti = new QToolBar(m_window);
    TOBzhuanti->setObjectName(u"TOBzhuanti"_s);
    TOBzhuanti->setMovable(false);
    TOBzhuanti->setFloatable(false);
    TOBzhuanti->setFixedHeight(63);
    TOBzhuanti->setIconSize(QSize(32, 32));
    TOBzhuanti->setContextMenuPolicy(Qt::PreventContextMenu);
    // The shell's captions (toolbar, menus, tree, status bar) are in 楷体, the
    // face of the first screen's own texts: one CJK font to load at start.
    TOBzhuanti->setStyleSheet(
        u"QToolBar { border: none; border-bottom: 1px solid rgb(127,157,185);"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(205,240,247), stop:1 rgb(198,211,239)); }"
        "QToolButton { font-family: '楷体'; font-size: 16px; color: black; border-radius: 4px; }"
        "QToolButton:hover { background: rgb(180,180,218); }"
        "QToolButton:checked { background: rgb(160,170,215); border: 1px solid rgb(127,157,185); }"
        "QToolButton::menu-indicator { image: none; }"_s);
    m_window->addToolBar(Qt::TopToolBarArea, TOBzhuanti);

    TBlesson = addEntryButton(EntryId::Lesson);
    tb_zcxx = addEntryButton(EntryId::WordLearning);
    tbtest = addEntryButton(EntryId::LessonTest);
    ToolButton5 = addEntryButton(EntryId::Papers);
    ToolButton5->setMenu(pop_ceshi);
    ToolButton5->setPopupMode(QToolButton::InstantPopup);
    TOBzhuanti->addSeparator();
    tb_zcsj = addEntryButton(EntryId::Memorisation);
    TB_zclx = addEntryButton(EntryId::Drill);
    TB_zclx->setMenu(popzclx);
    TB_zclx->setPopupMode(QToolButton::InstantPopup);
    TB_listenAndWrite = addEntryButton(EntryId::Dictation);
    tb_zxxx = addEntryButton(EntryId::Topics);
    tb_zxxx->setMenu(pmzhuanxiang);
    tb_zxxx->setPopupMode(QToolButton::InstantPopup);
    TOBzhuanti->addSeparator();
    TB_Szb = addEntryButton(EntryId::CharacterTable);
    TB_Szb->setPopupMode(QToolButton::InstantPopup);
    ToolButton3 = addToolButton(u" 设 置 "_s, u"set"_s, u"set"_s, false);
    ToolButton3->setMenu(popset);
    ToolButton3->setPopupMode(QToolButton::InstantPopup);
    TOBzhuanti->addSeparator();
    ToolButton1 = addToolButton(u" 退  出 "_s, u"home"_s, u"home"_s, false);

    groupA = new QButtonGroup(m_window);
    for (QToolButton *button : {TBlesson, tb_zcxx, tbtest})
        groupA->addButton(button);
    groupB = new QButtonGroup(m_window);
    for (QToolButton *button : {tb_zcsj, TB_zclx, TB_listenAndWrite, tb_zxxx})
        groupB->addButton(button);

}

void MainWindowWidgets::createLayers(QAbstractItemModel *catalogue)
{
    auto *central = new QWidget(m_window);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setObjectName(u"Splitter1"_s);
    splitter->setHandleWidth(4);
    splitter->setChildrenCollapsible(false);
    column->addWidget(splitter);

    tv_mulu = new QTreeView(splitter);
    tv_mulu->setObjectName(u"tv_mulu"_s);
    tv_mulu->setModel(catalogue);
    tv_mulu->setHeaderHidden(true);
    // A hidden header still measures its font's widest glyph unless told a
    // size; with a CJK font that is a good part of the start-up time.
    tv_mulu->header()->setMinimumSectionSize(1);
    tv_mulu->setRootIsDecorated(false);
    tv_mulu->setIndentation(19);
    tv_mulu->setFrameShape(QFrame::NoFrame);
    tv_mulu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tv_mulu->setItemDelegate(new CatalogueIconDelegate(tv_mulu));
    tv_mulu->setIconSize(QSize(20, 20));
    m_look(tv_mulu, u"QTreeView { background: white; font-family: '楷体'; font-size: 19px; }"
                              "QTreeView::item { padding: 3px 0; }"
                              "QTreeView::item:selected { background: rgb(51,153,255); color: white; }"_s);
    tv_mulu->setMinimumWidth(160);

    auto *right = new QWidget(splitter);
    auto *rightRow = new QHBoxLayout(right);
    rightRow->setContentsMargins(0, 0, 0, 0);
    rightRow->setSpacing(0);
    auto *rule = new QFrame(right);
    rule->setObjectName(u"Shape2"_s);
    rule->setFixedWidth(1);
    Look::setFill(rule, kRuleColour);
    rightRow->addWidget(rule);
    pnl_rszc = Look::panel(right, u"pnl_rszc"_s, kShellBlue);
    rightRow->addWidget(pnl_rszc, 1);
    splitter->addWidget(tv_mulu);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({201, 1000});
    m_window->setCentralWidget(central);

    // Movie layer: background movie, stroke player, word bar, lesson card button.
    pnlrszc = Look::panel(pnl_rszc, u"pnlrszc"_s, Qt::white);
    flashbg = new MovieHost(pnlrszc);
    flashbg->setObjectName(u"flashbg"_s);
    FlashPlay_Main = new MovieHost(pnlrszc);
    FlashPlay_Main->setObjectName(u"FlashPlay_Main"_s);
    FlashPlay_Main->hide();
    pnl_title = new QLabel(u"笔顺动画"_s, pnlrszc);
    pnl_title->setObjectName(u"pnl_title"_s);
    m_look(pnl_title, u"color: white; background: rgb(64,128,128); font-size: 13px; padding: 1px 4px;"_s);
    pnl_title->hide();
    pnl_zc = Look::panel(pnlrszc, u"pnl_zc"_s, QColor(128, 188, 3));
    pnl_lessonInfo = Look::panel(pnlrszc, u"pnl_lessonInfo"_s, kShellBlue);
    pnl_lessonInfo->setGeometry(1, 1, 154, 49);
    CnSpeedButton2 = new QPushButton(u" 课文学卡"_s, pnl_lessonInfo);
    CnSpeedButton2->setObjectName(u"CnSpeedButton2"_s);
    CnSpeedButton2->setGeometry(0, 0, 154, 49);
    CnSpeedButton2->setCursor(Qt::PointingHandCursor);
    m_look(CnSpeedButton2, u"QPushButton { font-size: 22px; font-weight: bold; color: rgb(0,64,128);"
                                     " background: rgb(255,236,150); border: 2px solid rgb(230,170,40);"
                                     " border-radius: 8px; }"
                                     "QPushButton:hover { background: rgb(255,244,190); }"_s);
    pnl_lessonInfo->hide();

    // The other layers, each filling the content panel.
    pnlmain = Look::panel(pnl_rszc, u"pnlmain"_s, Qt::black);
    pnl_info = Look::panel(pnl_rszc, u"pnl_info"_s, Qt::black);
    auto *infoTitle = new QLabel(u"有效、全面、易用的同步课文学习与测试软件！"_s, pnl_info);
    infoTitle->setObjectName(u"lbl_info_title"_s);
    infoTitle->setAlignment(Qt::AlignCenter);
    infoTitle->setWordWrap(true);
    m_look(infoTitle, u"color: yellow; font-family: '仿宋_GB2312'; font-size: 32px; font-weight: bold;"_s);
    auto *infoNote = new QLabel(
        u"全面解决孩子课文自学、课文测验、生字练习、家长给孩子听写生字等问题，小学语文同步学习事半功倍！"_s, pnl_info);
    infoNote->setObjectName(u"lbl_info_note"_s);
    infoNote->setAlignment(Qt::AlignCenter);
    infoNote->setWordWrap(true);
    m_look(infoNote, u"color: lime; font-family: '宋体'; font-size: 14px;"_s);
    auto *infoColumn = new QVBoxLayout(pnl_info);
    infoColumn->addStretch(1);
    infoColumn->addWidget(infoTitle);
    infoColumn->addStretch(1);
    infoColumn->addWidget(infoNote);

    pnl_tyrz = Look::panel(pnl_rszc, u"pnl_tyrz"_s, Qt::black);
    pnl_kyrz = Look::panel(pnl_rszc, u"pnl_kyrz"_s, Qt::black);
    pnl_kzry = Look::panel(pnl_rszc, u"pnl_kzry"_s, Qt::black);
    pnl_tyby = Look::panel(pnl_rszc, u"pnl_tyby"_s, Qt::black);
    pnl_wnnx = Look::panel(pnl_rszc, u"pnl_wnnx"_s, Qt::black);

    // Shared with the test and topic windows, which place it over the status bar.
    pnltime = new QLabel(u"计时开始"_s, m_window);
    pnltime->setObjectName(u"pnltime"_s);
    pnltime->setAlignment(Qt::AlignCenter);
    pnltime->resize(200, 28);
    m_look(
        pnltime,
        u"background: rgb(202,0,0); color: yellow; font-family: '仿宋_GB2312'; font-size: 20px; font-weight: bold;"_s);
    pnltime->hide();

    pnl_shijuan = Look::panel(m_window, u"pnl_shijuan"_s, QColor(238, 249, 253));
    pnl_shijuan->hide();
}

void MainWindowWidgets::createStatusBar()
{
    // The bar measures its font as it is made: it is made in a holder that
    // has the panels' font, which the first screen needs anyway (neither the
    // window's own font nor the application's is drawn before it shows).
    QFont barFont(u"楷体"_s);
    barFont.setPixelSize(15);
    QWidget fontHolder;
    fontHolder.setFont(barFont);
    auto *bar = new QStatusBar(&fontHolder);
    bar->setFont(barFont);
    bar->setObjectName(u"sb_state"_s);
    bar->setFixedHeight(36);
    bar->setSizeGripEnabled(false);
    bar->setStyleSheet(u"QStatusBar { background: rgb(198,211,239); } QStatusBar::item { border: none; }"
                       "QLabel { font-family: '楷体'; font-size: 15px; color: rgb(20,40,90); }"_s);
    const int widths[] = {160, 250, 350};
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QLabel(bar);
        panel->setObjectName(u"sb_panel"_s + QString::number(i));
        panel->setAlignment(Qt::AlignCenter);
        panel->setMinimumWidth(widths[i]);
        if (i == 0)
            panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        bar->addWidget(panel, i == 2 ? 1 : 0);
        sbPanels.append(panel);
    }
    // Said only when sound cannot work here: what to install.
    sb_sound = new WrappingLabel(bar);
    sb_sound->setObjectName(u"sb_sound"_s);
    sb_sound->setWordWrap(true);
    m_look(sb_sound, u"QLabel { color: rgb(190,0,0); font-size: 14px; padding: 0 6px; }"_s);
    sb_sound->hide();
    bar->addPermanentWidget(sb_sound, 2);
    m_window->setStatusBar(bar);
}

void MainWindowWidgets::showOnlyLayer(QWidget *layer)
{
    for (QWidget *each : {pnlrszc, pnlmain, pnl_info, pnl_tyrz, pnl_kyrz, pnl_kzry, pnl_tyby, pnl_wnnx})
        each->setVisible(each == layer);
}

void MainWindowWidgets::releaseGroup(QButtonGroup *group)
{
    // An exclusive group keeps one button down; let go of all of them.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

void MainWindowWidgets::setupWidgets(QMainWindow *window, QAbstractItemModel *catalogue, LookSetter look)
{
    static const bool accessibleModeButtons = [] {
        QAccessible::installFactory(modeButtonAccessible);
        return true;
    }();
    Q_UNUSED(accessibleModeButtons);
    m_window = window;
    m_look = std::move(look);
    QFont font(u"楷体_GB2312"_s);
    font.setPixelSize(20);
    window->setFont(font);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kShellBlue);
    window->setPalette(palette);
    createActions();
    createToolBar();
    createLayers(catalogue);
    createStatusBar();
}

QList<QWidget *> MainWindowWidgets::layers() const
{
    return {pnlrszc, pnlmain, pnl_info, pnl_tyrz, pnl_kyrz, pnl_kzry, pnl_tyby, pnl_wnnx};
}

QWidget *MainWindowWidgets::layerWidget(Layer layer, int variant) const
{
    switch (layer) {
    case Layer::Keep:
    case Layer::None:
        return nullptr;
    case Layer::Movie:
        return pnlrszc;
    case Layer::Memorisation:
        return pnlmain;
    case Layer::Dictation:
        return pnl_wnnx;
    case Layer::Drill:
        return QList<QWidget *>{pnl_tyrz, pnl_kyrz, pnl_tyby, pnl_kzry}.value(variant);
    }
    return nullptr;
}

QToolButton *MainWindowWidgets::entryButton(EntryId id) const
{
    switch (id) {
    case EntryId::Lesson:
        return TBlesson;
    case EntryId::WordLearning:
        return tb_zcxx;
    case EntryId::LessonTest:
        return tbtest;
    case EntryId::Memorisation:
        return tb_zcsj;
    case EntryId::Drill:
        return TB_zclx;
    case EntryId::Dictation:
        return TB_listenAndWrite;
    case EntryId::Topics:
        return tb_zxxx;
    case EntryId::Papers:
    case EntryId::CharacterTable:
    case EntryId::MistakeBook:
    case EntryId::Review:
    case EntryId::Report:
    case EntryId::Children:
        return nullptr;
    }
    return nullptr;
}
