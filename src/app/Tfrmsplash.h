#pragma once
// The splash window shown while the program's windows are created: the
// splash movie and a progress bar along the bottom.

#include <QWidget>

class DataPaths;
class MovieHost;
class QProgressBar;

class Tfrmsplash final : public QWidget
{
    Q_OBJECT

public:
    explicit Tfrmsplash(const DataPaths &paths, QWidget *parent = nullptr);

    void setProgress(int value);
    int progress() const;

    MovieHost *flashbg = nullptr; // the title movie, ST.txt
    QProgressBar *progressBar = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
