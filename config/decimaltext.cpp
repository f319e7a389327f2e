#include "decimaltext.h"

#include <QRegularExpression>
#include <QString>

#include <limits>

namespace
{

// A sign and up to 18 ASCII digits, with spaces around them, nothing else: nearly every number
// of a file, read far faster than by QLocale, which reads all others.
std::optional<qint64> PlainInteger(QStringView theText)
{
    while (theText.startsWith(QLatin1Char(' '))) {
        theText = theText.sliced(1);
    }
    while (theText.endsWith(QLatin1Char(' '))) {
        theText.chop(1);
    }
    const bool isNegative = theText.startsWith(QLatin1Char('-'));
    const QStringView digits =
        theText.sliced(isNegative || theText.startsWith(QLatin1Char('+')) ? 1 : 0);
    if (digits.isEmpty() || digits.size() > 18) {
        return std::nullopt;
    }
    qint64 number = 0;
    for (const QChar digit : digits) {
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9')) {
            return std::nullopt;
        }
        number = number * 10 + (digit.unicode() - '0');
    }
    return isNegative ? -number : number;
}

} // namespace

std::optional<qint64> DecimalText::Integer(QStringView theText)
{
    if (const std::optional<qint64> number = PlainInteger(theText)) {
        return number;
    }
    bool isNumber = false;
    const qint64 number = theText.toLongLong(&isNumber);
    if (isNumber) {
        return number;
    }
    static const QRegularExpression longNumber(QStringLiteral("^\\s*([+-]?)[0-9]+\\s*$"));
    const QRegularExpressionMatch match = longNumber.match(theText.toString());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1) == QLatin1String("-") ? std::numeric_limits<qint64>::min()
                                                   : std::numeric_limits<qint64>::max();
}
