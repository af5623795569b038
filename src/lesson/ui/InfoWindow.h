#pragma once
// The two read-only note windows: lesson key points (Tfrm_LessonInfo, "本课要点")
// and unit summaries (Tfrm_UnitInfo, "单元基础知识点归纳"). Each shows one encoded
// text of a content file under a coloured heading bar, modally.

#include "content/XmlDocuments.h"

#include <QDialog>

class DataPaths;
class Dialogs;
struct ShellServices;
class QLabel;
class QPlainTextEdit;
struct ProgramState;

class InfoWindow : public QDialog
{
    Q_OBJECT

public:
    QLabel *lbltitle = nullptr;               // the heading bar
    QPlainTextEdit *txt_LessonInfo = nullptr; // the note text

    // Reloads the file and fills the text (FormShow), without showing.
    void loadText();

protected:
    InfoWindow(const DataPaths &paths, Dialogs &dialogs, int textPixelSize, int screenShare, QWidget *parent);

    virtual QString filePath() const = 0;
    virtual QString elementName() const = 0;
    virtual void beforeLoad() {}

    void showEvent(QShowEvent *event) override;

    const DataPaths &m_paths;
    Dialogs &m_dialogs;
    DocumentCache m_cache;
};

class Tfrm_LessonInfo final : public InfoWindow
{
    Q_OBJECT

public:
    explicit Tfrm_LessonInfo(ShellServices &services);

protected:
    QString filePath() const override;
    QString elementName() const override;
    void beforeLoad() override;

private:
    const ProgramState &m_state;
};

class Tfrm_UnitInfo final : public InfoWindow
{
    Q_OBJECT

public:
    explicit Tfrm_UnitInfo(ShellServices &services);

    // Set by the opener before the window is shown.
    QString SummaryBook; // book number
    QString SummaryUnit; // unit number

protected:
    QString filePath() const override;
    QString elementName() const override;

private:
    const ProgramState &m_state;
};
