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
    int position = 0;
    for (qsizetype index = 0; index < theInput.size(); ++index) {
        if (index == thePosition) {
            position = int(kept.size());
        }
        const QChar unit = theInput.at(index);
        const bool isPair = unit.isHighSurrogate() && index + 1 < theInput.size() &&
                            theInput.at(index + 1).isLowSurrogate();
        if (isPair) {
            const char32_t character = QChar::surrogateToUcs4(unit, theInput.at(index + 1));
            if (ConfigValue::IsTextCharacter(character)) {
                kept += unit;
                kept += theInput.at(index + 1);
            }
            ++index;
        } else if (unit.isSurrogate()) {
            // Half of a character, left where the field's limit cut a pasted one.
        } else if (ConfigValue::IsTextCharacter(unit.unicode())) {
            kept += unit;
        } else if (unit.isSpace()) {
            kept += QLatin1Char(' ');
        }
    }
    if (thePosition >= theInput.size()) {
        position = int(kept.size());
    }
    theInput = ConfigValue::CutAtWholeCharacters(kept, myField->maxLength());
    thePosition = std::min(position, int(theInput.size()));
    return Acceptable;
}
