#include "catalogue/ProgramState.h"

void TestPaperLook::applyBaseSize(int size)
{
    fontSize = size;
    headingFontSize = size;
    textFontSize = size;
    buttonFontSize = size - 2;
    choiceFontSize = size - 2;
    answerFontSize = size - 2;
}

void TestPaperLook::applyMenuSize(int size)
{
    headingFontSize = size;
    textFontSize = size;
    buttonFontSize = size - 1;
    choiceFontSize = size - 1;
    answerFontSize = size - 1;
}

QString BookName(int book)
{
    static const char16_t *const names[] = {u"一年级上册", u"一年级下册", u"二年级上册", u"二年级下册",
                                            u"三年级上册", u"三年级下册", u"四年级上册", u"四年级下册",
                                            u"五年级上册", u"五年级下册", u"六年级上册", u"六年级下册"};
    if (book < 1 || book > 12)
        return {};
    return QString::fromUtf16(names[book - 1]);
}
