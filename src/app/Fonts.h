#pragma once
// The content names Windows font families (宋体, 楷体_GB2312, 仿宋_GB2312, 黑体,
// 微软雅黑). They are mapped once at start to the CJK families installed here.

#include <memory>

class QThread;

void installFontSubstitutions();

// Reading the system's font list and choosing the fallbacks of a family is
// the slowest part of the first text a program measures. At start this is
// done on a thread of its own while the main thread opens the splash, for
// the families of the first screen: the main window then finds them ready.
// The font database is shared by all threads and guarded by Qt. The thread
// is waited for when the object goes, which must be before the application.
class FontPreparation
{
public:
    FontPreparation(); // starts at once; needs the application object
    ~FontPreparation();
    FontPreparation(const FontPreparation &) = delete;
    FontPreparation &operator=(const FontPreparation &) = delete;

private:
    std::unique_ptr<QThread> m_thread;
};
