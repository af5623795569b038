#include "RewardPictures.h"

#include <QImage>
#include <QSet>
#include <QTest>

// The match game's twenty reward pictures: each a picture of its own that
// fills its frame with colour, none for numbers outside 1 to 20.
class TestRewardPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twentyDifferentPictures()
    {
        QSet<QByteArray> seen;
        for (int n = 1; n <= kRewardPictureCount; ++n) {
            const QByteArray png = DrawRewardPicture(n);
            const QImage image = QImage::fromData(png, "PNG");
            QVERIFY2(!image.isNull(), qPrintable(QString::number(n)));
            QCOMPARE(image.size(), QSize(800, 600));
            // Something is drawn: the corners and the middle differ.
            QVERIFY(image.pixel(5, 5) != image.pixel(400, 330) || image.pixel(5, 595) != image.pixel(400, 330));
            seen.insert(png);
        }
        QCOMPARE(seen.size(), kRewardPictureCount);
        QVERIFY(DrawRewardPicture(0).isEmpty());
        QVERIFY(DrawRewardPicture(21).isEmpty());
    }
};

QTEST_MAIN(TestRewardPictures)
#include "test_rewardpictures.moc"
