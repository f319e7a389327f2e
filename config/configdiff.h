#ifndef CONFIGDIFF_H
#define CONFIGDIFF_H

#include "configchange.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class CelvariConfig;

// What two loaded configuration files give the device, compared value by value: after the
// adjustments of a load, and with a key a file lacks read as the device's default, which the
// parameter of a freshly loaded file holds. Beside the parameters, the keys this editor does not
// know that one file has and the other has not, or has with another text.
class ConfigDiff
{
    Q_DECLARE_TR_FUNCTIONS(ConfigDiff)

public:
    // Each side as its last load left it; both of the same catalogue.
    ConfigDiff(const CelvariConfig &theFirst, const CelvariConfig &theSecond);

    // A parameter that holds different values on the two sides, as the files state them.
    struct Difference {
        qsizetype Index; // in catalogue order
        QString Key;
        QString First;
        QString Second;
        // Whether the last load took the value from that side's file.
        bool IsInFirst;
        bool IsInSecond;
    };

    // In catalogue order.
    const QList<Difference> &Parameters() const { return myParameters; }
    // The keys that are no parameters, by key: a null Before or After where that file lacks it.
    const QList<ConfigChange> &ForeignKeys() const { return myForeignKeys; }
    bool IsSame() const { return myParameters.isEmpty() && myForeignKeys.isEmpty(); }
    // Why the keys beside the parameters could not be compared, or a null text.
    QString Error() const { return myError; }

    // One line per difference, "KEY: first → second", the parameters first.
    QStringList Lines() const;
    // A side's value of a parameter as a line names it: a value its file lacks is marked so.
    static QString SideText(const QString &theText, bool isInFile);

private:
    QList<Difference> myParameters;
    QList<ConfigChange> myForeignKeys;
    QString myError;
};

#endif // CONFIGDIFF_H
