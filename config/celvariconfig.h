#ifndef CELVARICONFIG_H
#define CELVARICONFIG_H

#include "configfile.h"
#include "configvalue.h"
#include "parametercatalogue.h"
#include "savepreview.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// The device's 40 parameters; ConfigFile reads and writes their file.
class CelvariConfig : public QObject
{
    Q_OBJECT

public:
    CelvariConfig();
    ~CelvariConfig() override;

    // Read the file into the parameters, or write them into it, through File().
    FileOutcome<> LoadFromFile(const QString &theFileName, bool withExpert);
    FileOutcome<> SaveToFile(const QString &theFileName, bool withExpert,
                             const SavePreview *theAgreedPreview = nullptr,
                             ConflictChoice theChoice = ConflictChoice::KeepMine);
    // The reader and writer of the configuration file, with what it found there last.
    ConfigFile &File() { return *myFile; }
    const ConfigFile &File() const { return *myFile; }

    // The parameters in catalogue order, fixed for the catalogue's life; each accessor returns
    // the entry of its key. Their values change through their own setters.
    const QVector<ConfigValue *> &Parameters() const { return myParameters; }
    // Every parameter's key in catalogue order.
    const QStringList &ParameterKeys() const { return myParameterKeys; }
    // The parameters' indexes with the five units first: the order in which a load or a restore
    // sets them, so that every other value meets its editor in the unit it will show.
    const QVector<qsizetype> &UnitsFirst() const { return myUnitsFirst; }
    // The parameter of theKey, or nullptr when none has it.
    ConfigValue *Find(const QString &theKey) const;
    // Every parameter's value (ConfigValue::GetValueString) in catalogue order: two lists are
    // equal exactly when every parameter holds the same value.
    QStringList Values() const;
    // Whether theKey is one of the five unit parameters', which others are shown in.
    static bool IsUnitKey(const QString &theKey);
    // Calls theSlot of theReceiver whenever any parameter's value changes, whatever its type.
    template <typename Receiver>
    void ConnectValueChanges(Receiver *theReceiver, void (Receiver::*theSlot)()) const
    {
        for (ConfigValue *parameter : myParameters) {
            connect(parameter, qOverload<int>(&ConfigValue::ValueChanged), theReceiver, theSlot);
            connect(parameter, qOverload<quint64>(&ConfigValue::ValueChanged), theReceiver,
                    theSlot);
            connect(parameter, qOverload<double>(&ConfigValue::ValueChanged), theReceiver, theSlot);
            connect(parameter, qOverload<QString>(&ConfigValue::ValueChanged), theReceiver,
                    theSlot);
        }
    }

    // One accessor per parameter, named like its key: GPSIniFix3D(), ..., AudioVarioFlags().
#define CELVARI_ACCESSOR(Key, ...)                                                                 \
    ConfigValue *Key() const                                                                       \
    {                                                                                              \
        return myParameters[Index##Key];                                                           \
    }
    CELVARI_PARAMETERS(CELVARI_ACCESSOR)
#undef CELVARI_ACCESSOR

private:
#define CELVARI_INDEX(Key, ...) Index##Key,
    enum ParameterIndex : qsizetype { CELVARI_PARAMETERS(CELVARI_INDEX) };
#undef CELVARI_INDEX

    // Owned as the catalogue's children.
    QVector<ConfigValue *> myParameters;
    QStringList myParameterKeys;
    QVector<qsizetype> myUnitsFirst;
    std::unique_ptr<ConfigFile> myFile;
};

#endif // CELVARICONFIG_H
