#ifndef LISTBINDING_H
#define LISTBINDING_H

#include <QObject>
#include <QVector>

#include <optional>

class ConfigValue;
class QComboBox;

// Binds a list to its parameter: the item index is the device value, or the item's code where
// the list has codes. A value the list does not offer (a volume of 4 beside the items 0 to 3)
// stays stored as it is: an item of its own, last in the list, names it until the pilot chooses
// another one.
class ListBinding : public QObject
{
    Q_OBJECT

public:
    // Belongs to theList; theCodes, when given, holds one device value per item. theUnlistedText
    // (a text of this class with %1 for the value) names a value the list does not offer.
    ListBinding(QComboBox *theList, ConfigValue *theParameter, const QVector<int> &theCodes = {},
                const char *theUnlistedText = nullptr);

    void ShowValue(int theValue);
    // The item that names theValue, as ShowValue shows it.
    QString TextOf(int theValue) const;
    void StoreIndex(int theIndex);

    // Shows theText as the current item that names a value theList does not offer.
    static void ShowUnlisted(QComboBox *theList, const QString &theText);
    // Removes that item, once the list shows one of its own.
    static void DropUnlisted(QComboBox *theList);
    static bool IsUnlisted(const QComboBox *theList, int theIndex);
    // The width theList needs to show each of its items whole. A list sizes itself once, on
    // first show, before a late item came or its items had their texts, and leaves its
    // longest item short at large fonts.
    static int WidthForItems(const QComboBox &theList);

private:
    // The item of theValue among those the list offers, or -1.
    int IndexOf(int theValue) const;

    QComboBox *myList;
    ConfigValue *myParameter;
    QVector<int> myCodes;
    const char *myUnlistedText;
    // The items the list offers, without the one that names an unlisted value.
    int myOfferedCount;
    // The value the tool tip was last written for.
    std::optional<int> myToolTipValue;
};

#endif // LISTBINDING_H
