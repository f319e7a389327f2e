#ifndef TIMEZONETABLE_H
#define TIMEZONETABLE_H

#include <QString>

// The offsets in seconds of the items of the time-zone list, in item order.
class TimeZoneTable
{
public:
    // The item shown for an offset the list does not have: " 00:00".
    static const int FallbackIndex = 15;

    static int Count();
    static int Offset(int theIndex);
    // The first item with theOffset, or -1.
    static int IndexOf(int theOffset);
    // The item that shows theOffset: its own, or the fallback.
    static int ShownIndex(int theOffset);
    // theOffset as the items show it, with the seconds where it has some: "+01:00:01".
    static QString OffsetText(int theOffset);
};

#endif // TIMEZONETABLE_H
