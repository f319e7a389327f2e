#ifndef TYPEDNUMBER_H
#define TYPEDNUMBER_H

#include <QString>
#include <QValidator>

#include <optional>

class QLocale;

// The text of a number editor read as the pilot means it. "." and "," are both the decimal
// point, whatever the language; a number beyond the editor's range stands for the nearer
// limit; decimals beyond the editor's are kept while the pilot types and rounded as the editor
// shows them when the edit ends. The digits on either side of a separator are never joined.
class TypedNumber
{
public:
    struct Range {
        int Decimals; // 0 for a whole-number editor
        double Minimum;
        double Maximum;
    };

    TypedNumber(const QString &theText, const QLocale &theLocale, const Range &theRange);

    // The text without blanks around it, each separator as the editor's language writes the
    // decimal point.
    const QString &Text() const { return myText; }
    // Acceptable: the editor can read Text() as it stands. Intermediate: a number once the
    // pilot types on or ends the edit. Invalid: no number.
    QValidator::State State() const { return myState; }
    // The limit to show at once for a number beyond the range (see the constructor).
    std::optional<double> Limit() const { return myLimit; }
    // What the edit ends with: the number rounded as the editor shows it and put within the
    // range; nothing when the text is no number.
    std::optional<double> Resolved() const;

private:
    QString myText;
    Range myRange;
    QValidator::State myState = QValidator::Invalid;
    std::optional<double> myValue;
    std::optional<double> myLimit;
};

#endif // TYPEDNUMBER_H
