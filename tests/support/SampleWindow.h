#pragma once
// The main window on the built sample content, at 一年级上册 → 识字(一) → 天地人,
// for the tests that draw what a child sees into <build>/screenshots/.

#include "MainWindowProbe.h"
#include "app/Fonts.h"
#include "app/MovieScenes.h"
#include "app/Tfrm_Main.h"
#include "content/DataPaths.h"

#include "ScriptedDialogs.h"
#include "TestHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

// How many pixels of an image are close to a colour.
inline int pixelsNear(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                && qAbs(pixel.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

inline QString screenshotFolder()
{
    const QString folder = QStringLiteral(CHENDU_BINARY_DIR) + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return folder;
}

struct SampleWindow
{
    QTemporaryDir overlay;
    std::unique_ptr<DataPaths> paths;
    ScriptedDialogs dialogs;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<Tfrm_Main> window;

    static bool available()
    {
        return QFileInfo::exists(sampleDataRoot() + QStringLiteral("/Data/systxt/Set.ini"));
    }

    // Opens the window on a book and selects its first lesson (book 1: 天地人);
    // false when that failed.
    bool open(int bookNumber = 1)
    {
        installFontSubstitutions();
        registerMovieScenes();
        paths = std::make_unique<DataPaths>(sampleDataRoot());
        store = std::make_unique<SettingsStore>(*paths, overlay.path());
        window = std::make_unique<Tfrm_Main>(*paths, dialogs, *store);
        window->resize(1280, 760);
        // The grade chooser and the pad question are not asked: stopped before
        // the window shows, so a slow start cannot let them fire while it waits.
        startSequence(*window).Timer3.stop();
        startSequence(*window).tim_hand.stop();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        window->gradeChosen(bookNumber);
        const QModelIndex book = window->catalogue().index(0, 0);
        ui(*window).tv_mulu->setCurrentIndex(window->catalogue().index(0, 0, window->catalogue().index(0, 0, book)));
        return window->state().lessonChars.size() >= 4;
    }
};
