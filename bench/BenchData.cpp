#include "BenchData.h"

#include "content/EncodedField.h"

#include <QDir>
#include <QFile>

QString writeGeneratedBook(const QString &root, int book, int characters)
{
    const QString dir = root + u"/Data/rj/xml";
    QDir().mkpath(dir);
    QByteArray hanzi = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hanzi>\n";
    QByteArray ciyu = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ciyu>\n";
    for (int i = 0; i < characters; ++i) {
        const int lesson = i / 10;
        const QByteArray key = "lesson" + QByteArray::number(lesson / 4 + 1)
                               + QByteArray::number(lesson % 4 + 1).rightJustified(2, '0');
        const QString ch(QChar(0x4E00 + i));
        auto field = [](const QString &text) { return EncodeField(text).toLatin1(); };
        hanzi += "  <" + key + " Chinese=\"" + field(ch) + "\" PinYin1=\"" + field(u"pīn" + QString::number(i))
                 + "\" ZuCi1=\"" + field(ch + ch) + "\" ZaoJu=\"" + field(u"这是第" + QString::number(i) + u"个字。")
                 + "\" bx_shengzi=\"" + field(i % 2 ? QStringLiteral("1") : QStringLiteral("0")) + "\"/>\n";
        ciyu += "  <" + key + " Chinese=\"" + field(ch + QChar(0x4E00 + (i + 7) % characters)) + "\"/>\n";
    }
    hanzi += "</hanzi>\n";
    ciyu += "</ciyu>\n";
    const QString hanziPath = dir + u"/hanzi" + QString::number(book) + u".xml";
    QFile h(hanziPath);
    h.open(QIODevice::WriteOnly);
    h.write(hanzi);
    QFile c(dir + u"/ciyu" + QString::number(book) + u".xml");
    c.open(QIODevice::WriteOnly);
    c.write(ciyu);
    return hanziPath;
}
