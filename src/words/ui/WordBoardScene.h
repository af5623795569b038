#pragma once
// Stands in for "zcxx.dat", the word-learning board on its 576 × 304 stage.
// It shows what the board hands it: the character "txt_zi" large in a 田字格,
// its reading "txt_pinyin" (or all readings "txt_pinyinall"), the first
// "str_ziimg" example words "txt_zuci1".."txt_zuci3" and the example sentence
// "txt_juzi". The speaker button sends "btnhanzi". An example word (or the
// sentence) clicked in books 1 to 6 ("txt_book" "1") plays its own sound from
// the folder in "str_path" ("file:///" + program folder + "Data/rj/", sounds
// in its "sound" folder, named by the word); in later books it sends
// "btnnospeak". The stroke box (29, 73, 200 × 199) is left for the stroke
// player that the main window lays over it. TCallFrame pops the new
// character in.

#include "media/ui/MovieHost.h"

#include "content/DataPaths.h"

#include <memory>

class WordBoardScene final : public MovieScene
{
public:
    static QRectF strokeBox() { return {29, 73, 200, 199}; }

    QSizeF stageSize() const override { return {576, 304}; }
    void paint(SceneCanvas &canvas, const SceneState &state) const override;
    QList<SceneButton> buttons(const SceneState &state) const override;
    bool animates(const SceneState &state) const override;
    void callFrame(const QString &target, int frame, qint64 nowMs) override;

private:
    struct Word
    {
        QString text;
        QRectF rect;
    };
    QList<Word> exampleWords(const SceneState &state) const;
    QRectF sentenceRect() const { return {258, 240, 300, 52}; }
    QString soundFor(const SceneState &state, const QString &name) const;

    qint64 m_popStart = 0;
    mutable std::unique_ptr<DataPaths> m_soundFolder;
    mutable QString m_soundFolderLocation;
    mutable QString m_soundSubfolder; // below m_soundFolder's root
};
