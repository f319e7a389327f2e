#include "celvariconfig.h"

#include "configfile.h"
#include "valuebits.h"

#include <algorithm>

namespace
{

// A number of the catalogue as written there; a negative number keeps its two's complement
// bits, which the parameter's width then cuts to its own bytes.
struct CatalogueNumber {
    // Implicit, so that a row can hold plain numbers of different integer types, and with an
    // explicit cast, since a negative constant in braces would not convert to quint64. For
    // example, -50 becomes 0xFFFFFFFFFFFFFFCE, whose low 16 bits, 0xFFCE, are -50 again as an
    // Int16.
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
    bool IsExpert;
    int MaxLength; // texts only: their maximum number of characters
};

constexpr ConfigValue::ValueType Int16 = ConfigValue::TypeInt16;
constexpr ConfigValue::ValueType Int32 = ConfigValue::TypeInt32;
constexpr ConfigValue::ValueType UInt8 = ConfigValue::TypeUInt8;
constexpr ConfigValue::ValueType UInt16 = ConfigValue::TypeUInt16;
constexpr ConfigValue::ValueType UInt32 = ConfigValue::TypeUInt32;
constexpr ConfigValue::ValueType UInt64 = ConfigValue::TypeUInt64;
constexpr ConfigValue::ValueType Text = ConfigValue::TypeString;
constexpr bool Expert = true;

constexpr bool Normal = false;

#define CELVARI_ENTRY(Key, Type, Default, Minimum, Maximum, Omit, Mode, Length)                    \
    {#Key, Type, Default, Minimum, Maximum, Omit, Mode, Length},
const CatalogueEntry Catalogue[] = {CELVARI_PARAMETERS(CELVARI_ENTRY)};
#undef CELVARI_ENTRY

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
            myParameters.append(new ConfigValue(key, entry.OmitIfDefault, entry.Type,
                                                ValueBits::AtWidth(entry.Type, entry.Default.Bits),
                                                ValueBits::AtWidth(entry.Type, entry.Minimum.Bits),
                                                ValueBits::AtWidth(entry.Type, entry.Maximum.Bits),
                                                entry.IsExpert));
        }
        myParameters.last()->setParent(this);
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

CelvariConfig::~CelvariConfig() = default;

FileOutcome<> CelvariConfig::LoadFromFile(const QString &theFileName, bool withExpert,
                                          ConfigFile::LoadBase theBase)
{
    return myFile->Load(theFileName, withExpert, theBase);
}

FileOutcome<> CelvariConfig::SaveToFile(const QString &theFileName, bool withExpert,
                                        const SavePreview *theAgreedPreview,
                                        ConflictChoice theChoice)
{
    return myFile->Save(theFileName, withExpert, theAgreedPreview, theChoice);
}

// Compares with its own list of names, case-sensitively, so a unit key renamed in the catalogue
// must be renamed there as well.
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

// ConfigFile compares this list with the one kept from its last trial save to decide whether that
// result can be reused, so expert parameters belong in it too.
QStringList CelvariConfig::Values() const
{
    QStringList values;
    values.reserve(myParameters.size());
    for (const ConfigValue *parameter : myParameters) {
        values << parameter->GetValueString();
    }
    return values;
}
