#pragma once
// "谁在学习": the children who learn on this computer, each with a picture and
// a name, the one learning now marked. A parent adds a child, renames one,
// gives one another picture, deletes one (after a question naming what goes),
// exports one's record to a file and imports one from a file; "就是他/她学习"
// chooses the child who learns now. The window never writes the choice
// itself: it says so with childChosen().

#include "record/RecordTypes.h"

#include <QDialog>
#include <QList>

class Dialogs;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class RecordStore;

class ChildrenWindow final : public QDialog
{
    Q_OBJECT

public:
    // The index of the picture of a child's row in the list.
    static constexpr int PictureRole = Qt::UserRole + 1;

    ChildrenWindow(RecordStore &store, Dialogs &dialogs, qint64 current, QWidget *parent);

    // The child learning now; 0 once that child has been deleted here.
    qint64 currentProfile() const { return m_current; }
    // The child chosen in the list, 0 when none.
    qint64 selectedProfile() const;
    void selectProfile(qint64 profile);
    QListWidget *childList() const { return m_list; }

Q_SIGNALS:
    void childChosen(qint64 profile);
    void childDeleted(qint64 profile);

private:
    enum class NameFor { Adding, Renaming };

    void createLayers();
    void createButtons(QHBoxLayout *middle);
    void createNameRow(QVBoxLayout *layout);
    void createPictureRow(QVBoxLayout *layout);
    void createChoiceBar(QVBoxLayout *layout);
    // Fills the list from the record, keeping the selection when it can.
    void refresh(qint64 select = 0);
    void selectionChanged();
    void updateButtons();
    RecordProfile selected() const;
    // The reason a name cannot be given to `profile`, empty when it can.
    QString nameRefusal(const QString &name, qint64 profile) const;

    void addChild();
    void renameChild();
    void changePicture();
    void deleteChild();
    void exportChild();
    void importChild();
    void chooseChild();
    void nameEntered();
    void pictureChosen(int picture);

    RecordStore &m_store;
    Dialogs &m_dialogs;
    qint64 m_current;
    QList<RecordProfile> m_profiles;
    NameFor m_nameFor = NameFor::Adding;

    QListWidget *m_list = nullptr;
    QList<QPushButton *> m_needSelection;
    QWidget *m_nameRow = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QWidget *m_pictureRow = nullptr;
    QLabel *m_pictureLabel = nullptr;
    QList<QPushButton *> m_pictureButtons;
};
