#include "configfile.h"

#include "celvariconfig.h"
#include "configfilereader.h"
#include "configfilescan.h"
#include "confignotice.h"
#include "filelock.h"
#include "safecommit.h"
#include "saveleftovers.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace
{

bool IsAdmitted(const ConfigValue *theParameter, bool withExpert)
{
    return withExpert || !theParameter->IsExpert();
}

// The file system that theFileName's folder lies on, or a null text when the folder is gone. A
// card's mount folder stays behind when the card is pulled, then on the computer's own disk.
QString FolderVolume(const QString &theFileName)
{
    const QString folder = QFileInfo(theFileName).absolutePath();
#ifdef Q_OS_UNIX
    // Every Open asks this: the folder's device number names its file system at the cost of
    // one stat, where QStorageInfo reads the whole mount table.
    struct stat status = {};
    return ::stat(QFile::encodeName(folder).constData(), &status) == 0
               ? QString::number(quint64(status.st_dev))
               : QString();
#else
    const QStorageInfo volume(folder);
    return volume.isValid()
               ? volume.rootPath() + QLatin1Char('\n') + QString::fromLocal8Bit(volume.device())
               : QString();
#endif
}

} // namespace

ConfigFile::ConfigFile(const CelvariConfig &theConfig) : myConfig(theConfig) {}

bool ConfigFile::IsLoadedFile(const QString &theFileName) const
{
    return !myFileName.isEmpty() && QFileInfo(theFileName).absoluteFilePath() == myFileName;
}

void ConfigFile::Remember(const QString &theFileName, const QByteArray &theContent)
{
    myFileContent = theContent;
    myFileName = QFileInfo(theFileName).absoluteFilePath();
    myFolderVolume = FolderVolume(theFileName);
}

FileOutcome<> ConfigFile::Load(const QString &theFileName, bool withExpert, LoadBase theBase)
{
#ifdef Q_OS_WIN
    // Windows refuses to replace a file that another process holds open, and keeps the new file
    // closed to others for a moment after the rename: so this program's reads wait for its saves
    // and keep out of them. (Elsewhere a read takes no lock: it writes nothing.) A read is sound
    // without the lock; one not taken costs only that.
    const FileLock lock(theFileName);
#endif
    const FileOutcome<QByteArray> content = ConfigFileReader::ReadBytes(theFileName);
    if (!content) {
        return content.Failure();
    }
    const QStringList &keys = myConfig.ParameterKeys();
    const ConfigFileScan scan(*content, keys);
    if (!scan.Problem().isNull()) {
        return FileFailure(scan.Problem());
    }
    const FileOutcome<QVariantList> values = ConfigFileReader::ReadValues(theFileName, scan, keys);
    if (!values) {
        return values.Failure();
    }
    const QVector<ConfigValue *> &parameters = myConfig.Parameters();
    myLoadedText = scan.Text();
    myLineTexts.fill(QStringView(), parameters.size());
    myLoadRemarks.clear();
    myNoNumberKeys.clear();
    for (const qsizetype index : myConfig.UnitsFirst()) {
        ConfigValue *parameter = parameters.at(index);
        const QString &key = keys.at(index);
        const QVariant &value = values->at(index);
        if (!IsAdmitted(parameter, withExpert)) {
            continue;
        }
        const QStringView lineText = scan.LineText(index);
        const bool isTaken = value.isValid() && parameter->LoadFromSettings(value, lineText);
        // The device takes its default for a key the file lacks or states no number for.
        if (!isTaken && theBase == OntoDefaults) {
            parameter->ResetToDefault();
        }
        if (!value.isValid()) {
            continue;
        }
        if (!isTaken) {
            myLoadRemarks.append(
                ConfigNotice::NoNumberLine(key, lineText.toString(), parameter->GetFileText()));
            myNoNumberKeys.append(key);
            continue;
        }
        myLineTexts[index] = lineText;
        if (scan.IsWindows1252() &&
            std::any_of(lineText.cbegin(), lineText.cend(),
                        [](QChar theCharacter) { return theCharacter.unicode() > 0x7F; })) {
            myLoadRemarks.append(ConfigNotice::Windows1252Line(key));
        }
    }
    myLoadRemarks += scan.Remarks();
    Remember(theFileName, *content);
    myPlan.reset();
    return {};
}

FileOutcome<> ConfigFile::Save(const QString &theFileName, bool withExpert,
                               const SavePreview *theAgreedPreview)
{
    const FileLock lock(theFileName);
    if (!lock.Error().isNull()) {
        return FileFailure(lock.Error());
    }
    // A save cleans up after a killed one: it writes in the folder anyway, and Open only reads.
    SaveLeftovers::Remove(theFileName);
    const FileOutcome<std::optional<QByteArray>> current = Current(theFileName);
    if (!current) {
        return current.Failure();
    }
    // An unreadable file would be rewritten without the keys of other programs; a file that
    // can be written but not read is named as unreadable.
    const FileOutcome<> replaceable = SafeCommit::CheckReplaceable(theFileName);
    if (!replaceable) {
        return replaceable;
    }
    const bool isAsExpected = theAgreedPreview
                                  ? theAgreedPreview->FileContent == *current
                                  : !IsLoadedFile(theFileName) || *current == myFileContent;
    if (!isAsExpected) {
        return FileFailure::ChangedOutside();
    }
    const FileOutcome<const SavePlan *> plan = PlanOn(*current, withExpert);
    if (!plan) {
        return plan.Failure();
    }
    const FileOutcome<> written = SafeCommit::Write(theFileName, (*plan)->SavedContent(), *current);
    if (written || written.IsAfterCommit()) {
        Remember(theFileName, (*plan)->SavedContent());
    }
    return written;
}

FileOutcome<SavePreview> ConfigFile::PreviewSave(const QString &theFileName, bool withExpert) const
{
#ifdef Q_OS_WIN
    const FileLock lock(theFileName); // as in Load
#endif
    const FileOutcome<std::optional<QByteArray>> current = Current(theFileName);
    if (!current) {
        return current.Failure();
    }
    const FileOutcome<const SavePlan *> plan = PlanOn(*current, withExpert);
    if (!plan) {
        return plan.Failure();
    }
    SavePreview preview;
    preview.FileContent = *current;
    preview.Changes = (*plan)->Changes();
    preview.RewrittenLines = (*plan)->RewrittenLines();
    // What the file held when it was loaded says nothing about another file.
    preview.IsChangedOutside =
        IsLoadedFile(theFileName) && myFileContent && *current != myFileContent;
    preview.IsDeleted = preview.IsChangedOutside && !*current;
    if (preview.IsChangedOutside && *current) {
        preview.OutsideChanges =
            SavePlan::Differences(SavePlan::KeyTexts(*myFileContent, myConfig.ParameterKeys()),
                                  SavePlan::KeyTexts(**current, myConfig.ParameterKeys()));
    }
    if (*current) {
        preview.OwnerChange = SafeCommit::OwnerChange(theFileName);
    }
    return preview;
}

QList<ConfigChange> ConfigFile::AdjustedValues(bool withExpert) const
{
    const QVector<ConfigValue *> &parameters = myConfig.Parameters();
    QMap<QString, QString> escapedTexts; // their written form is left to QSettings
    for (qsizetype index = 0; index < myLineTexts.size(); ++index) {
        const ConfigValue *parameter = parameters.at(index);
        if (parameter->GetType() == ConfigValue::TypeString && !myLineTexts.at(index).isNull() &&
            !SavePlan::PlainWrittenText(parameter->GetValueString())) {
            escapedTexts.insert(parameter->GetKey(), parameter->GetValueString());
        }
    }
    const QMap<QString, QString> escapedWritten =
        escapedTexts.isEmpty() ? escapedTexts : SavePlan::WrittenTexts(escapedTexts);
    QList<ConfigChange> adjusted;
    for (qsizetype index = 0; index < myLineTexts.size(); ++index) {
        const ConfigValue *parameter = parameters.at(index);
        const QString key = parameter->GetKey();
        const QStringView lineText = myLineTexts.at(index);
        if (!IsAdmitted(parameter, withExpert) || lineText.isNull()) {
            continue;
        }
        const auto isWritten = [&escapedWritten, &key, parameter](QStringView theLineText) {
            const QString written = SavePlan::PlainWrittenText(parameter->GetValueString())
                                        .value_or(escapedWritten.value(key));
            return theLineText == written ||
                   ConfigFileReader::Unquoted(theLineText) == ConfigFileReader::Unquoted(written);
        };
        const bool isHeld = parameter->GetType() == ConfigValue::TypeString
                                ? isWritten(lineText)
                                : parameter->HoldsFileText(ConfigFileReader::Unquoted(lineText));
        if (!isHeld) {
            adjusted.append({key, lineText.toString(), parameter->GetFileText()});
        }
    }
    return adjusted;
}

QStringList ConfigFile::LoadNoticeLines(bool withExpert) const
{
    return ConfigNotice::ChangeLines(AdjustedValues(withExpert)) + myLoadRemarks;
}

QStringList ConfigFile::LoadNoticeKeys(bool withExpert) const
{
    QStringList keys = myNoNumberKeys;
    for (const ConfigChange &change : AdjustedValues(withExpert)) {
        keys.append(change.Key);
    }
    return keys;
}

FileOutcome<std::optional<QByteArray>> ConfigFile::Current(const QString &theFileName) const
{
    if (IsLoadedFile(theFileName) && FolderVolume(theFileName) != myFolderVolume) {
        return FileFailure(tr("The file is no longer there; the instrument may have been removed. "
                              "Nothing was written: Save As keeps your changes in another file."));
    }
    return ConfigFileReader::ReadBytesIfAny(theFileName);
}

// The last plan is kept, so that the save after its question does not do the work again. A new
// file, or the loaded file that another program deleted, starts from the loaded file's bytes.
FileOutcome<const SavePlan *> ConfigFile::PlanOn(const std::optional<QByteArray> &theContent,
                                                 bool withExpert) const
{
    const QByteArray base = theContent.value_or(myFileContent.value_or(QByteArray()));
    if (!myPlan || !myPlan->IsFor(myConfig, base, withExpert)) {
        FileOutcome<SavePlan> plan = SavePlan::Make(myConfig, base, withExpert);
        if (!plan) {
            return plan.Failure();
        }
        myPlan = std::move(*plan);
    }
    return &*myPlan;
}
