#include "saveplan.h"

#include "celvariconfig.h"
#include "configfilescan.h"
#include "confignotice.h"
#include "scratchcopy.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QStorageInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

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
QStringList RewrittenLinesOf(const QStringList &theOldLines, const QByteArray &theNewContent,
                             const QList<ConfigChange> &theChanges)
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
    QSet<QString> seenKeys;
    QString section;
    for (const QString &line : theOldLines) {
        const QString trimmed = ConfigFileScan::Trimmed(line);
        const bool isSection = trimmed.startsWith(QLatin1Char('['));
        if (isSection) {
            section = ConfigFileScan::SectionName(trimmed);
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key =
            equals < 0 ? QString() : ConfigFileScan::Trimmed(line.left(equals), true);
        const QString fullKey =
            section.isEmpty() || section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0
                ? key
                : section + QLatin1Char('/') + key;
        if (trimmed.isEmpty() || (newLines.value(line) > 0 && !seenKeys.contains(fullKey))) {
            --newLines[line];
        } else if (trimmed.startsWith(QLatin1Char(';'))) {
            rewritten.append(ConfigNotice::DroppedCommentLine(line));
        } else if (isSection) {
            rewritten.append(ConfigNotice::RewrittenLine(line));
        } else if (equals < 0 || seenKeys.contains(fullKey)) {
            rewritten.append(ConfigNotice::DroppedLine(line));
        } else if (!changedKeys.contains(fullKey)) {
            rewritten.append(ConfigNotice::RewrittenLine(line));
        }
        if (!key.isEmpty()) {
            seenKeys.insert(fullKey);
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

// Qt takes a write that the system cut short at the end for a whole one. The system does so only
// where a file meets the process's size limit or fills its disk, so only then need a copy be read
// back.
bool MayBeCutShort(const QString &theFileName)
{
    const QFileInfo file(theFileName);
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        quint64(file.size()) >= quint64(limit.rlim_cur)) {
        return true;
    }
#endif
    const QStorageInfo volume(file.absolutePath());
    return !volume.isValid() || volume.bytesAvailable() < std::max(volume.blockSize(), 4096);
}

// QSettings takes a write that the system cut short (a full disk, a size limit) for a whole one;
// what it loses is the end of the file. So its copy must end with a whole line and read back,
// under a name QSettings has not seen, with as many keys as it was given and the parameters'
// texts. (Key names alone do not tell: QSettings writes some foreign names in another form.)
bool IsWholeCopy(const QByteArray &theContent, QStringList theKeys,
                 const QMap<QString, QString> &theParameterTexts)
{
    if (!theContent.isEmpty() && !theContent.endsWith('\n')) {
        return false;
    }
    const ScratchCopy copy(theContent);
    if (!copy.Error().isNull()) {
        return false;
    }
    const QSettings reread(copy.FileName(), QSettings::IniFormat);
    QStringList readKeys = reread.allKeys();
    // Keys such as "/Note" read back in their normal form; an empty key ("Sec/") not at all.
    for (QStringList *keys : {&theKeys, &readKeys}) {
        keys->removeIf([](const QString &theKey) {
            return theKey.isEmpty() || theKey.endsWith(QLatin1Char('/'));
        });
        std::transform(keys->begin(), keys->end(), keys->begin(), NormalForm);
        keys->removeDuplicates();
    }
    return readKeys.size() >= theKeys.size() &&
           KeyTextsOf(reread, theParameterTexts.keys()) == theParameterTexts;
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

std::optional<QString> SavePlan::PlainWrittenText(const QString &theText)
{
    const bool needsEscape =
        theText.startsWith(QLatin1Char('@')) ||
        std::any_of(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
            return theCharacter == QLatin1Char('"') || theCharacter == QLatin1Char('\\') ||
                   theCharacter.unicode() < 0x20 || theCharacter.unicode() == 0x7F;
        });
    if (needsEscape) {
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
    const ScratchCopy copy(ConfigFileScan(theContent, theParameterKeys).ContentForReading());
    return AllKeyTexts(QSettings(copy.FileName(), QSettings::IniFormat));
}

FileOutcome<SavePlan> SavePlan::Make(const CelvariConfig &theConfig, const QByteArray &theContent,
                                     bool withExpert)
{
    const QStringList &parameterKeys = theConfig.ParameterKeys();
    const ConfigFileScan scan(theContent, parameterKeys);
    if (!scan.Problem().isNull()) { // another program has changed the file since it was loaded
        return FileFailure(scan.Problem());
    }
    const ScratchCopy copy(scan.ContentForReading());
    if (!copy.Error().isNull()) {
        return FileFailure::NotWritten(copy.Error());
    }
    SavePlan plan;
    plan.myContent = theContent;
    plan.myValues = theConfig.Values();
    plan.myWithExpert = withExpert;
    plan.myLines = scan.Lines();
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
        if (withExpert || !parameter->IsExpert()) {
            parameter->SaveToSettings(&settings);
        }
    }
    plan.myAfter = isNormalizing ? AllKeyTexts(settings) : KeyTextsOf(settings, parameterKeys);
    settings.sync();
    // status() keeps only its first error, so after a parse error it cannot tell a failed
    // write; what the copy holds is read below in any case.
    if (settings.status() == QSettings::AccessError) {
        return FileFailure(tr("The file could not be written."));
    }
    QFile saved(copy.FileName());
    if (!saved.open(QIODevice::ReadOnly)) {
        return FileFailure::NotWritten(saved.errorString());
    }
    plan.mySavedContent = saved.readAll();
    if (MayBeCutShort(copy.FileName()) && !IsWholeCopy(plan.mySavedContent, settings.allKeys(),
                                                       KeyTextsOf(settings, parameterKeys))) {
        return FileFailure(tr("The file could not be written: the temporary copy is incomplete "
                              "(is the disk full?)."));
    }
    return plan;
}

bool SavePlan::IsFor(const CelvariConfig &theConfig, const QByteArray &theContent,
                     bool withExpert) const
{
    return myContent == theContent && myWithExpert == withExpert && myValues == theConfig.Values();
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
