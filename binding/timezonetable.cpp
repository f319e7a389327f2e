#include "binding/timezonetable.h"

#include <cstdlib>
#include <iterator>

namespace
{

const int Offsets[] = {-43200, -39600, -36000, -34200, -32400, -28800, -25200, -21600,
                       -18000, -16200, -14400, -12600, -10800, -7200,  -3600,  0,
                       3600,   7200,   10800,  12600,  14400,  16200,  18000,  19800,
                       20700,  21600,  23400,  25200,  28800,  31500,  32400,  34200,
                       36000,  37800,  39600,  41400,  43200,  45900,  46800,  50400};

} // namespace

int TimeZoneTable::Count()
{
    return static_cast<int>(std::size(Offsets));
}

int TimeZoneTable::Offset(int theIndex)
{
    // Not checked: the caller must keep theIndex from 0 to Count() - 1, as StoreTimeZone() does.
    return Offsets[theIndex];
}

int TimeZoneTable::IndexOf(int theOffset)
{
    for (int index = 0; index < Count(); ++index) {
        if (Offsets[index] == theOffset) {
            return index;
        }
    }
    return -1;
}

int TimeZoneTable::ShownIndex(int theOffset)
{
    const int index = IndexOf(theOffset);
    return index >= 0 ? index : FallbackIndex;
}

QString TimeZoneTable::OffsetText(int theOffset)
{
    const QChar sign = theOffset > 0   ? QLatin1Char('+')
                       : theOffset < 0 ? QLatin1Char('-')
                                       : QLatin1Char(' ');
    const int seconds = std::abs(theOffset);
    QString text = QStringLiteral("%1%2:%3")
                       .arg(sign)
                       .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                       .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
    if (seconds % 60 != 0) {
        text += QStringLiteral(":%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    return text;
}
