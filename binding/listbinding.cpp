#include "binding/listbinding.h"

#include "binding/valuetooltip.h"
#include "config/configvalue.h"

#include <QComboBox>

ListBinding::ListBinding(QComboBox *theList, ConfigValue *theParameter,
                         const QVector<int> &theCodes)
    : QObject(theList), myList(theList), myParameter(theParameter), myCodes(theCodes)
{
}

void ListBinding::ShowValue(int theValue)
{
    myList->setCurrentIndex(myCodes.isEmpty() ? theValue : myCodes.indexOf(theValue));
    // A clamped request repeats the value it leaves in place: nothing to say anew.
    if (myToolTipValue == theValue)
        return;
    myToolTipValue = theValue;
    const int defaultValue = myParameter->GetDefaultInt();
    const int defaultItem = myCodes.isEmpty() ? defaultValue : myCodes.indexOf(defaultValue);
    myList->setToolTip(
        ValueToolTip::ForPlainEditor(myList, myParameter, myList->itemText(defaultItem)));
}

void ListBinding::StoreIndex(int theIndex)
{
    // No item: the list cannot show the stored value, which is no reason to change it.
    if (theIndex < 0)
        return;
    if (myCodes.isEmpty())
        myParameter->SetValue(theIndex);
    else if (theIndex < myCodes.size())
        myParameter->SetValue(myCodes.at(theIndex));
}
