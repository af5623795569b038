#include "app/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <QThread>

void installFontSubstitutions()
{
    // The GB fonts come first: they draw the simplified forms a child learns
    // (UKai draws 真 in its older form 眞).
    const QStringList serif{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL SungtiL GB"),
                            QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC")};
    const QStringList kai{QStringLiteral("AR PL KaitiM GB"), QStringLiteral("AR PL UKai CN"),
                          QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
    const QStringList sans{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN")};
    for (const char16_t *family : {u"宋体", u"SimSun", u"新宋体"})
        QFont::insertSubstitutions(QString::fromUtf16(family), serif);
    for (const char16_t *family : {u"楷体_GB2312", u"楷体", u"KaiTi", u"KaiTi_GB2312", u"仿宋_GB2312", u"仿宋",
                                   u"FangSong"})
        QFont::insertSubstitutions(QString::fromUtf16(family), kai);
    for (const char16_t *family : {u"黑体", u"SimHei", u"微软雅黑", u"Microsoft YaHei"})
        QFont::insertSubstitutions(QString::fromUtf16(family), sans);
}

FontPreparation::FontPreparation()
    : m_thread(QThread::create([] {
        // The shell's families: the window's, and the one of the toolbar,
        // tree and status bar. The database chooses a family's fallbacks for
        // each kind of text: asking the height (any text) and measuring a
        // Chinese text makes it choose both.
        const QString sample = QStringLiteral("晨读");
        for (const char16_t *family : {u"楷体_GB2312", u"楷体"}) {
            QFont font(QString::fromUtf16(family));
            font.setPixelSize(16);
            const QFontMetrics metrics(font);
            metrics.height();
            metrics.horizontalAdvance(sample);
        }
    }))
{
    m_thread->setObjectName(QStringLiteral("font preparation"));
    m_thread->start();
}

FontPreparation::~FontPreparation()
{
    m_thread->wait();
}
