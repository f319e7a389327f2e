#include "binding/typednumber.h"

#include "binding/roundhalfaway.h"

#include <QLocale>

#include <algorithm>

TypedNumber::TypedNumber(const QString &theText, const QLocale &theLocale, const Range &theRange)
    : myText(theText.trimmed()), myRange(theRange)
{
    const QChar point = theLocale.decimalPoint().at(0);
    // The number in the C locale's notation, to be read without the editor's language.
    QString plain;
    bool hasDigit = false;
    int decimals = -1; // digits after the point; -1 without one
    for (qsizetype index = 0; index < myText.size(); ++index) {
        const QChar character = myText.at(index);
        if (character == u'.' || character == u',') {
            if (decimals >= 0) {
                return; // two separators: either could group the thousands
            }
            myText[index] = point;
            plain += u'.';
            decimals = 0;
        } else if (index == 0 && (character == u'-' || character == u'+' ||
                                  QString(character) == theLocale.negativeSign())) {
            plain += character == u'+' ? u'+' : u'-';
        } else if (character >= u'0' && character <= u'9') {
            plain += character;
            hasDigit = true;
            if (decimals >= 0) {
                ++decimals;
            }
        } else {
            return;
        }
    }
    if (!hasDigit) {
        // Empty, a sign or a point alone: the start of a number.
        myState = QValidator::Intermediate;
        return;
    }
    bool isNumber = false;
    const double value = plain.toDouble(&isNumber);
    if (!isNumber) {
        return;
    }
    myValue = value;
    // A limit is shown at once only where digits typed after it keep it beyond the range: the
    // upper one from zero up, the lower one below zero. Nearer zero ("2" where 3 is the least,
    // "-0" on the way to "-0.5") the number may still come into the range; it ends at the
    // limit with the edit.
    if (value > myRange.Maximum && myRange.Maximum >= 0) {
        myLimit = myRange.Maximum;
    } else if (value < myRange.Minimum && myRange.Minimum < 0) {
        myLimit = myRange.Minimum;
    }
    if (myLimit) {
        myState = QValidator::Acceptable;
    } else if (value < myRange.Minimum || value > myRange.Maximum || decimals > myRange.Decimals ||
               (myRange.Decimals == 0 && decimals == 0)) {
        myState = QValidator::Intermediate;
    } else {
        myState = QValidator::Acceptable;
    }
}

std::optional<double> TypedNumber::Resolved() const
{
    if (myLimit) {
        return myLimit;
    }
    if (!myValue) {
        return std::nullopt;
    }
    // Rounded as the editor's text rounds a value, ties away from zero.
    const double rounded = myRange.Decimals == 0
                               ? RoundHalfAway(*myValue)
                               : QString::number(*myValue, 'f', myRange.Decimals).toDouble();
    return std::clamp(rounded, myRange.Minimum, myRange.Maximum);
}
