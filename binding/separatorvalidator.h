#ifndef SEPARATORVALIDATOR_H
#define SEPARATORVALIDATOR_H

#include <QValidator>

class QAbstractSpinBox;

// Stands on a spin box's line edit in front of the spin box's own validator, which every text
// passes on its way into the editor: typed, pasted (keys, context menu, the X11 selection) or
// dropped. In a spin box with decimals "." and "," are both the decimal point, whatever the
// locale; one of whole numbers refuses both, as it refuses a letter.
class SeparatorValidator : public QValidator
{
    Q_OBJECT

public:
    // Sets a SeparatorValidator on theEditor's line edit.
    static void Install(QAbstractSpinBox *theEditor);

    State validate(QString &theInput, int &thePosition) const override;
    void fixup(QString &theInput) const override;

private:
    SeparatorValidator(QAbstractSpinBox *theEditor, const QValidator *theEditorValidator);

    const QAbstractSpinBox *myEditor;
    const QValidator *myEditorValidator;
};

#endif // SEPARATORVALIDATOR_H
