#ifndef CONFIGFILE_H
#define CONFIGFILE_H

#include "configchange.h"
#include "savepreview.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class CelvariConfig;

// The reader and writer of the device's configuration file for one parameter set, with what the
// file held when it was last loaded or saved, so that another program's change is told.
class ConfigFile
{
    Q_DECLARE_TR_FUNCTIONS(ConfigFile)

public:
    explicit ConfigFile(const CelvariConfig &theConfig);
    ConfigFile(const ConfigFile &) = delete;
    ConfigFile &operator=(const ConfigFile &) = delete;

    // Both return false, with the reason in ErrorString(), when the file cannot be read or
    // written. A failed load changes no parameter; a failed save changes no file. Each works on
    // the file's bytes as they are now, never on what QSettings read of the path before.
    // What a load starts from: the values held (a file's keys merge into them), or the defaults,
    // so that the parameters hold the file as the device reads it.
    enum LoadBase { OntoValues, OntoDefaults };
    bool Load(const QString &theFileName, bool withExpert, LoadBase theBase = OntoValues);
    // A save writes only onto the bytes that theAgreedPreview was worked out on or, without one,
    // onto the file as it was loaded (another file: as it is). A new file, or the loaded file
    // that another program deleted, starts from the loaded file's bytes, so that the keys the
    // editor does not hold are kept.
    bool Save(const QString &theFileName, bool withExpert,
              const SavePreview *theAgreedPreview = nullptr);
    // A device's file holds about a kilobyte; a larger file than this is refused unread, so that
    // a stray large file neither blocks the program nor exhausts its memory.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    // The reason of the last failed load or save, one sentence for a message box.
    QString ErrorString() const;
    // Whether the last save was refused because the file no longer held what it was to start
    // from: another program changed it.
    bool WasChangedBeforeSave() const { return myWasChangedBeforeSave; }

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
    // What Save would do to the file as it is now; nothing when that cannot be worked out.
    std::optional<SavePreview> PreviewSave(const QString &theFileName, bool withExpert) const;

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
    // Why theFileName cannot be read, or a null text when it can; its bytes go to theContent.
    static QString ReadFile(const QString &theFileName, bool mayBeMissing, QByteArray &theContent);
    // Why theFileName must not be replaced, or a null text.
    static QString WriteProblem(const QString &theFileName);
    bool IsLoadedFile(const QString &theFileName) const;
    void Remember(const QString &theFileName, const QByteArray &theContent);

    // The catalogue is fixed; the file sets its parameters' values through their setters.
    const CelvariConfig &myConfig;
    QString myErrorString;
    // The file's bytes as last loaded or saved, to tell another program's change.
    std::optional<QByteArray> myFileContent;
    // The file last loaded or saved, and the file system that its folder lay on then.
    QString myFileName;
    QString myFolderVolume;
    bool myWasChangedBeforeSave = false;
    // The value of each parameter's line that the last load took, as the line states it (a null
    // view where it took none), viewed in the loaded text, which is never changed.
    QString myLoadedText;
    QList<QStringView> myLineTexts;
    QStringList myLoadRemarks;
    QStringList myNoNumberKeys;
    mutable std::optional<TrialSave> myTrialSave;
};

#endif // CONFIGFILE_H
