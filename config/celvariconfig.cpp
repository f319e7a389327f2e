#include "celvariconfig.h"

#include "configfile.h"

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

const char *const UnitKeys[] = {"UnitAlt", "UnitVario", "UnitPressure", "UnitTime", "UnitSpeed"};

} // namespace

CelvariConfig::CelvariConfig() : myFile(std::make_unique<ConfigFile>(*this))
{
    for (const CatalogueEntry &entry : Catalogue) {
        const QString key = QString::fromLatin1(entry.Key);
        if (entry.Type == ConfigValue::TypeString) {
            myParameters.append(
                new ConfigValue(key, entry.OmitIfDefault, entry.MaxLength, entry.IsExpert));
        } else {
            myParameters.append(new ConfigValue(
                key, entry.OmitIfDefault, entry.Type,
                ConfigValue::AtWidth(entry.Type, entry.Default.Bits),
                ConfigValue::AtWidth(entry.Type, entry.Minimum.Bits),
                ConfigValue::AtWidth(entry.Type, entry.Maximum.Bits), entry.IsExpert));
        }
        myParameterKeys.append(key);
    }
    for (const bool isUnit : {true, false}) {
        for (qsizetype index = 0; index < myParameterKeys.size(); ++index) {
            if (IsUnitKey(myParameterKeys.at(index)) == isUnit) {
                myUnitsFirst.append(index);
            }
        }
    }
}

CelvariConfig::~CelvariConfig()
{
    qDeleteAll(myParameters);
}

bool CelvariConfig::LoadFromFile(const QString &theFileName, bool withExpert,
                                 ConfigFile::LoadBase theBase)
{
    return myFile->Load(theFileName, withExpert, theBase);
}

bool CelvariConfig::SaveToFile(const QString &theFileName, bool withExpert,
                               const SavePreview *theAgreedPreview)
{
    return myFile->Save(theFileName, withExpert, theAgreedPreview);
}

bool CelvariConfig::IsUnitKey(const QString &theKey)
{
    return std::any_of(std::begin(UnitKeys), std::end(UnitKeys), [&theKey](const char *theUnitKey) {
        return theKey == QLatin1String(theUnitKey);
    });
}

ConfigValue *CelvariConfig::Find(const QString &theKey) const
{
    for (ConfigValue *parameter : myParameters) {
        if (parameter->GetKey() == theKey) {
            return parameter;
        }
    }
    return nullptr;
}

QStringList CelvariConfig::Values() const
{
    QStringList values;
    values.reserve(myParameters.size());
    for (const ConfigValue *parameter : myParameters) {
        values << parameter->GetValueString();
    }
    return values;
}
