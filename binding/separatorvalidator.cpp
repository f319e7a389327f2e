#include "binding/separatorvalidator.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRegularExpression>

void SeparatorValidator::Install(QAbstractSpinBox *theEditor)
{
    // The spin box's own line edit: lineEdit() is protected.
    auto *lineEdit = theEditor->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    lineEdit->setValidator(new SeparatorValidator(theEditor, lineEdit->validator()));
}

SeparatorValidator::SeparatorValidator(QAbstractSpinBox *theEditor,
                                       const QValidator *theEditorValidator)
    : QValidator(theEditor), myEditor(theEditor), myEditorValidator(theEditorValidator)
{
}

QValidator::State SeparatorValidator::validate(QString &theInput, int &thePosition) const
{
    static const QRegularExpression separators(QStringLiteral("[.,]"));
    if (theInput.contains(separators)) {
        // Left to the spin box, the separator its locale does not use would group digits or be
        // refused: "2.5" would read 25, "1013,25" nothing.
        if (!qobject_cast<const QDoubleSpinBox *>(myEditor))
            return Invalid;
        theInput.replace(separators, myEditor->locale().decimalPoint());
    }
    return myEditorValidator->validate(theInput, thePosition);
}

void SeparatorValidator::fixup(QString &theInput) const
{
    myEditorValidator->fixup(theInput);
}
