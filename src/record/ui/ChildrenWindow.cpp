/*
 * A dialog for managing the children's profiles kept in a RecordStore: listing, adding, renaming,
 * changing the picture, deleting, exporting and importing. Names and pictures are asked for in
 * rows that open under the list rather than in separate dialogs, and at most one of those rows is
 * shown at a time. Each change goes to the store first, and then refresh() rebuilds the list from
 * store.profiles() and selects the child concerned. The buttons in m_needSelection are enabled
 * only while a row is current. Choosing a child emits childChosen and accepts; deleting one emits
 * childDeleted.
 */
#include "record/ui/ChildrenWindow.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "record/RecordStore.h"
#include "record/ui/ProfilePictures.h"
#include "record/ui/RecordDialogLook.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Used as the window title and as the caption of this window's message boxes.
const QString kCaption = u"谁在学习"_s;
const QString kRecordFilter = u"晨读乐园学习记录|*.chendu-record|所有文件|*"_s;
// Appended to an export file name that has no suffix of its own.
const QString kRecordSuffix = u".chendu-record"_s;

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// A child's picture large beside the name.
constexpr int kPictureSize = 52;

// A picture is a text glyph from ProfilePicture, drawn centred in a transparent 52-pixel square
// with a font sized 52 * 4 / 5 = 41.
QIcon pictureIcon(int picture)
{
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(ProfilePictureFont(kPictureSize * 4 / 5));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, ProfilePicture(picture));
    return QIcon(pixmap);
}

} // namespace

// `current` is the profile in use when the dialog opens; refresh() selects it and marks it in the
// list.
ChildrenWindow::ChildrenWindow(RecordStore &store, Dialogs &dialogs, qint64 current, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_dialogs(dialogs)
    , m_current(current)
{
    setObjectName(u"ChildrenWindow"_s);
    setWindowTitle(kCaption);
    resize(900, 600);
    SetRecordDialogLook(this);
    createLayers();
    refresh(current);
}

void ChildrenWindow::createLayers()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    auto *title = Look::label(this, Look::pixelFont(u"楷体"_s, 32, true), QColor(0xD8, 0x43, 0x15), u"谁在学习？"_s);
    title->setObjectName(u"lbl_title"_s);
    layout->addWidget(title);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(16);
    m_list = new QListWidget(this);
    m_list->setObjectName(u"lst_children"_s);
    m_list->setFont(Look::pixelFont(u"楷体"_s, 30));
    m_list->setIconSize(QSize(kPictureSize, kPictureSize));
    m_list->setSpacing(3);
    m_list->setStyleSheet(u"QListWidget { background: white; border: 2px solid #E6BE8A; border-radius: 10px;"
                          u" color: #3E2723; padding: 4px; outline: 0; }"
                          u"QListWidget::item { padding: 6px; border-radius: 8px; }"
                          u"QListWidget::item:selected { background: #FFE0B2; color: #3E2723; }"_s);
    // A new current row closes the rows opened for the previous child; a double-click chooses the
    // child as the choose button does.
    connect(m_list, &QListWidget::currentRowChanged, this, &ChildrenWindow::selectionChanged);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &ChildrenWindow::chooseChild);
    middle->addWidget(m_list, 1);
    createButtons(middle);
    layout->addLayout(middle, 1);
    createNameRow(layout);
    createPictureRow(layout);
    createChoiceBar(layout);
}

void ChildrenWindow::createButtons(QHBoxLayout *middle)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    // Buttons with needsSelection are gathered in m_needSelection, so updateButtons can enable
    // them only while a child is selected.
    const auto add = [&](const QString &name, const QString &caption, void (ChildrenWindow::*handler)(),
                         bool needsSelection) {
        QPushButton *button = RecordButton(this, name, caption);
        connect(button, &QPushButton::clicked, this, handler);
        column->addWidget(button);
        if (needsSelection)
            m_needSelection.append(button);
    };
    add(u"btn_add"_s, u"添加孩子"_s, &ChildrenWindow::addChild, false);
    add(u"btn_rename"_s, u"改名字"_s, &ChildrenWindow::renameChild, true);
    add(u"btn_picture"_s, u"换图片"_s, &ChildrenWindow::changePicture, true);
    add(u"btn_delete"_s, u"删除"_s, &ChildrenWindow::deleteChild, true);
    column->addSpacing(12);
    add(u"btn_export"_s, u"导出…"_s, &ChildrenWindow::exportChild, true);
    add(u"btn_import"_s, u"导入…"_s, &ChildrenWindow::importChild, false);
    column->addStretch(1);
    middle->addLayout(column);
}

void ChildrenWindow::createChoiceBar(QVBoxLayout *layout)
{
    auto *bar = new QHBoxLayout;
    bar->addStretch(1);
    QPushButton *choose = RecordButton(this, u"btn_choose"_s, u"就是他/她学习"_s);
    choose->setStyleSheet(u"QPushButton { background: #FF8F00; border-color: #FF8F00; color: white; }"
                          u"QPushButton:disabled { background: #FFE0B2; border-color: #FFE0B2; }"_s);
    connect(choose, &QPushButton::clicked, this, &ChildrenWindow::chooseChild);
    // The choose button also needs a selection; without one, chooseChild would do nothing.
    m_needSelection.append(choose);
    QPushButton *close = RecordButton(this, u"btn_close"_s, u"关闭"_s);
    // Closing rejects the dialog, so no child is chosen.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bar->addWidget(choose);
    bar->addWidget(close);
    layout->addLayout(bar);
}

void ChildrenWindow::createNameRow(QVBoxLayout *layout)
{
    m_nameRow = new QWidget(this);
    m_nameRow->setObjectName(u"pnl_name"_s);
    auto *row = new QHBoxLayout(m_nameRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_nameLabel = new QLabel(m_nameRow);
    m_nameLabel->setObjectName(u"lbl_name"_s);
    m_nameEdit = new QLineEdit(m_nameRow);
    m_nameEdit->setObjectName(u"edt_name"_s);
    m_nameEdit->setFont(Look::pixelFont(u"楷体"_s, 24));
    // Limits the name to 12 characters before it is trimmed.
    m_nameEdit->setMaxLength(12);
    connect(m_nameEdit, &QLineEdit::returnPressed, this, &ChildrenWindow::nameEntered);
    QPushButton *ok = RecordButton(m_nameRow, u"btn_name_ok"_s, u"确定"_s);
    connect(ok, &QPushButton::clicked, this, &ChildrenWindow::nameEntered);
    QPushButton *cancel = RecordButton(m_nameRow, u"btn_name_cancel"_s, u"取消"_s);
    // Cancel only hides the row; m_nameFor keeps its value until the next add or rename sets it
    // again.
    connect(cancel, &QPushButton::clicked, m_nameRow, &QWidget::hide);
    row->addWidget(m_nameLabel);
    row->addWidget(m_nameEdit, 1);
    row->addWidget(ok);
    row->addWidget(cancel);
    m_nameRow->hide();
    layout->addWidget(m_nameRow);
}

void ChildrenWindow::createPictureRow(QVBoxLayout *layout)
{
    m_pictureRow = new QWidget(this);
    m_pictureRow->setObjectName(u"pnl_picture"_s);
    auto *row = new QHBoxLayout(m_pictureRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_pictureLabel = new QLabel(m_pictureRow);
    m_pictureLabel->setObjectName(u"lbl_picture"_s);
    row->addWidget(m_pictureLabel);
    const QStringList pictures = ProfilePictures();
    for (int i = 0; i < pictures.size(); ++i) {
        QPushButton *button = RecordButton(m_pictureRow, u"btn_picture_%1"_s.arg(i), pictures.at(i));
        button->setFont(ProfilePictureFont(34));
        button->setStyleSheet(u"QPushButton { padding: 2px 4px; min-width: 50px; min-height: 50px; }"_s);
        button->setCheckable(true);
        // Each button carries its own index; the buttons are checkable so that changePicture can
        // show the child's current picture as checked.
        connect(button, &QPushButton::clicked, this, [this, i] { pictureChosen(i); });
        m_pictureButtons.append(button);
        row->addWidget(button);
    }
    QPushButton *cancel = RecordButton(m_pictureRow, u"btn_picture_cancel"_s, u"取消"_s);
    connect(cancel, &QPushButton::clicked, m_pictureRow, &QWidget::hide);
    row->addStretch(1);
    row->addWidget(cancel);
    m_pictureRow->hide();
    layout->addWidget(m_pictureRow);
}

void ChildrenWindow::refresh(qint64 select)
{
    // With no child given, the selection is kept. It is read here because clear() below leaves no
    // row current.
    if (select == 0)
        select = selectedProfile();
    m_profiles = m_store.profiles();
    m_list->clear();
    for (const RecordProfile &profile : std::as_const(m_profiles)) {
        QString text = profile.name;
        auto *item = new QListWidgetItem(m_list);
        item->setIcon(pictureIcon(profile.picture));
        item->setData(PictureRole, profile.picture);
        // The profile in use gets a bold font and a suffix after its name.
        if (profile.id == m_current) {
            text += u"　（正在学习）"_s;
            QFont font = m_list->font();
            font.setBold(true);
            item->setFont(font);
        }
        item->setText(text);
        // The profile id goes in Qt::UserRole; selectedProfile and selectProfile read it back.
        item->setData(Qt::UserRole, profile.id);
    }
    selectProfile(select);
    // When the wanted child is no longer listed (a deleted one), the first row is chosen so that
    // there is still a selection.
    if (m_list->currentRow() < 0 && m_list->count() > 0)
        m_list->setCurrentRow(0);
    // Called after the rebuild, because an empty list leaves no row to enable the buttons for.
    updateButtons();
}

void ChildrenWindow::selectionChanged()
{
    // What was asked for one child is not for another.
    if (m_nameFor == NameFor::Renaming)
        m_nameRow->hide();
    // The adding row stays open because a new name does not depend on which child is selected; the
    // picture row always concerns the selected child.
    m_pictureRow->hide();
    updateButtons();
}

void ChildrenWindow::updateButtons()
{
    const bool any = m_list->currentRow() >= 0;
    for (QPushButton *button : std::as_const(m_needSelection))
        button->setEnabled(any);
}

qint64 ChildrenWindow::selectedProfile() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // 0 stands for no child throughout this window.
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void ChildrenWindow::selectProfile(qint64 profile)
{
    // An id not in the list leaves the current row as it was.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toLongLong() == profile)
            m_list->setCurrentRow(row);
    }
}

RecordProfile ChildrenWindow::selected() const
{
    const qint64 id = selectedProfile();
    const auto found = std::find_if(m_profiles.cbegin(), m_profiles.cend(),
                                    [id](const RecordProfile &profile) { return profile.id == id; });
    // Looks the id up in the m_profiles snapshot from the last refresh; a default profile, whose
    // id is 0, when it is missing.
    return found == m_profiles.cend() ? RecordProfile{} : *found;
}

QString ChildrenWindow::nameRefusal(const QString &name, qint64 profile) const
{
    // The caller has trimmed the name, so a name of spaces only is refused here as empty.
    if (name.isEmpty())
        return u"请先写上孩子的名字。"_s;
    for (const RecordProfile &other : m_profiles) {
        // The exact same name under another id is refused; the child's own id is skipped, so
        // renaming it to its own name is not a clash.
        if (other.name == name && other.id != profile)
            return u"已经有一个孩子叫“%1”了，请换一个名字。"_s.arg(name);
    }
    return {};
}

void ChildrenWindow::addChild()
{
    m_pictureRow->hide();
    m_nameFor = NameFor::Adding;
    m_nameLabel->setText(u"新孩子的名字："_s);
    m_nameEdit->clear();
    m_nameRow->show();
    m_nameEdit->setFocus();
}

void ChildrenWindow::renameChild()
{
    const RecordProfile child = selected();
    if (child.id == 0)
        return;
    m_pictureRow->hide();
    m_nameFor = NameFor::Renaming;
    m_nameLabel->setText(u"“%1”的新名字："_s.arg(child.name));
    m_nameEdit->setText(child.name);
    m_nameEdit->selectAll();
    m_nameRow->show();
    m_nameEdit->setFocus();
}

void ChildrenWindow::nameEntered()
{
    const QString name = m_nameEdit->text().trimmed();
    const RecordProfile child = m_nameFor == NameFor::Renaming ? selected() : RecordProfile{};
    // Renaming to the same name, or with the child gone from the snapshot, just closes the row.
    if (m_nameFor == NameFor::Renaming && (child.id == 0 || name == child.name)) {
        m_nameRow->hide();
        return;
    }
    // A refused name keeps the row open and puts the focus back for another try.
    if (const QString refusal = nameRefusal(name, child.id); !refusal.isEmpty()) {
        m_dialogs.warning(this, kCaption, refusal);
        m_nameEdit->setFocus();
        return;
    }
    qint64 select = child.id;
    if (m_nameFor == NameFor::Adding) {
        // A picture no other child has, while there is one.
        QList<int> taken;
        // Takes the lowest picture no other child uses. With pictures 0, 1 and 3 taken it picks 2,
        // and with every picture taken it falls back to 0.
        for (const RecordProfile &profile : std::as_const(m_profiles))
            taken.append(profile.picture);
        int picture = 0;
        while (picture < ProfilePictures().size() && taken.contains(picture))
            ++picture;
        select = m_store.addProfile(name, picture < ProfilePictures().size() ? picture : 0);
    } else if (!m_store.renameProfile(child.id, name)) {
        // A failed rename is turned into 0, so it joins a failed add (addProfile returning 0) in
        // the error branch.
        select = 0;
    }
    if (select == 0) {
        m_dialogs.error(this, kCaption, u"无法保存“%1”这个名字，请稍后再试。"_s.arg(name));
        // After the error the row stays open with the typed name.
        return;
    }
    m_nameRow->hide();
    refresh(select);
}

void ChildrenWindow::changePicture()
{
    const RecordProfile child = selected();
    if (child.id == 0)
        return;
    m_nameRow->hide();
    m_pictureLabel->setText(u"给“%1”选一张图片："_s.arg(child.name));
    for (int i = 0; i < m_pictureButtons.size(); ++i)
        m_pictureButtons.at(i)->setChecked(i == child.picture);
    m_pictureRow->show();
}

void ChildrenWindow::pictureChosen(int picture)
{
    const RecordProfile child = selected();
    // The row closes whether or not the change works. The refresh runs even after a failure, so
    // the list shows what the store holds.
    m_pictureRow->hide();
    if (child.id == 0)
        return;
    if (!m_store.setProfilePicture(child.id, picture))
        m_dialogs.error(this, kCaption, u"无法给“%1”换图片，请稍后再试。"_s.arg(child.name));
    refresh(child.id);
}

void ChildrenWindow::deleteChild()
{
    const RecordProfile child = selected();
    if (child.id == 0)
        return;
    // The child in use can be deleted only while another child exists to switch to.
    if (child.id == m_current && m_profiles.size() == 1) {
        m_dialogs.information(this, kCaption,
                              u"“%1”正在学习，也是唯一的孩子，不能删除。\r\r要删除，请先添加一个孩子。"_s.arg(child.name));
        return;
    }
    // The confirmation shows how many events and items the deletion removes.
    const ProfileContents contents = m_store.profileContents(child.id);
    const QString question = u"删除“%1”的学习记录？\r\r将删除 %2 次答题记录和 %3 个字词的复习安排，不能恢复。"_s
                                 .arg(child.name)
                                 .arg(contents.events)
                                 .arg(contents.items);
    if (m_dialogs.question(this, kCaption, question, Dialogs::Icon::Warning, Dialogs::Buttons::YesNo)
        != Dialogs::Answer::Yes)
        return;
    m_store.deleteProfile(child.id);
    if (child.id == m_current)
        m_current = 0;
    // After deleting the child in use, m_current is 0, so refresh keeps the selection on the
    // deleted id, does not find it, and selects the first row. After deleting another child, the
    // child in use is selected again.
    refresh(m_current);
    // Emitted after the list is rebuilt, with the deleted id, so a listener can react if that
    // child was the one in use.
    Q_EMIT childDeleted(child.id);
}

void ChildrenWindow::exportChild()
{
    const RecordProfile child = selected();
    if (child.id == 0)
        return;
    // The suggested file goes in the documents folder, named after the child.
    QString file = m_dialogs.saveFileName(this, u"导出学习记录"_s,
                                          QDir(documentsFolder()).filePath(child.name + u"-学习记录"_s + kRecordSuffix),
                                          kRecordFilter);
    if (file.isEmpty())
        return;
    // The suffix is added only when there is none: "小明-学习记录" gets .chendu-record, and a name such
    // as "x.txt" keeps its own.
    if (QFileInfo(file).suffix().isEmpty())
        file += kRecordSuffix;
    // An existing file is replaced only after a yes; any other answer cancels the export.
    if (QFileInfo::exists(file)
        && m_dialogs.question(this, u"导出学习记录"_s,
                              u"“%1”已经有了，要换成现在的学习记录吗？"_s.arg(QFileInfo(file).fileName()),
                              Dialogs::Icon::Question, Dialogs::Buttons::YesNo)
               != Dialogs::Answer::Yes)
        return;
    QString message;
    // On failure the store fills `message`, and that text is shown as it is.
    if (m_store.exportProfile(child.id, file, &message)) {
        m_dialogs.information(this, u"导出学习记录"_s,
                              u"“%1”的学习记录已经导出到：\r%2\r\r在另一台电脑上用“导入…”就能接着学。"_s.arg(
                                  child.name, QDir::toNativeSeparators(file)));
    } else {
        m_dialogs.error(this, u"导出学习记录"_s, message);
    }
}

void ChildrenWindow::importChild()
{
    const QString file = m_dialogs.openFileName(this, u"导入学习记录"_s, documentsFolder(), kRecordFilter);
    if (file.isEmpty())
        return;
    const RecordStore::ImportResult result = m_store.importProfile(file);
    // A profile of 0 means the import did not happen, and result.message says why.
    if (result.profile == 0) {
        m_dialogs.warning(this, u"导入学习记录"_s, result.message);
        return;
    }
    refresh(result.profile);
    m_dialogs.information(this, u"导入学习记录"_s, u"已经导入“%1”的学习记录。"_s.arg(result.name));
}

void ChildrenWindow::chooseChild()
{
    const qint64 profile = selectedProfile();
    if (profile == 0)
        return;
    // The chosen profile is emitted before accept() closes the dialog with the Accepted result.
    Q_EMIT childChosen(profile);
    accept();
}
