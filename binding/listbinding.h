#ifndef LISTBINDING_H
#define LISTBINDING_H

#include <QObject>

class ConfigValue;
class QComboBox;

// Binds a list whose item index is the device value. A value the list does not offer (a volume
// of 4 beside the items 0 to 3) stays stored as it is: the list shows no item, and its tool tip
// says so.
class ListBinding : public QObject
{
    Q_OBJECT

public:
    // Belongs to theList.
    ListBinding(QComboBox *theList, ConfigValue *theParameter);

public slots:
    void ShowValue(int theValue);
    void StoreIndex(int theIndex);

private:
    QComboBox *myList;
    ConfigValue *myParameter;
};

#endif // LISTBINDING_H
