#include "binding/listbinding.h"

#include "binding/valuetooltip.h"
#include "config/configvalue.h"

#include <QComboBox>

ListBinding::ListBinding(QComboBox *theList, ConfigValue *theParameter)
    : QObject(theList), myList(theList), myParameter(theParameter)
{
}

void ListBinding::ShowValue(int theValue)
{
    myList->setCurrentIndex(theValue);
    myList->setToolTip(ValueToolTip::ForPlainEditor(myList, myParameter));
}

void ListBinding::StoreIndex(int theIndex)
{
    // No item: the list cannot show the stored value, which is no reason to change it.
    if (theIndex >= 0)
        myParameter->SetValue(theIndex);
}
