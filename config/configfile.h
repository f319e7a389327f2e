#ifndef CONFIGFILE_H
#define CONFIGFILE_H

#include "configchange.h"
#include "configsnapshot.h"
#include "fileoutcome.h"
#include "saveplan.h"
#include "savepreview.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class CelvariConfig;

// The device's configuration file for one parameter set: loads it, works out what a save would
// do and saves it, with what the file held when it was last loaded or saved, so that another
// program's change is told.
class ConfigFile
{
    Q_DECLARE_TR_FUNCTIONS(ConfigFile)

public:
    explicit ConfigFile(const CelvariConfig &theConfig);
    ConfigFile(const ConfigFile &) = delete;
    ConfigFile &operator=(const ConfigFile &) = delete;

    // A failed load changes no parameter; a failed save changes no file. Each works on the
    // file's bytes as they are now, never on what QSettings read of the path before.
    // What a load starts from: the values held (a file's keys merge into them), or the defaults,
    // so that the parameters hold the file as the device reads it.
    enum LoadBase { OntoValues, OntoDefaults };
    FileOutcome<> Load(const QString &theFileName, bool withExpert, LoadBase theBase = OntoValues);
    // A save writes only onto the bytes that theAgreedPreview was worked out on or, without one,
    // onto the file as it was loaded (another file: as it is). A new file, or the loaded file
    // that another program deleted, starts from the loaded file's bytes, so that the keys the
    // editor does not hold are kept.
    //
    // When another program changed the loaded file, the save writes the pilot's own changes onto
    // the file as it is at the commit: keys that only the other program changed keep its values
    // (and the parameters take them), and theChoice decides the keys that both changed.
    FileOutcome<> Save(const QString &theFileName, bool withExpert,
                       const SavePreview *theAgreedPreview = nullptr,
                       ConflictChoice theChoice = ConflictChoice::KeepMine);
    // What Save would do to the file as it is now.
    FileOutcome<SavePreview> PreviewSave(const QString &theFileName, bool withExpert,
                                         ConflictChoice theChoice = ConflictChoice::KeepMine) const;
    // Why a save onto theFileName would be refused before anything is written (a read-only
    // file, a gone folder, another run writing it), so that no question is asked in vain.
    FileOutcome<> CheckSavable(const QString &theFileName) const;

    // The parameters whose values the last load took from the file that do not hold what their
    // line states (clamped, cut, read otherwise by QSettings, or moved since the load), with the
    // line's own text and the held text.
    QList<ConfigChange> AdjustedValues(bool withExpert) const;
    // The lines of the notice after the last load: the adjusted values, then the values that are
    // no number, the texts with a character that no text may hold, and the keys that stand twice
    // or in another case.
    QStringList LoadNoticeLines(bool withExpert) const;
    // The keys of the parameters that the notice after the last load names as adjusted, as no
    // number or as a text with a character that no text may hold.
    QStringList LoadNoticeKeys(bool withExpert) const;
    // Whether the last load took the value of the parameter at theIndex (catalogue order) from
    // the file.
    bool HasTakenValue(qsizetype theIndex) const;
    // Every key of the file as last loaded or saved, with its text as QSettings reads it.
    FileOutcome<QMap<QString, QString>> FileKeyTexts() const;

private:
    // What a save onto theCurrent bytes keeps of another program's changes.
    struct OutsideMerge {
        QList<ConfigChange> Changes;
        QStringList Conflicts;
        QSet<QString> KeptKeys;
    };

    bool IsLoadedFile(const QString &theFileName) const;
    OutsideMerge MergeWith(const QString &theFileName, const std::optional<QByteArray> &theCurrent,
                           bool withExpert, ConflictChoice theChoice) const;
    // Whether the pilot agreed to a save onto theCurrent bytes.
    bool IsAgreed(const QString &theFileName, const std::optional<QByteArray> &theCurrent,
                  const OutsideMerge &theMerge, const SavePreview *theAgreedPreview) const;
    void Remember(const QString &theFileName, const QByteArray &theContent,
                  const QString &theVolume);
    // The file's bytes as they are now, none when it does not exist; refused when the loaded
    // file is no longer on the file system it was loaded from (see ConfigFileReader::Volume).
    FileOutcome<std::optional<QByteArray>> Current(const QString &theFileName) const;
    FileOutcome<const SavePlan *> PlanOn(const std::optional<QByteArray> &theContent,
                                         bool withExpert, const QSet<QString> &theKeptKeys) const;

    // The catalogue is fixed; the file sets its parameters' values through their setters.
    const CelvariConfig &myConfig;
    // The file's bytes as last loaded or saved, to tell another program's change.
    std::optional<QByteArray> myFileContent;
    // The parameters' values as last loaded or saved: what differs from them is the pilot's.
    std::optional<ConfigSnapshot> myBaseValues;
    // The file last loaded or saved (absolute, and as it was named), and the file system that it
    // lay on then.
    QString myFileName;
    QString myGivenFileName;
    QString myVolume;
    // Of each parameter's line whose value the last load took: the value as the line states it,
    // viewed in the loaded text (which is never changed), and whether the value held after the
    // load was sure to hold what the line states, with that value, so that the notice reads the
    // line again only once the value has moved.
    struct TakenLine {
        QStringView Text; // null where the load took no value
        bool IsHeld = false;
        quint64 HeldBits = 0;
        QString HeldText;
        bool IsHeldBy(const ConfigValue &theParameter) const;
    };
    QString myLoadedText;
    QList<TakenLine> myTakenLines;
    QStringList myLoadRemarks;
    QStringList myNoNumberKeys;
    QStringList myRefusedTextKeys;
    mutable std::optional<SavePlan> myPlan;
};

#endif // CONFIGFILE_H
