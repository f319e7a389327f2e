#ifndef CELVARICONFIG_H
#define CELVARICONFIG_H

#include "configchange.h"
#include "configvalue.h"
#include "savepreview.h"

#include <QByteArray>
#include <QList>
#include <QMap>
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
    // written. A failed load changes no parameter; a failed save changes no file. Each works on
    // the file's bytes as they are now, never on what QSettings read of the path before.
    bool LoadFromFile(const QString &theFileName, bool withExpert);
    bool SaveToFile(const QString &theFileName, bool withExpert);
    // A device's file holds about a kilobyte; a larger file than this is refused unread, so that
    // a stray large file neither blocks the program nor exhausts its memory.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    // The reason of the last failed load or save, one sentence for a message box.
    QString ErrorString() const;

    // The parameters whose values the last load took from the file that do not hold what their
    // line states (clamped, cut, read otherwise by QSettings, or moved since the load), with the
    // line's own text and the held text.
    QList<ConfigChange> AdjustedValues(bool withExpert) const;
    // The lines of the notice after the last load: the adjusted values, then the values that are
    // no number and the keys that stand twice or in another case.
    QStringList LoadNoticeLines(bool withExpert) const;
    // The keys of the parameters that the notice after the last load names as adjusted or as
    // no number.
    QStringList LoadNoticeKeys(bool withExpert) const;
    // What SaveToFile would do to the file as it is now; nothing when that cannot be worked out.
    std::optional<SavePreview> PreviewSave(const QString &theFileName, bool withExpert) const;

    // The parameters in catalogue order; each accessor returns the entry of its key.
    QVector<ConfigValue *> Parameters;
    // The parameter of theKey, or nullptr when none has it.
    ConfigValue *Find(const QString &theKey) const;
    // Every parameter's value (ConfigValue::GetValueString) in catalogue order: two lists are
    // equal exactly when every parameter holds the same value.
    QStringList Values() const;
    // Whether theKey is one of the five unit parameters', which others are shown in: a load sets
    // them first.
    static bool IsUnitKey(const QString &theKey);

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
    // A save's outcome worked out on a copy: the file's new bytes, and every key's text before
    // and after.
    struct TrialSave {
        QByteArray Content;
        QStringList Values;
        bool WithExpert = false;
        QByteArray SavedContent;
        QStringList Lines; // of Content
        bool IsWindows1252 = false;
        QMap<QString, QString> Before;
        QMap<QString, QString> After;
    };

    const TrialSave *SaveOnCopy(const QByteArray &theContent, bool withExpert,
                                QString &theError) const;
    QStringList ParameterKeys() const;
    // Why theFileName cannot be read, or a null text when it can; its bytes go to theContent.
    static QString ReadFile(const QString &theFileName, bool mayBeMissing, QByteArray &theContent);
    // Why theFileName must not be replaced, or a null text.
    static QString WriteProblem(const QString &theFileName);

    QString myErrorString;
    // The file's bytes as last loaded or saved, to tell another program's change.
    std::optional<QByteArray> myFileContent;
    // The value of each parameter's line that the last load read, as the line states it.
    QMap<QString, QString> myLineTexts;
    QStringList myLoadRemarks;
    QStringList myNoNumberKeys;
    mutable std::optional<TrialSave> myTrialSave;
};

#endif // CELVARICONFIG_H
