#include "lesson/ReaderSteps.h"

int ZoomedIn(int zoomPercent)
{
    return zoomPercent * 110 / 100;
}

int ZoomedOut(int zoomPercent)
{
    return zoomPercent * 90 / 100;
}

int DefaultTooltipSize(int screenWidth)
{
    if (screenWidth <= 1024)
        return 12;
    if (screenWidth < 1800)
        return 14;
    if (screenWidth < 2000)
        return 15;
    return 17;
}

ReaderSteps::ReaderSteps(int defaultTooltipSize)
    : m_defaultTooltipSize(defaultTooltipSize)
    , m_tooltipSize(defaultTooltipSize)
{
}

bool ReaderSteps::largerTooltip()
{
    if (m_tooltipSize >= kLargestTooltipSize)
        return false;
    ++m_tooltipSize;
    return true;
}

bool ReaderSteps::smallerTooltip()
{
    if (m_tooltipSize <= kSmallestTooltipSize)
        return false;
    --m_tooltipSize;
    return true;
}
