#include "binding/textfieldvalidator.h"

#include "config/configvalue.h"

#include <QLineEdit>

#include <algorithm>

TextFieldValidator::TextFieldValidator(QLineEdit *theField)
    : QValidator(theField), myField(theField)
{
}

QValidator::State TextFieldValidator::validate(QString &theInput, int &thePosition) const
{
    QString kept;
    kept.reserve(theInput.size());
    int position = thePosition;
    for (qsizetype index = 0; index < theInput.size(); ++index) {
        const QChar unit = theInput.at(index);
        // Half of a character, left where the field's limit cut a pasted one.
        const bool isHalf =
            (unit.isHighSurrogate() &&
             !(index + 1 < theInput.size() && theInput.at(index + 1).isLowSurrogate())) ||
            (unit.isLowSurrogate() && !(index > 0 && theInput.at(index - 1).isHighSurrogate()));
        QString taken(unit);
        if (isHalf) {
            taken.clear();
        } else if (ConfigValue::FitText(taken, 1).Refused) {
            taken = unit.isSpace() ? QStringLiteral(" ") : QString();
        }
        if (index < thePosition) {
            position += int(taken.size()) - 1;
        }
        kept += taken;
    }
    theInput = ConfigValue::FitText(kept, myField->maxLength()).Text;
    thePosition = std::min(position, int(theInput.size()));
    return Acceptable;
}
