#pragma once

#include <windows.h>

// Titles and texts in the tests and benchmarks are code-page-936 bytes, and Wine uses that
// code page only when told.
inline bool UsesCodePage936() { return GetACP() == 936; }
constexpr char kCodePage936Advice[] = "needs code page 936: run with LC_ALL=zh_CN.UTF-8";
