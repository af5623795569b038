/*
 * Holds a fixed table for teaching pinyin elements and derives names, kind captions and
 * tone-marked spellings from it. makeElements builds the table once, on the first call of
 * PinyinElements, and the other functions read that shared copy. Each entry has a name, a kind,
 * its own reading (given only for initials), an example syllable with its word, word reading and
 * picture, and the text to speak. Names write a and g as ɑ and ɡ, which WithToneMark turns into
 * plain letters before marking.
 */
#include "topics/PinyinElements.h"

using namespace Qt::StringLiterals;

namespace {

using K = PinyinElementKind;

PinyinElement element(const QString &name, K kind, const QString &reading, const QString &syllable,
                      const QString &word, const QString &wordReading, const QString &picture,
                      const QString &spoken)
{
    // Brace initialisation fills PinyinElement's members in declaration order, so swapping two
    // QString parameters here would swap fields without any compiler error.
    return {name, kind, reading, syllable, word, wordReading, picture, spoken};
}

// A final that is no syllable of its own is read as the syllable that
// writes it (i as yi, iu as you; ong, which never stands alone, as weng,
// its sound ㄨㄥ in the 汉语拼音方案); four tones, one after the other.
QString fourTones(const QString &base)
{
    // "a" gives "a1, a2, a3, a4".
    return base + u"1, "_s + base + u"2, "_s + base + u"3, "_s + base + u'4';
}

QList<PinyinElement> makeElements()
{
    // Entries are grouped by kind: single finals, initials, compound finals, er, front nasals,
    // back nasals, then whole syllables. Finals pass {} as their reading and speak the four tones
    // of their standalone spelling, so ui speaks wei and un speaks wen. Initials speak their
    // reading once in the first tone, except r, whose reading rì is spoken as ri4.
    return {
        element(u"ɑ"_s, K::SingleFinal, {}, u"ā"_s, u"阿姨"_s, u"ā yí"_s, u"👩"_s, fourTones(u"a"_s)),
        element(u"o"_s, K::SingleFinal, {}, u"wō"_s, u"蜗牛"_s, u"wō niú"_s, u"🐌"_s, fourTones(u"o"_s)),
        element(u"e"_s, K::SingleFinal, {}, u"é"_s, u"白鹅"_s, u"bái é"_s, u"🪿"_s, fourTones(u"e"_s)),
        element(u"i"_s, K::SingleFinal, {}, u"yī"_s, u"衣服"_s, u"yī fu"_s, u"👕"_s, fourTones(u"yi"_s)),
        element(u"u"_s, K::SingleFinal, {}, u"wū"_s, u"乌龟"_s, u"wū guī"_s, u"🐢"_s, fourTones(u"wu"_s)),
        element(u"ü"_s, K::SingleFinal, {}, u"yú"_s, u"小鱼"_s, u"xiǎo yú"_s, u"🐟"_s, fourTones(u"yu"_s)),
        element(u"y"_s, K::Initial, u"yī"_s, u"yā"_s, u"鸭子"_s, u"yā zi"_s, u"🦆"_s, u"yi1"_s),
        element(u"w"_s, K::Initial, u"wū"_s, u"wā"_s, u"青蛙"_s, u"qīng wā"_s, u"🐸"_s, u"wu1"_s),
        element(u"b"_s, K::Initial, u"bō"_s, u"bō"_s, u"菠萝"_s, u"bō luó"_s, u"🍍"_s, u"bo1"_s),
        element(u"p"_s, K::Initial, u"pō"_s, u"pó"_s, u"婆婆"_s, u"pó po"_s, u"👵"_s, u"po1"_s),
        element(u"m"_s, K::Initial, u"mō"_s, u"mǎ"_s, u"小马"_s, u"xiǎo mǎ"_s, u"🐎"_s, u"mo1"_s),
        element(u"f"_s, K::Initial, u"fō"_s, u"fēi"_s, u"飞机"_s, u"fēi jī"_s, u"✈️"_s, u"fo1"_s),
        element(u"d"_s, K::Initial, u"dē"_s, u"dà"_s, u"大象"_s, u"dà xiàng"_s, u"🐘"_s, u"de1"_s),
        element(u"t"_s, K::Initial, u"tē"_s, u"tù"_s, u"兔子"_s, u"tù zi"_s, u"🐰"_s, u"te1"_s),
        element(u"n"_s, K::Initial, u"nē"_s, u"niǎo"_s, u"小鸟"_s, u"xiǎo niǎo"_s, u"🐦"_s, u"ne1"_s),
        element(u"l"_s, K::Initial, u"lē"_s, u"lí"_s, u"梨子"_s, u"lí zi"_s, u"🍐"_s, u"le1"_s),
        element(u"ɡ"_s, K::Initial, u"ɡē"_s, u"ɡē"_s, u"鸽子"_s, u"gē zi"_s, u"🕊️"_s, u"ge1"_s),
        element(u"k"_s, K::Initial, u"kē"_s, u"kǎ"_s, u"卡车"_s, u"kǎ chē"_s, u"🚚"_s, u"ke1"_s),
        element(u"h"_s, K::Initial, u"hē"_s, u"hóu"_s, u"猴子"_s, u"hóu zi"_s, u"🐒"_s, u"he1"_s),
        element(u"j"_s, K::Initial, u"jī"_s, u"jī"_s, u"小鸡"_s, u"xiǎo jī"_s, u"🐤"_s, u"ji1"_s),
        element(u"q"_s, K::Initial, u"qī"_s, u"qì"_s, u"气球"_s, u"qì qiú"_s, u"🎈"_s, u"qi1"_s),
        element(u"x"_s, K::Initial, u"xī"_s, u"xī"_s, u"西瓜"_s, u"xī guā"_s, u"🍉"_s, u"xi1"_s),
        element(u"z"_s, K::Initial, u"zī"_s, u"zú"_s, u"足球"_s, u"zú qiú"_s, u"⚽"_s, u"zi1"_s),
        element(u"c"_s, K::Initial, u"cī"_s, u"cǎo"_s, u"草莓"_s, u"cǎo méi"_s, u"🍓"_s, u"ci1"_s),
        element(u"s"_s, K::Initial, u"sī"_s, u"sǎn"_s, u"雨伞"_s, u"yǔ sǎn"_s, u"☂️"_s, u"si1"_s),
        element(u"zh"_s, K::Initial, u"zhī"_s, u"zhū"_s, u"小猪"_s, u"xiǎo zhū"_s, u"🐷"_s, u"zhi1"_s),
        element(u"ch"_s, K::Initial, u"chī"_s, u"chē"_s, u"汽车"_s, u"qì chē"_s, u"🚗"_s, u"chi1"_s),
        element(u"sh"_s, K::Initial, u"shī"_s, u"shù"_s, u"大树"_s, u"dà shù"_s, u"🌳"_s, u"shi1"_s),
        element(u"r"_s, K::Initial, u"rì"_s, u"rén"_s, u"工人"_s, u"gōng rén"_s, u"👷"_s, u"ri4"_s),
        element(u"ɑi"_s, K::CompoundFinal, {}, u"hǎi"_s, u"大海"_s, u"dà hǎi"_s, u"🌊"_s, fourTones(u"ai"_s)),
        element(u"ei"_s, K::CompoundFinal, {}, u"bēi"_s, u"杯子"_s, u"bēi zi"_s, u"🥛"_s, fourTones(u"ei"_s)),
        element(u"ui"_s, K::CompoundFinal, {}, u"shuǐ"_s, u"水滴"_s, u"shuǐ dī"_s, u"💧"_s, fourTones(u"wei"_s)),
        element(u"ɑo"_s, K::CompoundFinal, {}, u"māo"_s, u"小猫"_s, u"xiǎo māo"_s, u"🐱"_s, fourTones(u"ao"_s)),
        element(u"ou"_s, K::CompoundFinal, {}, u"gǒu"_s, u"小狗"_s, u"xiǎo gǒu"_s, u"🐶"_s, fourTones(u"ou"_s)),
        element(u"iu"_s, K::CompoundFinal, {}, u"niú"_s, u"奶牛"_s, u"nǎi niú"_s, u"🐮"_s, fourTones(u"you"_s)),
        element(u"ie"_s, K::CompoundFinal, {}, u"xié"_s, u"鞋子"_s, u"xié zi"_s, u"👟"_s, fourTones(u"ye"_s)),
        element(u"üe"_s, K::CompoundFinal, {}, u"xuě"_s, u"雪花"_s, u"xuě huā"_s, u"❄️"_s, fourTones(u"yue"_s)),
        element(u"er"_s, K::SpecialFinal, {}, u"ěr"_s, u"耳朵"_s, u"ěr duo"_s, u"👂"_s, fourTones(u"er"_s)),
        element(u"ɑn"_s, K::FrontNasal, {}, u"shān"_s, u"大山"_s, u"dà shān"_s, u"⛰️"_s, fourTones(u"an"_s)),
        element(u"en"_s, K::FrontNasal, {}, u"mén"_s, u"大门"_s, u"dà mén"_s, u"🚪"_s, fourTones(u"en"_s)),
        element(u"in"_s, K::FrontNasal, {}, u"xìn"_s, u"写信"_s, u"xiě xìn"_s, u"✉️"_s, fourTones(u"yin"_s)),
        element(u"un"_s, K::FrontNasal, {}, u"lún"_s, u"轮船"_s, u"lún chuán"_s, u"🚢"_s, fourTones(u"wen"_s)),
        element(u"ün"_s, K::FrontNasal, {}, u"qún"_s, u"裙子"_s, u"qún zi"_s, u"👗"_s, fourTones(u"yun"_s)),
        element(u"ɑnɡ"_s, K::BackNasal, {}, u"yáng"_s, u"小羊"_s, u"xiǎo yáng"_s, u"🐑"_s, fourTones(u"ang"_s)),
        element(u"enɡ"_s, K::BackNasal, {}, u"dēng"_s, u"电灯"_s, u"diàn dēng"_s, u"💡"_s, fourTones(u"eng"_s)),
        element(u"inɡ"_s, K::BackNasal, {}, u"xīng"_s, u"星星"_s, u"xīng xing"_s, u"⭐"_s, fourTones(u"ying"_s)),
        element(u"onɡ"_s, K::BackNasal, {}, u"zhōng"_s, u"闹钟"_s, u"nào zhōng"_s, u"⏰"_s, fourTones(u"weng"_s)),
        element(u"zhi"_s, K::WholeSyllable, {}, u"zhī"_s, u"蜘蛛"_s, u"zhī zhū"_s, u"🕷️"_s, fourTones(u"zhi"_s)),
        element(u"chi"_s, K::WholeSyllable, {}, u"chǐ"_s, u"尺子"_s, u"chǐ zi"_s, u"📏"_s, fourTones(u"chi"_s)),
        element(u"shi"_s, K::WholeSyllable, {}, u"shī"_s, u"狮子"_s, u"shī zi"_s, u"🦁"_s, fourTones(u"shi"_s)),
        element(u"ri"_s, K::WholeSyllable, {}, u"rì"_s, u"日出"_s, u"rì chū"_s, u"🌅"_s, fourTones(u"ri"_s)),
        element(u"zi"_s, K::WholeSyllable, {}, u"zì"_s, u"写字"_s, u"xiě zì"_s, u"📝"_s, fourTones(u"zi"_s)),
        element(u"ci"_s, K::WholeSyllable, {}, u"cì"_s, u"刺猬"_s, u"cì wei"_s, u"🦔"_s, fourTones(u"ci"_s)),
        element(u"si"_s, K::WholeSyllable, {}, u"sì"_s, u"四叶草"_s, u"sì yè cǎo"_s, u"🍀"_s, fourTones(u"si"_s)),
        element(u"yi"_s, K::WholeSyllable, {}, u"yǐ"_s, u"椅子"_s, u"yǐ zi"_s, u"🪑"_s, fourTones(u"yi"_s)),
        element(u"wu"_s, K::WholeSyllable, {}, u"wǔ"_s, u"跳舞"_s, u"tiào wǔ"_s, u"💃"_s, fourTones(u"wu"_s)),
        element(u"yu"_s, K::WholeSyllable, {}, u"yǔ"_s, u"下雨"_s, u"xià yǔ"_s, u"🌧️"_s, fourTones(u"yu"_s)),
        element(u"ye"_s, K::WholeSyllable, {}, u"yè"_s, u"树叶"_s, u"shù yè"_s, u"🍃"_s, fourTones(u"ye"_s)),
        element(u"yue"_s, K::WholeSyllable, {}, u"yuè"_s, u"月亮"_s, u"yuè liang"_s, u"🌙"_s, fourTones(u"yue"_s)),
        element(u"yuɑn"_s, K::WholeSyllable, {}, u"yuán"_s, u"圆圈"_s, u"yuán quān"_s, u"⭕"_s, fourTones(u"yuan"_s)),
        element(u"yin"_s, K::WholeSyllable, {}, u"yīn"_s, u"音乐"_s, u"yīn yuè"_s, u"🎵"_s, fourTones(u"yin"_s)),
        element(u"yun"_s, K::WholeSyllable, {}, u"yún"_s, u"白云"_s, u"bái yún"_s, u"☁️"_s, fourTones(u"yun"_s)),
        element(u"yinɡ"_s, K::WholeSyllable, {}, u"yīng"_s, u"樱桃"_s, u"yīng táo"_s, u"🍒"_s, fourTones(u"ying"_s)),
    };
}

} // namespace

const QList<PinyinElement> &PinyinElements()
{
    // A function-local static is built once on first use, even with concurrent callers, and lives
    // until the program ends, so the returned reference stays valid.
    static const QList<PinyinElement> elements = makeElements();
    return elements;
}

QStringList PinyinElementNames()
{
    // Names come out in table order and keep ɑ and ɡ as written.
    QStringList names;
    for (const PinyinElement &element : PinyinElements())
        names.append(element.name);
    return names;
}

QString PinyinElementKindName(PinyinElementKind kind)
{
    // Every enumerator has a case; the empty string after the switch is reached only for a value
    // outside the enum.
    switch (kind) {
    case K::SingleFinal: return u"单韵母"_s;
    case K::Initial: return u"声母"_s;
    case K::CompoundFinal: return u"复韵母"_s;
    case K::SpecialFinal: return u"特殊韵母"_s;
    case K::FrontNasal: return u"前鼻韵母"_s;
    case K::BackNasal: return u"后鼻韵母"_s;
    case K::WholeSyllable: return u"整体认读音节"_s;
    }
    return {};
}

bool ShowsFourTones(PinyinElementKind kind)
{
    // This matches the table, where only initials speak a single syllable instead of four tones.
    return kind != K::Initial;
}

QString WithToneMark(const QString &syllable, int tone)
{
    QString plain = syllable;
    // Normalising comes first so that both the vowel search and the early return see plain
    // letters: "ɑnɡ" becomes "ang".
    plain.replace(u'ɑ', u'a').replace(u'ɡ', u'g');
    // A tone outside 1 to 4 returns the normalised spelling without a mark.
    if (tone < 1 || tone > 4)
        return plain;
    static const QString vowels = u"aoeiuü"_s;
    // Each string holds one vowel's four tones, in the same order as vowels, so marked[v][tone −
    // 1] is vowel v in that tone.
    static const QStringList marked = {u"āáǎà"_s, u"ōóǒò"_s, u"ēéěè"_s, u"īíǐì"_s, u"ūúǔù"_s, u"ǖǘǚǜ"_s};
    // The mark goes on a if present, else o, else e: "ɑo" with tone 3 gives "ǎo", "ou" with 1
    // gives "ōu", and "üe" with 3 gives "üě".
    qsizetype at = plain.indexOf(u'a');
    if (at < 0)
        at = plain.indexOf(u'o');
    if (at < 0)
        at = plain.indexOf(u'e');
    if (at < 0) {
        // i and u together (iu, ui): the second one carries the mark.
        for (qsizetype i = plain.size() - 1; i >= 0; --i) {
            if (vowels.contains(plain[i])) {
                at = i;
                break;
            }
        }
    }
    // A spelling with no plain vowel, such as "zh" or an already marked "ā", comes back unchanged.
    if (at < 0)
        return plain;
    // plain[at] is always one of aoeiuü here, so indexOf never returns -1.
    plain[at] = marked[vowels.indexOf(plain[at])][tone - 1];
    return plain;
}
