#include "configfile.h"

#include "celvariconfig.h"
#include "configfilereader.h"
#include "configfilescan.h"
#include "confignotice.h"
#include "configsnapshot.h"
#include "filelock.h"
#include "safecommit.h"
#include "saveleftovers.h"
#include "settingsline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace
{

bool IsAdmitted(const ConfigValue *theParameter, bool withExpert)
{
    return withExpert || !theParameter->IsExpert();
}

} // namespace

ConfigFile::ConfigFile(const CelvariConfig &theConfig) : myConfig(theConfig) {}

bool ConfigFile::IsLoadedFile(const QString &theFileName) const
{
    return !myFileName.isEmpty() && QFileInfo(theFileName).absoluteFilePath() == myFileName;
}

void ConfigFile::Remember(const QString &theFileName, const QByteArray &theContent,
                          const QString &theVolume)
{
    myBaseValues.emplace(myConfig);
    myFileContent = theContent;
    // An absolute name stands for the same file at every load: its cleaned form is kept.
    if (theFileName != myGivenFileName || !QDir::isAbsolutePath(theFileName)) {
        myGivenFileName = theFileName;
        myFileName = QFileInfo(theFileName).absoluteFilePath();
    }
    myVolume = theVolume;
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
    QString volume;
    const FileOutcome<QByteArray> content = ConfigFileReader::ReadBytes(theFileName, &volume);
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
    myTakenLines.fill(TakenLine(), parameters.size());
    TakenLine *const takenLines = myTakenLines.data(); // detached once, not at each parameter
    myLoadRemarks.clear();
    myNoNumberKeys.clear();
    myRefusedTextKeys.clear();
    for (const qsizetype index : myConfig.UnitsFirst()) {
        ConfigValue *parameter = parameters.at(index);
        const QString &key = keys.at(index);
        const QVariant &value = values->at(index);
        if (!IsAdmitted(parameter, withExpert)) {
            continue;
        }
        const QStringView lineText = scan.LineText(index);
        const ConfigValue::Taken taken = parameter->LoadFromSettings(value, lineText);
        const bool isTaken = taken != ConfigValue::Taken::No;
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
        TakenLine &line = takenLines[index];
        line.Text = lineText;
        // Taken exactly from what QSettings read, where that is the line's own text: then it
        // holds what the line states, and a text needs no escape to be written so.
        const bool isText = parameter->GetType() == ConfigValue::TypeString;
        line.IsHeld =
            taken == ConfigValue::Taken::Exactly && value.typeId() == QMetaType::QString &&
            *static_cast<const QString *>(value.constData()) == SettingsLine::Unquoted(lineText);
        if (isText) {
            line.HeldText = parameter->GetValueString();
            line.IsHeld = line.IsHeld && SavePlan::IsWrittenPlainly(line.HeldText);
            if (const std::optional<char32_t> refused = parameter->FitText(line.HeldText).Refused) {
                myLoadRemarks.append(ConfigNotice::RefusedCharacterLine(key, *refused));
                myRefusedTextKeys.append(key);
            }
        } else {
            line.HeldBits = parameter->GetValueUInt64();
        }
        if (scan.IsWindows1252() &&
            std::any_of(lineText.cbegin(), lineText.cend(),
                        [](QChar theCharacter) { return theCharacter.unicode() > 0x7F; })) {
            myLoadRemarks.append(ConfigNotice::Windows1252Line(key));
        }
    }
    myLoadRemarks += scan.Remarks();
    Remember(theFileName, *content, volume);
    myPlan.reset();
    return {};
}

FileOutcome<> ConfigFile::CheckSavable(const QString &theFileName) const
{
    const FileLock lock(theFileName);
    if (!lock.Outcome()) {
        return lock.Outcome();
    }
    const FileOutcome<std::optional<QByteArray>> current = Current(theFileName);
    if (!current) {
        return current.Failure();
    }
    return SafeCommit::CheckReplaceable(theFileName);
}

FileOutcome<> ConfigFile::Save(const QString &theFileName, bool withExpert,
                               const SavePreview *theAgreedPreview, ConflictChoice theChoice)
{
    const FileLock lock(theFileName);
    if (!lock.Outcome()) {
        return FileFailure::NothingWritten(lock.Outcome().Failure());
    }
    // A save cleans up after a killed one: it writes in the folder anyway, and Open only reads.
    SaveLeftovers::Remove(theFileName);
    // Another program that keeps writing the file does not keep the pilot's changes out of it:
    // they go onto the file as it is at the commit.
    constexpr int Attempts = 5;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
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
        const OutsideMerge merge = MergeWith(theFileName, *current, withExpert, theChoice);
        if (!IsAgreed(theFileName, *current, merge, theAgreedPreview)) {
            return FileFailure::ChangedOutside();
        }
        const FileOutcome<const SavePlan *> plan = PlanOn(*current, withExpert, merge.KeptKeys);
        if (!plan) {
            return FileFailure::NothingWritten(plan.Failure());
        }
        const SavePlan *planned = *plan;
        const FileOutcome<> written = SafeCommit::Write(
            theFileName, planned->SavedContent(), *current,
            [planned](const QString &theWrittenFile) { return planned->Verify(theWrittenFile); });
        if (written.IsChangedOutside() && theAgreedPreview && IsLoadedFile(theFileName)) {
            continue;
        }
        if (!written && !written.IsAfterCommit()) {
            // A plan that did not come through is worked out anew next time.
            myPlan.reset();
            return written.IsChangedOutside()
                       ? written
                       : FileOutcome<>(FileFailure::NothingWritten(written.Failure()));
        }
        Remember(theFileName, planned->SavedContent(), ConfigFileReader::Volume(theFileName));
        // The parameters take the other program's values that the save kept, as a load would.
        if (!merge.KeptKeys.isEmpty()) {
            (void)Load(theFileName, withExpert);
        }
        return written;
    }
    return FileFailure::ChangedOutside();
}

FileOutcome<SavePreview> ConfigFile::PreviewSave(const QString &theFileName, bool withExpert,
                                                 ConflictChoice theChoice) const
{
#ifdef Q_OS_WIN
    const FileLock lock(theFileName); // as in Load
#endif
    const FileOutcome<std::optional<QByteArray>> current = Current(theFileName);
    if (!current) {
        return current.Failure();
    }
    const OutsideMerge merge = MergeWith(theFileName, *current, withExpert, theChoice);
    const FileOutcome<const SavePlan *> plan = PlanOn(*current, withExpert, merge.KeptKeys);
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
    preview.OutsideChanges = merge.Changes;
    preview.Conflicts = merge.Conflicts;
    if (*current) {
        preview.OwnerChange = SafeCommit::OwnerChange(theFileName);
        preview.OtherNames = SafeCommit::OtherNames(theFileName);
    }
    return preview;
}

bool ConfigFile::TakenLine::IsHeldBy(const ConfigValue &theParameter) const
{
    return IsHeld && (theParameter.GetType() == ConfigValue::TypeString
                          ? theParameter.GetValueString() == HeldText
                          : theParameter.GetValueUInt64() == HeldBits);
}

QList<ConfigChange> ConfigFile::AdjustedValues(bool withExpert) const
{
    const QVector<ConfigValue *> &parameters = myConfig.Parameters();
    // The parameters that may no longer hold what their lines state, and the texts among them
    // that a save writes as QSettings escapes them.
    QList<qsizetype> unsure;
    QMap<QString, QString> escapedTexts;
    for (qsizetype index = 0; index < myTakenLines.size(); ++index) {
        const ConfigValue *parameter = parameters.at(index);
        const TakenLine &line = myTakenLines.at(index);
        if (!IsAdmitted(parameter, withExpert) || line.Text.isNull() || line.IsHeldBy(*parameter)) {
            continue;
        }
        unsure.append(index);
        if (parameter->GetType() == ConfigValue::TypeString &&
            !SavePlan::IsWrittenPlainly(parameter->GetValueString())) {
            escapedTexts.insert(parameter->GetKey(), parameter->GetValueString());
        }
    }
    const QMap<QString, QString> escapedWritten =
        escapedTexts.isEmpty() ? escapedTexts : SavePlan::WrittenTexts(escapedTexts);
    QList<ConfigChange> adjusted;
    for (const qsizetype index : std::as_const(unsure)) {
        const ConfigValue *parameter = parameters.at(index);
        const QStringView lineText = myTakenLines.at(index).Text;
        bool isHeld = false;
        if (parameter->GetType() == ConfigValue::TypeString) {
            const QString written = SavePlan::PlainWrittenText(parameter->GetValueString())
                                        .value_or(escapedWritten.value(parameter->GetKey()));
            isHeld = lineText == written ||
                     SettingsLine::Unquoted(lineText) == SettingsLine::Unquoted(written);
        } else {
            isHeld = parameter->HoldsFileText(SettingsLine::Unquoted(lineText));
        }
        if (!isHeld) {
            adjusted.append({parameter->GetKey(), lineText.toString(), parameter->GetFileText()});
        }
    }
    return adjusted;
}

QStringList ConfigFile::LoadNoticeLines(bool withExpert) const
{
    // A text with a character that no text may hold is named for that alone.
    QList<ConfigChange> adjusted = AdjustedValues(withExpert);
    adjusted.removeIf([this](const ConfigChange &theChange) {
        return myRefusedTextKeys.contains(theChange.Key);
    });
    return ConfigNotice::ChangeLines(adjusted) + myLoadRemarks;
}

QStringList ConfigFile::LoadNoticeKeys(bool withExpert) const
{
    QStringList keys = myNoNumberKeys + myRefusedTextKeys;
    for (const ConfigChange &change : AdjustedValues(withExpert)) {
        if (!keys.contains(change.Key)) {
            keys.append(change.Key);
        }
    }
    return keys;
}

bool ConfigFile::HasTakenValue(qsizetype theIndex) const
{
    return theIndex >= 0 && theIndex < myTakenLines.size() &&
           !myTakenLines.at(theIndex).Text.isNull();
}

FileOutcome<QMap<QString, QString>> ConfigFile::FileKeyTexts() const
{
    if (!myFileContent) {
        return QMap<QString, QString>();
    }
    return SavePlan::ReadKeyTexts(*myFileContent, myConfig.ParameterKeys());
}

FileOutcome<std::optional<QByteArray>> ConfigFile::Current(const QString &theFileName) const
{
    if (IsLoadedFile(theFileName) && ConfigFileReader::Volume(theFileName) != myVolume) {
        return FileFailure(tr("The file is no longer there; the instrument may have been removed. "
                              "Nothing was written: Save As keeps your changes in another file."));
    }
    return ConfigFileReader::ReadBytesIfAny(theFileName);
}

// The last plan is kept, so that the save after its question does not do the work again. A new
// file, or the loaded file that another program deleted, starts from the loaded file's bytes.
FileOutcome<const SavePlan *> ConfigFile::PlanOn(const std::optional<QByteArray> &theContent,
                                                 bool withExpert,
                                                 const QSet<QString> &theKeptKeys) const
{
    const QByteArray base = theContent.value_or(myFileContent.value_or(QByteArray()));
    if (!myPlan || !myPlan->IsFor(myConfig, base, withExpert, theKeptKeys)) {
        FileOutcome<SavePlan> plan = SavePlan::Make(myConfig, base, withExpert, theKeptKeys);
        if (!plan) {
            return plan.Failure();
        }
        myPlan = std::move(*plan);
    }
    return &*myPlan;
}

ConfigFile::OutsideMerge ConfigFile::MergeWith(const QString &theFileName,
                                               const std::optional<QByteArray> &theCurrent,
                                               bool withExpert, ConflictChoice theChoice) const
{
    OutsideMerge merge;
    if (!IsLoadedFile(theFileName) || !myFileContent || !theCurrent ||
        *theCurrent == *myFileContent) {
        return merge;
    }
    const QStringList &keys = myConfig.ParameterKeys();
    merge.Changes = SavePlan::Differences(SavePlan::KeyTexts(*myFileContent, keys),
                                          SavePlan::KeyTexts(*theCurrent, keys));
    const ConfigSnapshot values(myConfig);
    for (const ConfigChange &change : std::as_const(merge.Changes)) {
        const qsizetype index = keys.indexOf(change.Key);
        if (index < 0 || !IsAdmitted(myConfig.Parameters().at(index), withExpert)) {
            continue; // kept anyway: the save writes onto the file as it is
        }
        const bool isMine = myBaseValues && !values.IsSame(*myBaseValues, int(index));
        if (isMine) {
            merge.Conflicts.append(change.Key);
        }
        if (!isMine || theChoice == ConflictChoice::KeepTheirs) {
            merge.KeptKeys.insert(change.Key);
        }
    }
    return merge;
}

bool ConfigFile::IsAgreed(const QString &theFileName, const std::optional<QByteArray> &theCurrent,
                          const OutsideMerge &theMerge, const SavePreview *theAgreedPreview) const
{
    if (!theAgreedPreview) {
        return !IsLoadedFile(theFileName) || theCurrent == myFileContent;
    }
    if (theAgreedPreview->FileContent == theCurrent) {
        return true;
    }
    // The loaded file changed again since the question: still agreed while the save writes the
    // pilot's changes onto it and no new key of both needs a choice. Another file is replaced
    // only as it was shown.
    const QStringList &agreed = theAgreedPreview->Conflicts;
    return IsLoadedFile(theFileName) && theCurrent.has_value() &&
           theAgreedPreview->FileContent.has_value() &&
           std::all_of(theMerge.Conflicts.cbegin(), theMerge.Conflicts.cend(),
                       [&agreed](const QString &theKey) { return agreed.contains(theKey); });
}
