#pragma once
// What "关于晨读乐园" says: the version, that the program is free software
// and under which licence, and the licences of the data it ships.

#include <QString>

QString AboutText(const QString &version);
