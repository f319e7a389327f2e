#include "saveplan.h"

#include "celvariconfig.h"
#include "configfilereader.h"
#include "configfilescan.h"
#include "confignotice.h"
#include "scratchcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSettings>

#include <algorithm>

namespace
{

QMap<QString, QString> AllKeyTexts(const QSettings &theSettings)
{
    QMap<QString, QString> texts;
    for (const QString &key : theSettings.allKeys()) {
        if (!key.isEmpty()) { // a line "=value" has a key that QSettings cannot read
            texts.insert(key, ConfigValue::TextOf(theSettings.value(key)));
        }
    }
    return texts;
}

// The lines of theOldLines that the new content does not hold as they stand, except those of
// keys whose values change: those the value changes show.
QStringList RewrittenLinesOf(const QList<ConfigFileScan::Line> &theOldLines,
                             const QByteArray &theNewContent, const QList<ConfigChange> &theChanges)
{
    QHash<QString, int> newLines;
    for (QString line : QString::fromUtf8(theNewContent).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        ++newLines[line];
    }
    QSet<QString> changedKeys;
    for (const ConfigChange &change : theChanges) {
        changedKeys.insert(change.Key);
    }
    QStringList rewritten;
    for (const ConfigFileScan::Line &line : theOldLines) {
        using Use = ConfigFileScan::LineUse;
        if (line.Use == Use::Blank) {
            continue;
        }
        if (line.Use != Use::Dropped && newLines.value(line.Text) > 0) {
            --newLines[line.Text];
        } else if (line.Use == Use::Comment) {
            rewritten.append(ConfigNotice::DroppedCommentLine(line.Text));
        } else if (line.Use == Use::Dropped) {
            rewritten.append(ConfigNotice::DroppedLine(line.Text));
        } else if (line.Use == Use::Section || !changedKeys.contains(line.Key)) {
            rewritten.append(ConfigNotice::RewrittenLine(line.Text));
        }
    }
    return rewritten;
}

// QSettings' own form of a key: no slash at either end, none doubled.
bool IsNormalForm(const QString &theKey)
{
    return !theKey.startsWith(QLatin1Char('/')) && !theKey.endsWith(QLatin1Char('/')) &&
           !theKey.contains(QLatin1String("//"));
}

QString NormalForm(const QString &theKey)
{
    return theKey.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// A key such as "/QNH_Pa" or "QNH_Pa/" (from a line "[]" or "/QNH_Pa=") is no parameter's key
// when read, but QSettings writes it as QNH_Pa: the next load would find a value that the
// parameter never held.
bool HidesParameter(const QStringList &theKeys, const QSet<QString> &theParameterKeys)
{
    return std::any_of(
        theKeys.cbegin(), theKeys.cend(), [&theParameterKeys](const QString &theKey) {
            return !IsNormalForm(theKey) && theParameterKeys.contains(NormalForm(theKey));
        });
}

// QSettings can neither read nor remove a key that is not in its normal form, so all keys are
// set anew in that form, each with the value of its namesake in normal form; a key without one
// is dropped, as is the empty key.
void NormalizeKeys(QSettings &theSettings, const QStringList &theKeys)
{
    QVariantMap values;
    for (const QString &key : theKeys) {
        if (!key.isEmpty() && IsNormalForm(key)) {
            values.insert(key, theSettings.value(key));
        }
    }
    theSettings.clear();
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry) {
        theSettings.setValue(entry.key(), entry.value());
    }
}

// The texts of theKeys that the settings hold.
QMap<QString, QString> KeyTextsOf(const QSettings &theSettings, const QStringList &theKeys)
{
    QMap<QString, QString> texts;
    for (const QString &key : theKeys) {
        if (theSettings.contains(key)) {
            texts.insert(key, ConfigValue::TextOf(theSettings.value(key)));
        }
    }
    return texts;
}

// Room for QSettings' lock file, its rewrite beside the copy and what that adds: far more than
// a save needs, so that a folder that was too full for it is too full for the probe.
constexpr qint64 ProbeMargin = 64 * 1024;

// Whether QSettings reads theValue back as it writes it: a text or a list of texts of whole
// characters without control characters or replaced bytes, not one of its "@" forms.
bool IsPlainText(const QVariant &theValue)
{
    const auto isPlain = [](const QString &theText) {
        // Half a surrogate pair does not survive the UTF-8 of the file.
        return QString::fromUtf8(theText.toUtf8()) == theText &&
               std::none_of(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
                   return theCharacter.unicode() < 0x20 ||
                          theCharacter == QChar::ReplacementCharacter;
               });
    };
    if (theValue.typeId() == QMetaType::QString) {
        return isPlain(theValue.toString());
    }
    if (theValue.typeId() == QMetaType::QStringList) {
        const QStringList elements = theValue.toStringList();
        return std::all_of(elements.cbegin(), elements.cend(), isPlain);
    }
    return false;
}

// theTexts by the keys' normal form, as a file read back names them; the empty key, which
// QSettings cannot read, left out.
QMap<QString, QString> InNormalForm(const QMap<QString, QString> &theTexts)
{
    QMap<QString, QString> texts;
    for (auto entry = theTexts.cbegin(); entry != theTexts.cend(); ++entry) {
        const QString key = NormalForm(entry.key());
        if (!key.isEmpty() && !entry.key().endsWith(QLatin1Char('/'))) {
            texts.insert(key, entry.value());
        }
    }
    return texts;
}

// Why the copy that QSettings wrote in the scratch folder came out wrong: QSettings does not
// tell, so a copy of theSize bytes is written there to hear the system's reason.
FileFailure CopyProblem(qint64 theSize, const QString &theFallback)
{
    const ScratchCopy probe(QByteArray(theSize, '\n'));
    return probe.Outcome() ? ScratchCopy::NotWhole(theFallback) : probe.Outcome().Failure();
}

} // namespace

QList<ConfigChange> SavePlan::Differences(const QMap<QString, QString> &theBefore,
                                          const QMap<QString, QString> &theAfter)
{
    QStringList keys = theBefore.keys() + theAfter.keys();
    keys.sort();
    keys.removeDuplicates();
    QList<ConfigChange> changes;
    for (const QString &key : std::as_const(keys)) {
        const auto before = theBefore.constFind(key);
        const auto after = theAfter.constFind(key);
        const bool isInBefore = before != theBefore.cend();
        const bool isInAfter = after != theAfter.cend();
        if (isInBefore != isInAfter || (isInBefore && *before != *after)) {
            changes.append({key, isInBefore ? *before : QString(), isInAfter ? *after : QString()});
        }
    }
    return changes;
}

bool SavePlan::IsWrittenPlainly(const QString &theText)
{
    return !theText.startsWith(QLatin1Char('@')) &&
           std::none_of(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
               return theCharacter == QLatin1Char('"') || theCharacter == QLatin1Char('\\') ||
                      theCharacter.unicode() < 0x20 || theCharacter.unicode() == 0x7F;
           });
}

std::optional<QString> SavePlan::PlainWrittenText(const QString &theText)
{
    if (!IsWrittenPlainly(theText)) {
        return std::nullopt;
    }
    const bool needsQuotes =
        theText.startsWith(QLatin1Char(' ')) || theText.endsWith(QLatin1Char(' ')) ||
        std::any_of(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
            return theCharacter == QLatin1Char(',') || theCharacter == QLatin1Char(';') ||
                   theCharacter == QLatin1Char('=');
        });
    return needsQuotes ? QLatin1Char('"') + theText + QLatin1Char('"') : theText;
}

QMap<QString, QString> SavePlan::WrittenTexts(const QMap<QString, QString> &theTexts)
{
    const ScratchCopy copy{QByteArray()};
    {
        QSettings settings(copy.FileName(), QSettings::IniFormat);
        settings.setAtomicSyncRequired(false);
        for (auto entry = theTexts.cbegin(); entry != theTexts.cend(); ++entry) {
            settings.setValue(entry.key(), entry.value());
        }
    }
    QFile file(copy.FileName());
    QMap<QString, QString> written;
    if (file.open(QIODevice::ReadOnly)) {
        const QStringList keys = theTexts.keys();
        const ConfigFileScan scan(file.readAll(), keys);
        for (const QString &key : keys) {
            written.insert(key, scan.LineText(key));
        }
    }
    return written;
}

QMap<QString, QString> SavePlan::KeyTexts(const QByteArray &theContent,
                                          const QStringList &theParameterKeys)
{
    const FileOutcome<QMap<QString, QString>> texts = ReadKeyTexts(theContent, theParameterKeys);
    return texts ? *texts : QMap<QString, QString>();
}

FileOutcome<QMap<QString, QString>> SavePlan::ReadKeyTexts(const QByteArray &theContent,
                                                           const QStringList &theParameterKeys)
{
    const ScratchCopy copy(ConfigFileScan(theContent, theParameterKeys).ContentForReading());
    if (!copy.Outcome()) {
        return copy.Outcome().Failure();
    }
    return AllKeyTexts(QSettings(copy.FileName(), QSettings::IniFormat));
}

FileOutcome<SavePlan> SavePlan::Make(const CelvariConfig &theConfig, const QByteArray &theContent,
                                     bool withExpert, const QSet<QString> &theKeptKeys)
{
    const QStringList &parameterKeys = theConfig.ParameterKeys();
    const ConfigFileScan scan(theContent, parameterKeys);
    if (!scan.Problem().isNull()) { // another program has changed the file since it was loaded
        return FileFailure(scan.Problem());
    }
    const ScratchCopy copy(scan.ContentForReading());
    if (!copy.Outcome()) {
        return copy.Outcome().Failure();
    }
    SavePlan plan;
    plan.myContent = theContent;
    plan.myValues = theConfig.Values();
    plan.myWithExpert = withExpert;
    plan.myKeptKeys = theKeptKeys;
    plan.myLines = scan.LineUses();
    plan.myIsWindows1252 = scan.IsWindows1252();
    QSettings settings(copy.FileName(), QSettings::IniFormat);
    // The copy lies off the device and is checked below: it needs no atomic write.
    settings.setAtomicSyncRequired(false);
    const QStringList keys = scan.HasKeysInOtherForms() ? settings.allKeys() : QStringList();
    // Other keys change only when keys are put in their normal form: only then are all
    // compared.
    const bool isNormalizing =
        HidesParameter(keys, QSet<QString>(parameterKeys.cbegin(), parameterKeys.cend()));
    plan.myBefore = isNormalizing ? AllKeyTexts(settings) : KeyTextsOf(settings, parameterKeys);
    if (isNormalizing) {
        NormalizeKeys(settings, keys);
    }
    for (const ConfigValue *parameter : theConfig.Parameters()) {
        if ((withExpert || !parameter->IsExpert()) && !theKeptKeys.contains(parameter->GetKey())) {
            parameter->SaveToSettings(&settings);
        }
    }
    plan.myAfter = isNormalizing ? AllKeyTexts(settings) : KeyTextsOf(settings, parameterKeys);
    plan.myExpected = InNormalForm(AllKeyTexts(settings));
    // Other programs' values that QSettings does not read back as it writes them are not
    // compared, nor those of keys not in their normal form ("/Note" from a line "\\Note="),
    // which QSettings keeps but cannot be asked for.
    for (const QString &key : settings.allKeys()) {
        if (!IsNormalForm(key) ||
            (!parameterKeys.contains(key) && !IsPlainText(settings.value(key)))) {
            plan.myUncomparedKeys.insert(NormalForm(key));
        }
    }
    settings.sync();
    // status() keeps only its first error, so after a parse error it cannot tell a failed
    // write: the commit reads what was written back in any case.
    if (settings.status() == QSettings::AccessError) {
        return CopyProblem(4 * theContent.size() + ProbeMargin, tr("QSettings could not write it"));
    }
    const FileOutcome<QByteArray> saved = ConfigFileReader::ReadBytes(copy.FileName());
    if (!saved) {
        return saved.Failure();
    }
    plan.mySavedContent = *saved;
    return plan;
}

bool SavePlan::IsFor(const CelvariConfig &theConfig, const QByteArray &theContent, bool withExpert,
                     const QSet<QString> &theKeptKeys) const
{
    return myContent == theContent && myWithExpert == withExpert && myKeptKeys == theKeptKeys &&
           myValues == theConfig.Values();
}

QList<ConfigChange> SavePlan::Changes() const
{
    return Differences(myBefore, myAfter);
}

QStringList SavePlan::RewrittenLines() const
{
    QStringList lines = RewrittenLinesOf(myLines, mySavedContent, Changes());
    // The file's text as a whole: what no line of it shows.
    const QByteArray byteOrderMark("\xEF\xBB\xBF");
    if (myContent.contains('\r') && !mySavedContent.contains('\r')) {
        lines.prepend(ConfigNotice::RewrittenLineEndsLine());
    }
    if (myContent.startsWith(byteOrderMark) && !mySavedContent.startsWith(byteOrderMark)) {
        lines.prepend(ConfigNotice::DroppedByteOrderMarkLine());
    }
    if (myIsWindows1252) {
        lines.prepend(ConfigNotice::Windows1252SaveLine());
    }
    return lines;
}

FileOutcome<> SavePlan::Verify(const QString &theWrittenFile) const
{
    const FileOutcome<QByteArray> written = ConfigFileReader::ReadBytes(theWrittenFile);
    if (!written) {
        return written.Failure();
    }
    if (*written != mySavedContent) {
        return FileFailure(tr("The new file %1 reads back otherwise than it was written.")
                               .arg(QDir::toNativeSeparators(theWrittenFile)));
    }
    const FileOutcome<QMap<QString, QString>> texts =
        ConfigFileReader::ReadKeyTexts(theWrittenFile);
    if (!texts) {
        return texts.Failure();
    }
    // A write cut short ends inside a line or lacks the lines after the cut. The values are
    // compared too, but for other programs' values in forms that QSettings itself writes
    // otherwise than it reads them.
    const QMap<QString, QString> readBack = InNormalForm(*texts);
    const bool endsWhole = mySavedContent.isEmpty() || mySavedContent.endsWith('\n');
    const QString otherKey = KeyReadOtherwise(readBack);
    if (endsWhole && otherKey.isNull()) {
        return {};
    }
    // QSettings does not say why its copy came out wrong; a copy of the size at stake tells
    // whether the folder had room.
    const ScratchCopy probe(
        QByteArray(4 * (myContent.size() + mySavedContent.size()) + ProbeMargin, '\n'));
    if (!probe.Outcome()) {
        return probe.Outcome().Failure();
    }
    if (!endsWhole) {
        return ScratchCopy::NotWhole(tr("it ends inside a line"));
    }
    // Whole, with room to spare: QSettings itself writes this key otherwise than it reads it.
    return FileFailure(tr("The key %1 cannot be written back as the file states it, so the file "
                          "cannot be saved as it stands. Nothing was written.")
                           .arg(otherKey),
                       FileFailure::Cause::Unkeepable);
}

QString SavePlan::KeyReadOtherwise(const QMap<QString, QString> &theReadBack) const
{
    QStringList keys = theReadBack.keys() + myExpected.keys();
    keys.sort();
    keys.removeDuplicates();
    for (const QString &key : std::as_const(keys)) {
        const auto read = theReadBack.constFind(key);
        const auto expected = myExpected.constFind(key);
        if (read == theReadBack.cend() || expected == myExpected.cend() ||
            (!myUncomparedKeys.contains(key) && *read != *expected)) {
            return key;
        }
    }
    return {};
}
