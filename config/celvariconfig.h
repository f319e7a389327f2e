#ifndef CELVARICONFIG_H
#define CELVARICONFIG_H

#include "configfile.h"
#include "configvalue.h"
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

    // Read the file into the parameters, or write them into it, through File(): false, with the
    // reason in File().ErrorString(), when that fails.
    bool LoadFromFile(const QString &theFileName, bool withExpert,
                      ConfigFile::LoadBase theBase = ConfigFile::OntoValues);
    bool SaveToFile(const QString &theFileName, bool withExpert,
                    const SavePreview *theAgreedPreview = nullptr);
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

    ConfigValue *GPSIniFix3D() const { return myParameters[0]; }
    ConfigValue *GPSMinCNO() const { return myParameters[1]; }
    ConfigValue *GPSMaxSVs() const { return myParameters[2]; }
    ConfigValue *GPSMinSVs() const { return myParameters[3]; }
    ConfigValue *GPSStaticHoldTr() const { return myParameters[4]; }
    ConfigValue *GPSMinElevation() const { return myParameters[5]; }
    ConfigValue *LoggerInterval() const { return myParameters[6]; }
    ConfigValue *LoggerStartType() const { return myParameters[7]; }
    ConfigValue *GPSDynModel() const { return myParameters[8]; }
    ConfigValue *PressFiltType() const { return myParameters[9]; }
    ConfigValue *PressOffset() const { return myParameters[10]; }
    ConfigValue *PilotName() const { return myParameters[11]; }
    ConfigValue *CrewMember() const { return myParameters[12]; }
    ConfigValue *GliderType() const { return myParameters[13]; }
    ConfigValue *GliderID() const { return myParameters[14]; }
    ConfigValue *FlightSpeedFast() const { return myParameters[15]; }
    ConfigValue *FlightSpeedSlow() const { return myParameters[16]; }
    ConfigValue *FlightVarioFast() const { return myParameters[17]; }
    ConfigValue *FlightVarioSlow() const { return myParameters[18]; }
    ConfigValue *FlightAltHDiff() const { return myParameters[19]; }
    ConfigValue *FlightAltLDiff() const { return myParameters[20]; }
    ConfigValue *UnitAlt() const { return myParameters[21]; }
    ConfigValue *UnitVario() const { return myParameters[22]; }
    ConfigValue *UnitPressure() const { return myParameters[23]; }
    ConfigValue *UnitTime() const { return myParameters[24]; }
    ConfigValue *UnitSpeed() const { return myParameters[25]; }
    ConfigValue *TimeUTCOffset() const { return myParameters[26]; }
    ConfigValue *AudioVolume() const { return myParameters[27]; }
    ConfigValue *QNH_Pa() const { return myParameters[28]; }
    ConfigValue *AudioFilters() const { return myParameters[29]; }
    ConfigValue *BFreqRise() const { return myParameters[30]; }
    ConfigValue *BFreqSink() const { return myParameters[31]; }
    ConfigValue *AudioRiseThr() const { return myParameters[32]; }
    ConfigValue *AudioSinkThr() const { return myParameters[33]; }
    ConfigValue *SinkAlarmThr() const { return myParameters[34]; }
    ConfigValue *FreqGainRise() const { return myParameters[35]; }
    ConfigValue *PitchGainRise() const { return myParameters[36]; }
    ConfigValue *PreThermThr() const { return myParameters[37]; }
    ConfigValue *MinLogLength() const { return myParameters[38]; }
    ConfigValue *AudioVarioFlags() const { return myParameters[39]; }

private:
    QVector<ConfigValue *> myParameters;
    QStringList myParameterKeys;
    QVector<qsizetype> myUnitsFirst;
    std::unique_ptr<ConfigFile> myFile;
};

#endif // CELVARICONFIG_H
