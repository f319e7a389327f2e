#include "binding/wholespinbox.h"

#include "binding/typednumber.h"

#include <algorithm>

QValidator::State WholeSpinBox::validate(QString &theText, int &thePosition) const
{
    const TypedNumber typed(theText, locale(), {0, double(minimum()), double(maximum())});
    theText = typed.Text();
    thePosition = std::min(thePosition, int(theText.size()));
    if (typed.Limit()) {
        theText = textFromValue(int(*typed.Limit()));
        thePosition = int(theText.size());
    }
    if (typed.State() == QValidator::Acceptable) {
        return QSpinBox::validate(theText, thePosition);
    }
    return typed.State();
}

void WholeSpinBox::fixup(QString &theText) const
{
    const TypedNumber typed(theText, locale(), {0, double(minimum()), double(maximum())});
    if (const std::optional<double> value = typed.Resolved()) {
        theText = textFromValue(int(*value));
    }
}
