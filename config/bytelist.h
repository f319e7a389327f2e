#ifndef BYTELIST_H
#define BYTELIST_H

#include <QString>
#include <QStringView>

// The device's list of eight bytes as a configuration file states it: "10 ,8 ,6 ,4 ,8 ,11 ,13
// ,14 ", most significant byte first, each byte followed by a space.
class ByteList
{
public:
    static constexpr int Length = 8;

    // theText read onto theHeld. A number outside 0 to 255 lands on the nearer end, a missing
    // element or one that is no number keeps that byte of theHeld, and only the first eight
    // elements count.
    static ByteList Parse(QStringView theText, quint64 theHeld);
    // The list that states theBytes.
    static QString Text(quint64 theBytes);
    // theBytes with byte theByte (0 the least significant) alone lowered, only as far as
    // theMaximum requires, so that the other bytes keep their values.
    static quint64 LoweredToFit(quint64 theBytes, int theByte, quint64 theMaximum);
    // theBytes above theMaximum lowered in the one byte that takes them there, the most
    // significant byte above the maximum's, so that the seven others keep their values.
    static quint64 FittedToMaximum(quint64 theBytes, quint64 theMaximum);

    quint64 Bytes = 0;
    // Eight elements, each a number.
    bool IsWhole = false;
    // Whole, and each element within 0 to 255.
    bool IsExact = false;
};

#endif // BYTELIST_H
