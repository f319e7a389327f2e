#ifndef WHOLESPINBOX_H
#define WHOLESPINBOX_H

#include <QSpinBox>

// The pages' spin box of whole numbers: takes what the pilot types as TypedNumber reads it, so
// a number beyond the range shows the nearer limit and "4,5" ends as 5, never as 45.
class WholeSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString &theText, int &thePosition) const override;
    void fixup(QString &theText) const override;
};

#endif // WHOLESPINBOX_H
