#include "binding/listbinding.h"

#include "binding/valuetooltip.h"
#include "config/configvalue.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace
{

// Marks the item that names an unlisted value.
const int UnlistedRole = Qt::UserRole + 1;

const char *const OtherValueText = QT_TRANSLATE_NOOP("ListBinding", "other value (%1)");

} // namespace

// The list needs its own items before this runs: their count here tells them from the extra item
// added later.
ListBinding::ListBinding(QComboBox *theList, ConfigValue *theParameter,
                         const QVector<int> &theCodes, const char *theUnlistedText)
    : QObject(theList), myList(theList), myParameter(theParameter), myCodes(theCodes),
      myUnlistedText(theUnlistedText ? theUnlistedText : OtherValueText),
      myOfferedCount(theList->count())
{
}

int ListBinding::IndexOf(int theValue) const
{
    return myCodes.isEmpty() ? (theValue >= 0 && theValue < myOfferedCount ? theValue : -1)
                             : myCodes.indexOf(theValue);
}

QString ListBinding::TextOf(int theValue) const
{
    const int index = IndexOf(theValue);
    return index < 0 ? QCoreApplication::translate("ListBinding", myUnlistedText).arg(theValue)
                     : myList->itemText(index);
}

void ListBinding::ShowValue(int theValue)
{
    const int index = IndexOf(theValue);
    if (index < 0) {
        ShowUnlisted(myList, TextOf(theValue));
    } else {
        myList->setCurrentIndex(index);
        DropUnlisted(myList);
    }
    // A clamped request repeats the value it leaves in place: nothing to say anew.
    if (myToolTipValue == theValue) {
        return;
    }
    myToolTipValue = theValue;
    const int defaultValue = myParameter->GetDefaultInt();
    const int defaultItem = myCodes.isEmpty() ? defaultValue : myCodes.indexOf(defaultValue);
    myList->setToolTip(
        ValueToolTip::ForPlainEditor(myList, myParameter, myList->itemText(defaultItem)));
}

void ListBinding::StoreIndex(int theIndex)
{
    // The item naming an unlisted value, or none: no reason to change the stored value.
    if (theIndex < 0 || theIndex >= myOfferedCount) {
        return;
    }
    if (myCodes.isEmpty()) {
        myParameter->SetValue(theIndex);
    } else if (theIndex < myCodes.size()) {
        myParameter->SetValue(myCodes.at(theIndex));
    }
}

void ListBinding::ShowUnlisted(QComboBox *theList, const QString &theText)
{
    const int last = theList->count() - 1;
    if (IsUnlisted(theList, last)) {
        theList->setItemText(last, theText);
    } else {
        theList->addItem(theText);
        theList->setItemData(last + 1, true, UnlistedRole);
    }
    theList->setCurrentIndex(theList->count() - 1);
    // The minimum grows for a long text and stays when the item goes.
    theList->setMinimumWidth(std::max(theList->minimumWidth(), WidthForItems(*theList)));
}

void ListBinding::DropUnlisted(QComboBox *theList)
{
    const int last = theList->count() - 1;
    if (IsUnlisted(theList, last) && theList->currentIndex() != last) {
        theList->removeItem(last);
    }
}

bool ListBinding::IsUnlisted(const QComboBox *theList, int theIndex)
{
    return theIndex >= 0 && theList->itemData(theIndex, UnlistedRole).toBool();
}

int ListBinding::WidthForItems(const QComboBox &theList)
{
    const QFontMetrics metrics = theList.fontMetrics();
    int widest = 0;
    for (int i = 0; i < theList.count(); ++i) {
        const QString text = theList.itemText(i);
        // Slanted glyphs can reach beyond their advance, and trailing spaces count only in the
        // advance, so the larger is taken.
        widest =
            std::max({widest, metrics.boundingRect(text).width(), metrics.horizontalAdvance(text)});
    }
    // The style draws the item one pixel inside its field on either side.
    widest += 2;
    // The style adds its frame and arrow to the text's size.
    QStyleOptionComboBox option;
    option.initFrom(&theList);
    return theList.style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, {widest, metrics.height()}, &theList)
        .width();
}
