#ifndef QUESTIONWATCHDOG_H
#define QUESTIONWATCHDOG_H

#include <QtGlobal>

// Every test program with widgets fails a test that leaves a dialog unanswered for this long.
namespace QuestionWatchdog
{

constexpr qint64 DefaultLimitMs = 5000;

// For the watchdog's own test, which need not wait the whole default to see it work.
void SetLimit(qint64 theMilliseconds);

} // namespace QuestionWatchdog

#endif // QUESTIONWATCHDOG_H
