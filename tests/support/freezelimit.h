#ifndef FREEZELIMIT_H
#define FREEZELIMIT_H

#include <QtGlobal>

// How long a load of a hostile or huge file may take before it counts as a frozen window: well
// above what a sanitizer build needs (about 1 s for 10 MB), well below the freezes it is to catch
// (9 s for a 1 MB value in a notice).
#ifdef Q_OS_WIN
// The Windows build's tests run under Wine here, whose reads and allocations are slower.
constexpr qint64 FreezeLimitMs = 4500;
#else
constexpr qint64 FreezeLimitMs = 3000;
#endif

#endif // FREEZELIMIT_H
