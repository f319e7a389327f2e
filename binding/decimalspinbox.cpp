#include "binding/decimalspinbox.h"

#include "binding/typednumber.h"

#include <algorithm>

QValidator::State DecimalSpinBox::validate(QString &theText, int &thePosition) const
{
    const TypedNumber typed(theText, locale(), {decimals(), minimum(), maximum()});
    theText = typed.Text();
    thePosition = std::min(thePosition, int(theText.size()));
    if (typed.Limit()) {
        theText = textFromValue(*typed.Limit());
        thePosition = int(theText.size());
    }
    if (typed.State() == QValidator::Acceptable) {
        return QDoubleSpinBox::validate(theText, thePosition);
    }
    return typed.State();
}

void DecimalSpinBox::fixup(QString &theText) const
{
    const TypedNumber typed(theText, locale(), {decimals(), minimum(), maximum()});
    if (const std::optional<double> value = typed.Resolved()) {
        theText = textFromValue(*value);
    }
}
