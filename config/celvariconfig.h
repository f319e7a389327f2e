#ifndef CELVARICONFIG_H
#define CELVARICONFIG_H

#include "configchange.h"
#include "configvalue.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The device's 40 parameters, and the reader and writer of its configuration file.
class CelvariConfig : public QObject
{
    Q_OBJECT

public:
    CelvariConfig();
    ~CelvariConfig() override;

    // Both return false, with the reason in ErrorString(), when the file cannot be read or
    // written. A failed load changes no parameter; a failed save leaves the old file whole.
    bool LoadFromFile(const QString &theFileName, bool withExpert);
    bool SaveToFile(const QString &theFileName, bool withExpert);
    // The reason of the last failed load or save, one sentence for a message box.
    QString ErrorString() const;

    // The keys of the file whose values the parameters do not hold as the file states them
    // (clamped, cut, no number, or moved since the load), with the file's and the held text.
    QList<ConfigChange> AdjustedValues(const QString &theFileName, bool withExpert) const;
    // Every key that SaveToFile would add, change or remove in the file as it is now, sorted by
    // key; empty when the save would change no value, nothing when the trial save on a copy of
    // the file cannot be made.
    std::optional<QList<ConfigChange>> PendingChanges(const QString &theFileName,
                                                      bool withExpert) const;

    // The parameters in catalogue order; each accessor returns the entry of its key.
    QVector<ConfigValue *> Parameters;
    // The parameter of theKey, or nullptr when none has it.
    ConfigValue *Find(const QString &theKey) const;
    // Every parameter's value (ConfigValue::GetValueString) in catalogue order: two lists are
    // equal exactly when every parameter holds the same value.
    QStringList Values() const;

    ConfigValue *GPSIniFix3D() const { return Parameters[0]; }
    ConfigValue *GPSMinCNO() const { return Parameters[1]; }
    ConfigValue *GPSMaxSVs() const { return Parameters[2]; }
    ConfigValue *GPSMinSVs() const { return Parameters[3]; }
    ConfigValue *GPSStaticHoldTr() const { return Parameters[4]; }
    ConfigValue *GPSMinElevation() const { return Parameters[5]; }
    ConfigValue *LoggerInterval() const { return Parameters[6]; }
    ConfigValue *LoggerStartType() const { return Parameters[7]; }
    ConfigValue *GPSDynModel() const { return Parameters[8]; }
    ConfigValue *PressFiltType() const { return Parameters[9]; }
    ConfigValue *PressOffset() const { return Parameters[10]; }
    ConfigValue *PilotName() const { return Parameters[11]; }
    ConfigValue *CrewMember() const { return Parameters[12]; }
    ConfigValue *GliderType() const { return Parameters[13]; }
    ConfigValue *GliderID() const { return Parameters[14]; }
    ConfigValue *FlightSpeedFast() const { return Parameters[15]; }
    ConfigValue *FlightSpeedSlow() const { return Parameters[16]; }
    ConfigValue *FlightVarioFast() const { return Parameters[17]; }
    ConfigValue *FlightVarioSlow() const { return Parameters[18]; }
    ConfigValue *FlightAltHDiff() const { return Parameters[19]; }
    ConfigValue *FlightAltLDiff() const { return Parameters[20]; }
    ConfigValue *UnitAlt() const { return Parameters[21]; }
    ConfigValue *UnitVario() const { return Parameters[22]; }
    ConfigValue *UnitPressure() const { return Parameters[23]; }
    ConfigValue *UnitTime() const { return Parameters[24]; }
    ConfigValue *UnitSpeed() const { return Parameters[25]; }
    ConfigValue *TimeUTCOffset() const { return Parameters[26]; }
    ConfigValue *AudioVolume() const { return Parameters[27]; }
    ConfigValue *QNH_Pa() const { return Parameters[28]; }
    ConfigValue *AudioFilters() const { return Parameters[29]; }
    ConfigValue *BFreqRise() const { return Parameters[30]; }
    ConfigValue *BFreqSink() const { return Parameters[31]; }
    ConfigValue *AudioRiseThr() const { return Parameters[32]; }
    ConfigValue *AudioSinkThr() const { return Parameters[33]; }
    ConfigValue *SinkAlarmThr() const { return Parameters[34]; }
    ConfigValue *FreqGainRise() const { return Parameters[35]; }
    ConfigValue *PitchGainRise() const { return Parameters[36]; }
    ConfigValue *PreThermThr() const { return Parameters[37]; }
    ConfigValue *MinLogLength() const { return Parameters[38]; }
    ConfigValue *AudioVarioFlags() const { return Parameters[39]; }

private:
    bool WriteFile(const QString &theFileName, bool withExpert, QString &theError) const;

    QString myErrorString;
};

#endif // CELVARICONFIG_H
