#pragma once
// The pictures of the topic chooser, drawn by the program: the six tiles, the
// hover highlight, the list's "返回" and print pictures.

#include <QPixmap>

enum class TopicTile { List, Training, Game };

// A tile of the antonym row (`antonyms`) or the synonym row.
QPixmap TopicTilePicture(TopicTile tile, bool antonyms, QSize size);
// The glowing frame shown over a tile under the mouse.
QPixmap TopicFocusPicture(QSize size);
// A round button picture with a caption: "返回" with its arrow, "打印" with a printer.
QPixmap TopicReturnPicture();
QPixmap TopicPrintPicture();
