#ifndef TEXTFIELDVALIDATOR_H
#define TEXTFIELDVALIDATOR_H

#include <QValidator>

class QLineEdit;

// Stands on a text field, which every text passes on its way in: typed, pasted or dropped. It
// keeps only what ConfigValue::FitText lets a text value hold (a tab or a line break becomes a
// space, what it refuses else goes) and never half of a character at the field's limit.
class TextFieldValidator : public QValidator
{
    Q_OBJECT

public:
    explicit TextFieldValidator(QLineEdit *theField);

    State validate(QString &theInput, int &thePosition) const override;

private:
    const QLineEdit *myField;
};

#endif // TEXTFIELDVALIDATOR_H
