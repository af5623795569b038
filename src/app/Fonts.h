#pragma once
// The content names Windows font families (宋体, 楷体_GB2312, 仿宋_GB2312, 黑体,
// 微软雅黑). They are mapped once at start to the CJK families installed here.

void installFontSubstitutions();
