#include "bytelist.h"

#include "decimaltext.h"

#include <QStringTokenizer>

#include <algorithm>
#include <optional>

ByteList ByteList::Parse(QStringView theText, quint64 theHeld)
{
    const qsizetype elementCount = theText.count(QLatin1Char(',')) + 1;
    ByteList list = {theHeld, elementCount == Length, elementCount == Length};
    int index = 0;
    for (const QStringView element : QStringTokenizer(theText, QLatin1Char(','))) {
        if (index == Length) {
            break;
        }
        const int shift = 8 * (Length - 1 - index++);
        const std::optional<qint64> number = DecimalText::Integer(element);
        if (!number) {
            list.IsWhole = false;
            list.IsExact = false;
            continue;
        }
        if (*number < 0 || *number > 255) {
            list.IsExact = false;
        }
        const quint64 byte = quint64(std::clamp<qint64>(*number, 0, 255));
        list.Bytes = (list.Bytes & ~(quint64(0xFF) << shift)) | (byte << shift);
    }
    return list;
}

QString ByteList::Text(quint64 theBytes)
{
    QString text;
    for (int byte = 0; byte < Length; ++byte) {
        const QString separator = byte == 0 ? QString() : QStringLiteral(",");
        text.prepend(QStringLiteral("%2 %1").arg(separator,
                                                 QString::number((theBytes >> (8 * byte)) & 0xFF)));
    }
    return text;
}

quint64 ByteList::LoweredToFit(quint64 theBytes, int theByte, quint64 theMaximum)
{
    const int shift = 8 * theByte;
    const quint64 others = theBytes & ~(quint64(0xFF) << shift);
    quint64 byte = (theBytes >> shift) & 0xFF;
    while (byte > 0 && (others | (byte << shift)) > theMaximum) {
        --byte;
    }
    return others | (byte << shift);
}

quint64 ByteList::FittedToMaximum(quint64 theBytes, quint64 theMaximum)
{
    for (int byte = Length - 1; byte >= 0 && theBytes > theMaximum; --byte) {
        const int shift = 8 * byte;
        if (((theBytes >> shift) & 0xFF) > ((theMaximum >> shift) & 0xFF)) {
            return LoweredToFit(theBytes, byte, theMaximum);
        }
    }
    return theBytes;
}
