#ifndef LISTBINDING_H
#define LISTBINDING_H

#include <QObject>
#include <QVector>

#include <optional>

class ConfigValue;
class QComboBox;

// Binds a list to its parameter: the item index is the device value, or the item's code where
// the list has codes. A value the list does not offer (a volume of 4 beside the items 0 to 3)
// stays stored as it is: the list shows no item, and its tool tip says so.
class ListBinding : public QObject
{
public:
    // Belongs to theList; theCodes, when given, holds one device value per item.
    ListBinding(QComboBox *theList, ConfigValue *theParameter, const QVector<int> &theCodes = {});

    void ShowValue(int theValue);
    void StoreIndex(int theIndex);

private:
    QComboBox *myList;
    ConfigValue *myParameter;
    QVector<int> myCodes;
    // The value the tool tip was last written for.
    std::optional<int> myToolTipValue;
};

#endif // LISTBINDING_H
