#pragma once
// "谁在学习？": asked before the grade chooser when more than one child
// learns on this computer. One big button a child, its picture above its
// name; a click chooses and closes. Closing without a choice keeps the child
// who learnt last.

#include "record/RecordTypes.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QToolButton;
struct ShellServices;

class ProfileChooser final : public QDialog
{
    Q_OBJECT

public:
    ProfileChooser(ShellServices &services, const QList<RecordProfile> &profiles, qint64 preselected);

    qint64 chosenProfile() const { return m_chosen; }
    // The children's buttons, in the order of the profiles.
    const QList<QToolButton *> &profileButtons() const { return m_buttons; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QToolButton *> m_buttons;
    qint64 m_chosen = 0;
};
