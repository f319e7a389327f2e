#ifndef DECIMALTEXT_H
#define DECIMALTEXT_H

#include <QStringView>

#include <optional>

// A decimal integer as a configuration file states it.
class DecimalText
{
public:
    // The number that theText states, blanks around it allowed, or none. A number too long for
    // 64 bits still tells its sign, so that it lands on the nearer limit like any other number
    // out of range.
    static std::optional<qint64> Integer(QStringView theText);
};

#endif // DECIMALTEXT_H
