#include "celvariconfig.h"

#include "configfilescan.h"
#include "confignotice.h"
#include "saveleftovers.h"
#include "scratchcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QStorageInfo>

#include <algorithm>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace
{

// A number of the catalogue as written there; a negative number keeps its two's complement
// bits, which the parameter's width then cuts to its own bytes.
struct CatalogueNumber {
    template <typename T> constexpr CatalogueNumber(T theNumber) : Bits(quint64(theNumber)) {}
    quint64 Bits;
};

struct CatalogueEntry {
    const char *Key;
    ConfigValue::ValueType Type;
    CatalogueNumber Default;
    CatalogueNumber Minimum;
    CatalogueNumber Maximum;
    int OmitIfDefault;
    bool IsExpert = false;
    int MaxLength = 0; // texts only: their maximum number of characters
};

constexpr ConfigValue::ValueType Int16 = ConfigValue::TypeInt16;
constexpr ConfigValue::ValueType Int32 = ConfigValue::TypeInt32;
constexpr ConfigValue::ValueType UInt8 = ConfigValue::TypeUInt8;
constexpr ConfigValue::ValueType UInt16 = ConfigValue::TypeUInt16;
constexpr ConfigValue::ValueType UInt32 = ConfigValue::TypeUInt32;
constexpr ConfigValue::ValueType UInt64 = ConfigValue::TypeUInt64;
constexpr ConfigValue::ValueType Text = ConfigValue::TypeString;
constexpr bool Expert = true;

// The device's parameters in the order of the accessors, in the device's own units.
// clang-format off
const CatalogueEntry Catalogue[] = {
    // Key              Type    Default             Minimum   Maximum             Omit Expert  Length
    {"GPSIniFix3D",     UInt8,  0,                  0,        1,                  1},
    {"GPSMinCNO",       UInt8,  7,                  0,        30,                 1},
    {"GPSMaxSVs",       UInt8,  16,                 5,        16,                 1},
    {"GPSMinSVs",       UInt8,  3,                  3,        5,                  1},
    {"GPSStaticHoldTr", UInt8,  0,                  0,        130,                1},
    {"GPSMinElevation", UInt8,  5,                  1,        60,                 1},
    {"LoggerInterval",  UInt16, 1,                  1,        3600,               0},
    {"LoggerStartType", UInt8,  0,                  0,        2,                  0},
    {"GPSDynModel",     UInt8,  0,                  0,        8,                  1},
    {"PressFiltType",   UInt8,  1,                  0,        3,                  1},
    {"PressOffset",     Int32,  0,                  -1000000, 1000000,            0},
    {"PilotName",       Text,   0,                  0,        0,                  1,   false,  32},
    {"CrewMember",      Text,   0,                  0,        0,                  1,   false,  32},
    {"GliderType",      Text,   0,                  0,        0,                  1,   false,  16},
    {"GliderID",        Text,   0,                  0,        0,                  1,   false,  16},
    {"FlightSpeedFast", UInt16, 278,                28,       1389,               1},
    {"FlightSpeedSlow", UInt16, 278,                28,       1389,               1},
    {"FlightVarioFast", UInt16, 150,                0,        900,                1},
    {"FlightVarioSlow", UInt16, 10,                 0,        900,                1},
    {"FlightAltHDiff",  UInt32, 3000,               0,        100000,             1},
    {"FlightAltLDiff",  UInt32, 300,                0,        100000,             1},
    {"UnitAlt",         UInt8,  0,                  0,        1,                  0},
    {"UnitVario",       UInt8,  0,                  0,        1,                  0},
    {"UnitPressure",    UInt8,  0,                  0,        1,                  0},
    {"UnitTime",        UInt8,  0,                  0,        1,                  0},
    {"UnitSpeed",       UInt8,  0,                  0,        3,                  0},
    {"TimeUTCOffset",   Int32,  0,                  -43200,   50400,              0},
    {"AudioVolume",     UInt8,  2,                  0,        4,                  0},
    {"QNH_Pa",          UInt32, 101325,             95000,    110000,             0},
    {"AudioFilters",    UInt64, 0x0A080604080B0D0E, 0,        0xEFFFFFFFFFFFFFFF, 1,   Expert},
    {"BFreqRise",       UInt16, 800,                600,      1400,               1},
    {"BFreqSink",       UInt16, 600,                300,      1400,               1},
    {"AudioRiseThr",    Int16,  10,                 0,        20,                 1},
    {"AudioSinkThr",    Int16,  -50,                -2000,    -10,                1},
    {"SinkAlarmThr",    Int16,  -1000,              -9990,    -10,                1},
    {"FreqGainRise",    UInt8,  2,                  0,        4,                  0},
    {"PitchGainRise",   UInt8,  2,                  1,        5,                  0},
    {"PreThermThr",     Int16,  -50,                -100,     0,                  1},
    {"MinLogLength",    UInt16, 0,                  0,        3600,               1},
    {"AudioVarioFlags", UInt8,  15,                 0,        255,                1},
};
// clang-format on

bool IsAdmitted(const ConfigValue *theParameter, bool withExpert)
{
    return withExpert || !theParameter->IsExpert();
}

const char *const UnitKeys[] = {"UnitAlt", "UnitVario", "UnitPressure", "UnitTime", "UnitSpeed"};

QMap<QString, QString> KeyTexts(const QSettings &theSettings)
{
    QMap<QString, QString> texts;
    for (const QString &key : theSettings.allKeys()) {
        if (!key.isEmpty()) { // a line "=value" has a key that QSettings cannot read
            texts.insert(key, ConfigValue::TextOf(theSettings.value(key)));
        }
    }
    return texts;
}

QMap<QString, QString> KeyTexts(const QByteArray &theContent, const QStringList &theParameterKeys)
{
    const ScratchCopy copy(ConfigFileScan(theContent, theParameterKeys).ContentForReading());
    return KeyTexts(QSettings(copy.FileName(), QSettings::IniFormat));
}

QList<ConfigChange> Differences(const QMap<QString, QString> &theBefore,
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

// The lines of theOldLines that the new content does not hold as they stand, except those of
// keys whose values change: those the value changes show.
QStringList RewrittenLines(const QStringList &theOldLines, const QByteArray &theNewContent,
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

// The text of a line's value without the double quotes around all of it.
QString Unquoted(const QString &theLineText)
{
    if (theLineText.size() >= 2 && theLineText.startsWith(QLatin1Char('"')) &&
        theLineText.endsWith(QLatin1Char('"'))) {
        return theLineText.mid(1, theLineText.size() - 2);
    }
    return theLineText;
}

// The value text that QSettings writes for each text, to compare with the lines of a file.
QMap<QString, QString> WrittenTexts(const QMap<QString, QString> &theTexts)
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
QMap<QString, QString> KeyTexts(const QSettings &theSettings, const QStringList &theKeys)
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
           KeyTexts(reread, theParameterTexts.keys()) == theParameterTexts;
}

// How QSettings reads the value text of a line in the common forms: plain, a list of plain
// elements, or wholly quoted; nothing for the forms left to QSettings alone (escapes, comments,
// "@" forms, inner quotes).
std::optional<QVariant> PlainReading(const QString &theLineText)
{
    if (theLineText.contains(QLatin1Char('\\')) || theLineText.contains(QLatin1Char(';')) ||
        theLineText.contains(QLatin1Char('@'))) {
        return std::nullopt;
    }
    const qsizetype quotes = theLineText.count(QLatin1Char('"'));
    if (quotes == 0 && theLineText.contains(QLatin1Char(','))) {
        QStringList elements = theLineText.split(QLatin1Char(','));
        std::transform(
            elements.begin(), elements.end(), elements.begin(),
            [](const QString &theElement) { return ConfigFileScan::Trimmed(theElement); });
        return QVariant(elements);
    }
    if (quotes == 0) {
        return QVariant(theLineText);
    }
    if (quotes == 2 && theLineText.size() >= 2 && theLineText.startsWith(QLatin1Char('"')) &&
        theLineText.endsWith(QLatin1Char('"'))) {
        return QVariant(Unquoted(theLineText));
    }
    return std::nullopt;
}

// The value that theSettings read for each of theKeys, invalid for a key they lack.
QHash<QString, QVariant> ReadValues(const QSettings &theSettings, const QStringList &theKeys)
{
    QHash<QString, QVariant> values;
    values.reserve(theKeys.size());
    for (const QString &key : theKeys) {
        values.insert(key, theSettings.value(key));
    }
    return values;
}

// Whether theValues hold for every parameter what the lines of the scanned bytes state: then
// they are what QSettings reads of those bytes, whatever it read of the path before.
bool ReadsAsLines(const QHash<QString, QVariant> &theValues, const ConfigFileScan &theScan)
{
    for (auto entry = theValues.cbegin(); entry != theValues.cend(); ++entry) {
        const QString lineText = theScan.LineText(entry.key());
        if (lineText.isNull() || !entry.value().isValid()) {
            if (!lineText.isNull() || entry.value().isValid()) {
                return false;
            }
            continue;
        }
        const std::optional<QVariant> reading = PlainReading(lineText);
        if (!reading || *reading != entry.value()) {
            return false;
        }
    }
    return true;
}

// The value text that QSettings writes for theText where no character needs an escape: the text
// itself, in double quotes where a separator or a blank at either end needs them.
std::optional<QString> PlainWrittenText(const QString &theText)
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

// QSaveFile names its temporary file after the file, with a dot and six letters.
constexpr int SaveFileSuffixLength = 7;

// The longest name of a file in theFolder, in bytes.
qint64 MaxNameLength(const QString &theFolder)
{
#ifdef Q_OS_UNIX
    const long length = pathconf(QFile::encodeName(theFolder).constData(), _PC_NAME_MAX);
    if (length > 0) {
        return length;
    }
#else
    Q_UNUSED(theFolder);
#endif
    return 255; // NTFS, FAT's long names and the common Unix file systems
}

} // namespace

QString CelvariConfig::ReadFile(const QString &theFileName, bool mayBeMissing,
                                QByteArray &theContent)
{
    theContent.clear();
    const QFileInfo info(theFileName);
    if (!info.exists()) {
        // The system's names that are no UTF-8 text reach the program with their bytes replaced.
        if (theFileName.contains(QChar::ReplacementCharacter)) {
            return tr("The file name is not valid UTF-8 text, so the file cannot be found under "
                      "it; rename the file.");
        }
        return mayBeMissing && !theFileName.isEmpty() ? QString() : tr("The file does not exist.");
    }
    if (info.isDir()) {
        return tr("The path is a folder, not a file.");
    }
    if (!info.isFile()) {
        return tr("The path is not a regular file.");
    }
    const QString tooLarge =
        tr("The file is %1 bytes long, far more than any settings file of the instrument (at "
           "most %2 MiB are read); it was not read.");
    if (info.size() > MaxFileSize) {
        return tooLarge.arg(info.size()).arg(MaxFileSize / (1024 * 1024));
    }
    QFile file(theFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return tr("The file cannot be read: %1.").arg(file.errorString());
    }
    // One byte more than its size tells a file that grew since it was looked at; it is read on
    // up to one byte beyond the limit.
    theContent = file.read(info.size() + 1);
    if (theContent.size() > info.size() && file.error() == QFileDevice::NoError) {
        theContent += file.read(MaxFileSize + 1 - theContent.size());
    }
    if (file.error() != QFileDevice::NoError) {
        return tr("The file cannot be read: %1.").arg(file.errorString());
    }
    if (theContent.size() > MaxFileSize) {
        theContent.clear();
        return tooLarge.arg(file.size()).arg(MaxFileSize / (1024 * 1024));
    }
    return QString();
}

// Root passes every permission check of the system, so the owner's write bit is looked at here.
QString CelvariConfig::WriteProblem(const QString &theFileName)
{
    const QFileInfo info(theFileName);
    if (theFileName.isEmpty()) {
        return tr("The file does not exist.");
    }
    if (!info.absoluteDir().exists()) {
        return tr("The folder of the file is gone; the device may have been removed. "
                  "Nothing was written.");
    }
    if (!info.exists()) {
        return QString();
    }
    if (info.isDir()) {
        return tr("The path is a folder, not a file.");
    }
    if (!info.isFile()) {
        return tr("The path is not a regular file.");
    }
    if (!info.permissions().testFlag(QFileDevice::WriteOwner)) {
        return tr("The file is read-only.");
    }
    if (QFile::encodeName(info.fileName()).size() + SaveFileSuffixLength >
        MaxNameLength(info.absolutePath())) {
        return tr("The file could not be written: %1. A save writes a temporary file beside it "
                  "whose name is %2 bytes longer; give the file a shorter name.")
            .arg(qt_error_string(ENAMETOOLONG))
            .arg(SaveFileSuffixLength);
    }
    QFile file(theFileName);
    if (!file.open(QIODevice::ReadWrite)) { // neither truncates nor touches the file
        return tr("The file could not be written: %1.").arg(file.errorString());
    }
    return QString();
}

CelvariConfig::CelvariConfig()
{
    for (const CatalogueEntry &entry : Catalogue) {
        const QString key = QString::fromLatin1(entry.Key);
        if (entry.Type == ConfigValue::TypeString) {
            Parameters.append(
                new ConfigValue(key, entry.OmitIfDefault, entry.MaxLength, entry.IsExpert));
        } else {
            Parameters.append(new ConfigValue(key, entry.OmitIfDefault, entry.Type,
                                              ConfigValue::AtWidth(entry.Type, entry.Default.Bits),
                                              ConfigValue::AtWidth(entry.Type, entry.Minimum.Bits),
                                              ConfigValue::AtWidth(entry.Type, entry.Maximum.Bits),
                                              entry.IsExpert));
        }
    }
}

CelvariConfig::~CelvariConfig()
{
    qDeleteAll(Parameters);
}

QStringList CelvariConfig::ParameterKeys() const
{
    QStringList keys;
    for (const ConfigValue *parameter : Parameters) {
        keys.append(parameter->GetKey());
    }
    return keys;
}

bool CelvariConfig::LoadFromFile(const QString &theFileName, bool withExpert)
{
    QByteArray content;
    myErrorString = ReadFile(theFileName, false, content);
    if (!myErrorString.isNull()) {
        return false;
    }
    SaveLeftovers::Remove(theFileName);
    const QStringList keys = ParameterKeys();
    const ConfigFileScan scan(content, keys);
    myErrorString = scan.Problem();
    if (!myErrorString.isNull()) {
        return false;
    }
    // QSettings reads the file itself where what it read can be checked against the bytes of its
    // lines: it may answer from what it read of the path before. Else it reads a copy of the
    // bytes under a name it has never seen.
    std::optional<QHash<QString, QVariant>> values;
    if (!scan.IsWindows1252()) {
        const QSettings settings(theFileName, QSettings::IniFormat);
        values = ReadValues(settings, keys);
        if (settings.status() == QSettings::AccessError || !ReadsAsLines(*values, scan)) {
            values.reset();
        }
    }
    if (!values) {
        const ScratchCopy copy(scan.ContentForReading());
        if (!copy.Error().isNull()) {
            myErrorString = tr("The file cannot be read: %1.").arg(copy.Error());
            return false;
        }
        const QSettings settings(copy.FileName(), QSettings::IniFormat);
        if (settings.status() == QSettings::AccessError) {
            myErrorString = tr("The file cannot be read.");
            return false;
        }
        values = ReadValues(settings, keys);
    }
    // The units first, so that every other value meets its editor in the file's own units.
    QVector<ConfigValue *> order;
    std::copy_if(Parameters.cbegin(), Parameters.cend(), std::back_inserter(order),
                 [](const ConfigValue *theParameter) { return IsUnitKey(theParameter->GetKey()); });
    std::copy_if(
        Parameters.cbegin(), Parameters.cend(), std::back_inserter(order),
        [](const ConfigValue *theParameter) { return !IsUnitKey(theParameter->GetKey()); });
    myLineTexts.clear();
    myLoadRemarks.clear();
    myNoNumberKeys.clear();
    for (ConfigValue *parameter : std::as_const(order)) {
        const QString key = parameter->GetKey();
        const QVariant value = values->value(key);
        if (!IsAdmitted(parameter, withExpert) || !value.isValid()) {
            continue;
        }
        const QString lineText = scan.LineText(key);
        if (!parameter->LoadFromSettings(value, lineText)) {
            myLoadRemarks.append(
                ConfigNotice::NoNumberLine(key, lineText, parameter->GetFileText()));
            myNoNumberKeys.append(key);
            continue;
        }
        myLineTexts.insert(key, lineText);
        if (scan.IsWindows1252() &&
            std::any_of(lineText.cbegin(), lineText.cend(),
                        [](QChar theCharacter) { return theCharacter.unicode() > 0x7F; })) {
            myLoadRemarks.append(ConfigNotice::Windows1252Line(key));
        }
    }
    myLoadRemarks += scan.Remarks();
    myFileContent = content;
    myTrialSave.reset();
    return true;
}

bool CelvariConfig::SaveToFile(const QString &theFileName, bool withExpert)
{
    SaveLeftovers::Remove(theFileName);
    // An unreadable file would be rewritten without the keys of other programs; a file that
    // can be written but not read is named as unreadable.
    QByteArray content;
    myErrorString = ReadFile(theFileName, true, content);
    if (myErrorString.isNull()) {
        myErrorString = WriteProblem(theFileName);
    }
    const TrialSave *trial =
        myErrorString.isNull() ? SaveOnCopy(content, withExpert, myErrorString) : nullptr;
    if (!trial) {
        return false;
    }
    QSaveFile file(theFileName);
    // Unbuffered, so that a failed write names the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !ScratchCopy::WriteAll(file, trial->SavedContent) || !file.commit()) {
        myErrorString = tr("The file could not be written: %1.").arg(file.errorString());
        return false;
    }
    myFileContent = trial->SavedContent;
    return true;
}

QString CelvariConfig::ErrorString() const
{
    return myErrorString;
}

QList<ConfigChange> CelvariConfig::AdjustedValues(bool withExpert) const
{
    QMap<QString, QString> writtenTexts;
    QMap<QString, QString> escapedTexts; // their written form is left to QSettings
    for (const ConfigValue *parameter : Parameters) {
        if (parameter->GetType() == ConfigValue::TypeString &&
            myLineTexts.contains(parameter->GetKey())) {
            const std::optional<QString> written = PlainWrittenText(parameter->GetValueString());
            if (written) {
                writtenTexts.insert(parameter->GetKey(), *written);
            } else {
                escapedTexts.insert(parameter->GetKey(), parameter->GetValueString());
            }
        }
    }
    if (!escapedTexts.isEmpty()) {
        writtenTexts.insert(WrittenTexts(escapedTexts));
    }
    QList<ConfigChange> adjusted;
    for (const ConfigValue *parameter : Parameters) {
        const QString key = parameter->GetKey();
        const auto lineText = myLineTexts.constFind(key);
        if (!IsAdmitted(parameter, withExpert) || lineText == myLineTexts.cend()) {
            continue;
        }
        const QString written = writtenTexts.value(key);
        const bool isHeld = parameter->GetType() == ConfigValue::TypeString
                                ? *lineText == written || Unquoted(*lineText) == Unquoted(written)
                                : parameter->HoldsFileText(Unquoted(*lineText));
        if (!isHeld) {
            adjusted.append({key, *lineText, parameter->GetFileText()});
        }
    }
    return adjusted;
}

QStringList CelvariConfig::LoadNoticeLines(bool withExpert) const
{
    return ConfigNotice::ChangeLines(AdjustedValues(withExpert)) + myLoadRemarks;
}

QStringList CelvariConfig::LoadNoticeKeys(bool withExpert) const
{
    QStringList keys = myNoNumberKeys;
    for (const ConfigChange &change : AdjustedValues(withExpert)) {
        keys.append(change.Key);
    }
    return keys;
}

std::optional<SavePreview> CelvariConfig::PreviewSave(const QString &theFileName,
                                                      bool withExpert) const
{
    QByteArray content;
    QString error = ReadFile(theFileName, true, content);
    const TrialSave *trial = error.isNull() ? SaveOnCopy(content, withExpert, error) : nullptr;
    if (!trial) {
        return std::nullopt;
    }
    SavePreview preview;
    preview.Changes = Differences(trial->Before, trial->After);
    preview.RewrittenLines = RewrittenLines(trial->Lines, trial->SavedContent, preview.Changes);
    // The file's text as a whole: what no line of it shows.
    const QByteArray byteOrderMark("\xEF\xBB\xBF");
    if (content.contains('\r') && !trial->SavedContent.contains('\r')) {
        preview.RewrittenLines.prepend(ConfigNotice::RewrittenLineEndsLine());
    }
    if (content.startsWith(byteOrderMark) && !trial->SavedContent.startsWith(byteOrderMark)) {
        preview.RewrittenLines.prepend(ConfigNotice::DroppedByteOrderMarkLine());
    }
    if (trial->IsWindows1252) {
        preview.RewrittenLines.prepend(ConfigNotice::Windows1252SaveLine());
    }
    preview.IsChangedOutside =
        QFileInfo::exists(theFileName) && myFileContent && content != *myFileContent;
    if (preview.IsChangedOutside) {
        preview.OutsideChanges = Differences(KeyTexts(*myFileContent, ParameterKeys()),
                                             KeyTexts(content, ParameterKeys()));
    }
    return preview;
}

// The real save, run on a copy of theContent; the last one is kept, so that the save after its
// question does not do the work again.
const CelvariConfig::TrialSave *CelvariConfig::SaveOnCopy(const QByteArray &theContent,
                                                          bool withExpert, QString &theError) const
{
    const QStringList values = Values();
    if (myTrialSave && myTrialSave->Content == theContent && myTrialSave->Values == values &&
        myTrialSave->WithExpert == withExpert) {
        return &*myTrialSave;
    }
    const ConfigFileScan scan(theContent, ParameterKeys());
    if (!scan.Problem().isNull()) { // another program has changed the file since it was loaded
        theError = scan.Problem();
        return nullptr;
    }
    const ScratchCopy copy(scan.ContentForReading());
    if (!copy.Error().isNull()) {
        theError = tr("The file could not be written: %1.").arg(copy.Error());
        return nullptr;
    }
    TrialSave trial{theContent, values, withExpert, {}, scan.Lines(), scan.IsWindows1252(), {}, {}};
    QSettings settings(copy.FileName(), QSettings::IniFormat);
    // The copy lies off the device and is checked below: it needs no atomic write.
    settings.setAtomicSyncRequired(false);
    const QStringList parameterKeys = ParameterKeys();
    const QStringList keys = scan.HasKeysInOtherForms() ? settings.allKeys() : QStringList();
    // Other keys change only when keys are put in their normal form: only then are all
    // compared.
    const bool isNormalizing =
        HidesParameter(keys, QSet<QString>(parameterKeys.cbegin(), parameterKeys.cend()));
    trial.Before = isNormalizing ? KeyTexts(settings) : KeyTexts(settings, parameterKeys);
    if (isNormalizing) {
        NormalizeKeys(settings, keys);
    }
    for (const ConfigValue *parameter : Parameters) {
        if (IsAdmitted(parameter, withExpert)) {
            parameter->SaveToSettings(&settings);
        }
    }
    trial.After = isNormalizing ? KeyTexts(settings) : KeyTexts(settings, parameterKeys);
    settings.sync();
    // status() keeps only its first error, so after a parse error it cannot tell a failed
    // write; what the copy holds is read below in any case.
    if (settings.status() == QSettings::AccessError) {
        theError = tr("The file could not be written.");
        return nullptr;
    }
    QFile saved(copy.FileName());
    if (!saved.open(QIODevice::ReadOnly)) {
        theError = tr("The file could not be written: %1.").arg(saved.errorString());
        return nullptr;
    }
    trial.SavedContent = saved.readAll();
    if (MayBeCutShort(copy.FileName()) &&
        !IsWholeCopy(trial.SavedContent, settings.allKeys(), KeyTexts(settings, parameterKeys))) {
        theError = tr("The file could not be written: the temporary copy is incomplete "
                      "(is the disk full?).");
        return nullptr;
    }
    myTrialSave = trial;
    return &*myTrialSave;
}

bool CelvariConfig::IsUnitKey(const QString &theKey)
{
    return std::any_of(std::begin(UnitKeys), std::end(UnitKeys), [&theKey](const char *theUnitKey) {
        return theKey == QLatin1String(theUnitKey);
    });
}

ConfigValue *CelvariConfig::Find(const QString &theKey) const
{
    for (ConfigValue *parameter : Parameters) {
        if (parameter->GetKey() == theKey) {
            return parameter;
        }
    }
    return nullptr;
}

QStringList CelvariConfig::Values() const
{
    QStringList values;
    values.reserve(Parameters.size());
    for (const ConfigValue *parameter : Parameters) {
        values << parameter->GetValueString();
    }
    return values;
}
