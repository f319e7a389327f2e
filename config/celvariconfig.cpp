#include "celvariconfig.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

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

// Why theFileName cannot be read, or a null text when it can. Permission bits do not stop
// every user, so the file is opened as well.
QString ReadProblem(const QString &theFileName, bool mayBeMissing)
{
    const QFileInfo info(theFileName);
    if (!info.exists()) {
        return mayBeMissing && !theFileName.isEmpty() ? QString()
                                                      : QObject::tr("The file does not exist.");
    }
    if (info.isDir()) {
        return QObject::tr("The path is a folder, not a file.");
    }
    if (!info.isFile()) {
        return QObject::tr("The path is not a regular file.");
    }
    QFile file(theFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return QObject::tr("The file cannot be read.");
    }
    return QString();
}

QByteArray FileContent(const QString &theFileName)
{
    QFile file(theFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every key of the file with the text of its value.
QMap<QString, QString> KeyTexts(const QString &theFileName)
{
    QMap<QString, QString> texts;
    const QSettings settings(theFileName, QSettings::IniFormat);
    for (const QString &key : settings.allKeys()) {
        if (!key.isEmpty()) { // a line "=value" has a key that QSettings cannot read
            texts.insert(key, ConfigValue::TextOf(settings.value(key)));
        }
    }
    return texts;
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
// parameter never held. QSettings can neither read nor remove a key that is not in its normal
// form, so then all keys are set anew in that form, each with the value of its namesake in
// normal form; a key without one is dropped, as is the empty key.
void NormalizeKeys(QSettings &theSettings, const QStringList &theKeys,
                   const QSet<QString> &theParameterKeys)
{
    const auto hidesParameter = [&theParameterKeys](const QString &theKey) {
        return !IsNormalForm(theKey) && theParameterKeys.contains(NormalForm(theKey));
    };
    if (std::none_of(theKeys.cbegin(), theKeys.cend(), hidesParameter)) {
        return;
    }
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

} // namespace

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

bool CelvariConfig::LoadFromFile(const QString &theFileName, bool withExpert)
{
    myErrorString = ReadProblem(theFileName, false);
    if (!myErrorString.isNull()) {
        return false;
    }
    QSettings settings(theFileName, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError) {
        myErrorString = QObject::tr("The file cannot be read.");
        return false;
    }
    for (ConfigValue *parameter : std::as_const(Parameters)) {
        if (IsAdmitted(parameter, withExpert)) {
            parameter->LoadFromSettings(&settings);
        }
    }
    return true;
}

bool CelvariConfig::SaveToFile(const QString &theFileName, bool withExpert)
{
    return WriteFile(theFileName, withExpert, myErrorString);
}

QString CelvariConfig::ErrorString() const
{
    return myErrorString;
}

QList<ConfigChange> CelvariConfig::AdjustedValues(const QString &theFileName, bool withExpert) const
{
    QList<ConfigChange> adjusted;
    const QSettings settings(theFileName, QSettings::IniFormat);
    for (const ConfigValue *parameter : Parameters) {
        const QString key = parameter->GetKey();
        if (!IsAdmitted(parameter, withExpert) || !settings.contains(key)) {
            continue;
        }
        const QString fileText = ConfigValue::TextOf(settings.value(key));
        if (!parameter->HoldsFileText(fileText)) {
            adjusted.append({key, fileText, parameter->GetFileText()});
        }
    }
    return adjusted;
}

std::optional<QList<ConfigChange>> CelvariConfig::PendingChanges(const QString &theFileName,
                                                                 bool withExpert) const
{
    // The real save, run on a copy, tells exactly what it would change.
    const QTemporaryDir scratch;
    const QString copyName = scratch.filePath(QStringLiteral("copy.cfg"));
    QString error;
    if (!scratch.isValid() ||
        (QFileInfo::exists(theFileName) && !QFile::copy(theFileName, copyName)) ||
        !WriteFile(copyName, withExpert, error)) {
        return std::nullopt;
    }
    const QMap<QString, QString> before = KeyTexts(theFileName);
    const QMap<QString, QString> after = KeyTexts(copyName);
    QStringList keys = before.keys() + after.keys();
    keys.sort();
    keys.removeDuplicates();
    QList<ConfigChange> changes;
    for (const QString &key : std::as_const(keys)) {
        const QString beforeText = before.value(key);
        const QString afterText = after.value(key);
        if (before.contains(key) != after.contains(key) || beforeText != afterText) {
            changes.append({key, beforeText, afterText});
        }
    }
    return changes;
}

bool CelvariConfig::WriteFile(const QString &theFileName, bool withExpert, QString &theError) const
{
    // An unreadable file would be rewritten without the keys of other programs.
    theError = ReadProblem(theFileName, true);
    if (!theError.isNull()) {
        return false;
    }
    QSettings settings(theFileName, QSettings::IniFormat);
    const QStringList keys = settings.allKeys(); // parses every section: a stray line shows now
    const bool isParsedCleanly = settings.status() == QSettings::NoError;
    QSet<QString> parameterKeys;
    for (const ConfigValue *parameter : Parameters) {
        parameterKeys.insert(parameter->GetKey());
    }
    NormalizeKeys(settings, keys, parameterKeys);
    // status() keeps only its first error, so after a parse error it cannot tell a failed write:
    // then the file itself tells whether it was replaced.
    const QByteArray oldContent = isParsedCleanly ? QByteArray() : FileContent(theFileName);
    const QDateTime oldTime = QFileInfo(theFileName).lastModified();
    for (const ConfigValue *parameter : Parameters) {
        if (IsAdmitted(parameter, withExpert)) {
            parameter->SaveToSettings(&settings);
        }
    }
    settings.sync();
    const bool isWritten = isParsedCleanly ? settings.status() == QSettings::NoError
                                           : FileContent(theFileName) != oldContent ||
                                                 QFileInfo(theFileName).lastModified() != oldTime;
    if (!isWritten) {
        theError = QObject::tr("The file could not be written.");
    }
    return isWritten;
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
