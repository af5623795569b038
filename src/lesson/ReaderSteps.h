#pragma once
// The steps of the lesson page reader's "缩放与变速" menu as plain values: the
// picture's zoom (图片放大10%, 缩小10%, 默认图片大小), the tooltip's font size
// (提示字号变大, 变小, 默认提示字号) and the reading speed (语速变快10%, 变慢10%, 正常语速).

// "图片放大10%" and "图片缩小10%" of a zoom in whole percent.
int ZoomedIn(int zoomPercent);
int ZoomedOut(int zoomPercent);

// The tooltip's default point size by the screen width.
int DefaultTooltipSize(int screenWidth);
inline constexpr int kLargestTooltipSize = 60;
inline constexpr int kSmallestTooltipSize = 6;

class ReaderSteps
{
public:
    // Zoom 100 %, the tooltip at `defaultTooltipSize` points, normal speed.
    explicit ReaderSteps(int defaultTooltipSize = 14);

    int zoomPercent() const { return m_zoomPercent; }
    // The zoom at which the page fits ("默认图片大小" and every new layout).
    void setZoomPercent(int percent) { m_zoomPercent = percent; }
    void zoomIn() { m_zoomPercent = ZoomedIn(m_zoomPercent); }
    void zoomOut() { m_zoomPercent = ZoomedOut(m_zoomPercent); }

    int tooltipSize() const { return m_tooltipSize; }
    int defaultTooltipSize() const { return m_defaultTooltipSize; }
    // One point larger or smaller; false, and no change, at the limit (the
    // window then says so).
    bool largerTooltip();
    bool smallerTooltip();
    void defaultTooltip() { m_tooltipSize = m_defaultTooltipSize; }

    // Each step multiplies the factor the steps before it reached: three
    // "语速变快10%" give 1.331.
    double speedFactor() const { return m_speedFactor; }
    void faster() { m_speedFactor *= 1.1; }
    void slower() { m_speedFactor *= 0.9; }
    void normalSpeed() { m_speedFactor = 1.0; }

private:
    int m_zoomPercent = 100;
    int m_defaultTooltipSize;
    int m_tooltipSize;
    double m_speedFactor = 1.0;
};
