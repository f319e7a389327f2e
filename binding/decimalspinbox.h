#ifndef DECIMALSPINBOX_H
#define DECIMALSPINBOX_H

#include <QDoubleSpinBox>

// The pages' spin box with decimals: takes what the pilot types as TypedNumber reads it, so a
// number beyond the range shows the nearer limit and excess decimals round as the box shows
// values, when the edit ends.
class DecimalSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    QValidator::State validate(QString &theText, int &thePosition) const override;
    void fixup(QString &theText) const override;
};

#endif // DECIMALSPINBOX_H
