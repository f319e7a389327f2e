#include "configvalue.h"

#include "bytelist.h"
#include "decimaltext.h"
#include "valuebits.h"

#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

namespace
{

int ClampToInt(qint64 theNumber)
{
    return int(std::clamp<qint64>(theNumber, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

} // namespace

ConfigValue::ConfigValue(const QString &theKey, int theOmitIfDefault, ValueType theType,
                         quint64 theDefault, quint64 theMin, quint64 theMax, bool isExpert)
    : Key(theKey), Value(theDefault), DefaultValue(theDefault), MinValue(theMin), MaxValue(theMax),
      LoadedValue(theDefault), ExpertMark(isExpert), Type(theType), OmitIfDefault(theOmitIfDefault)
{
}

ConfigValue::ConfigValue(const QString &theKey, int theOmitIfDefault, int theMaxLength,
                         bool isExpert)
    : Key(theKey), LoadedString(QStringLiteral("")), ExpertMark(isExpert), MaxLength(theMaxLength),
      StringValue(QStringLiteral("")), Type(TypeString), OmitIfDefault(theOmitIfDefault)
{
}

ConfigValue::TextFit ConfigValue::FitText(const QString &theText, int theMaxLength)
{
    TextFit fit;
    // Both kinds lie in the basic plane; printable ASCII, nearly every text, is neither.
    const auto refused = std::find_if(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
        return (theCharacter.unicode() < 0x20 || theCharacter.unicode() >= 0x7F) &&
               (theCharacter.category() == QChar::Other_Control ||
                theCharacter.unicode() == 0xFEFF);
    });
    if (refused != theText.cend()) {
        fit.Refused = refused->unicode();
    }
    qsizetype length = std::min<qsizetype>(theText.size(), std::max(theMaxLength, 0));
    if (length < theText.size() && length > 0 && theText.at(length - 1).isHighSurrogate()) {
        --length; // never half of a character
    }
    fit.Text = length == theText.size() ? theText : theText.first(length);
    return fit;
}

qint8 ConfigValue::GetValueInt8() const
{
    return qint8(Value);
}

quint8 ConfigValue::GetValueUInt8() const
{
    return quint8(Value);
}

qint16 ConfigValue::GetValueInt16() const
{
    return qint16(Value);
}

quint16 ConfigValue::GetValueUInt16() const
{
    return quint16(Value);
}

int ConfigValue::GetValueInt32() const
{
    return qint32(Value);
}

quint32 ConfigValue::GetValueUInt32() const
{
    return quint32(Value);
}

quint64 ConfigValue::GetValueUInt64() const
{
    return Value;
}

double ConfigValue::GetValueDouble() const
{
    return ValueBits::ToDouble(Value);
}

QString ConfigValue::GetValueString() const
{
    if (Type == TypeString) {
        return StringValue;
    }
    // "0x" and sixteen hexadecimal digits; every load and edit lists all values this way, where
    // QString::arg costs twenty times as much.
    QString text(18, Qt::Uninitialized);
    QChar *digit = text.data();
    *digit++ = QLatin1Char('0');
    *digit++ = QLatin1Char('x');
    for (int shift = 60; shift >= 0; shift -= 4) {
        *digit++ = QLatin1Char("0123456789abcdef"[(Value >> shift) & 0xF]);
    }
    return text;
}

int ConfigValue::GetInt() const
{
    return ClampToInt(ValueBits::Integer(Type, Value));
}

int ConfigValue::GetDefaultInt() const
{
    return ClampToInt(ValueBits::Integer(Type, DefaultValue));
}

int ConfigValue::GetMinInt() const
{
    return ClampToInt(ValueBits::Integer(Type, MinValue));
}

int ConfigValue::GetMaxInt() const
{
    return ClampToInt(ValueBits::Integer(Type, MaxValue));
}

quint64 ConfigValue::GetMaxUInt64() const
{
    return MaxValue;
}

double ConfigValue::GetMinDouble() const
{
    return ValueBits::Double(Type, MinValue);
}

double ConfigValue::GetMaxDouble() const
{
    return ValueBits::Double(Type, MaxValue);
}

QString ConfigValue::GetFileText() const
{
    switch (Type) {
    case TypeString:
        return StringValue;
    case TypeDouble:
        return QString::number(GetValueDouble(), 'g', QLocale::FloatingPointShortest);
    case TypeUInt64:
        return ByteList::Text(Value);
    default:
        return QString::number(ValueBits::Integer(Type, Value));
    }
}

bool ConfigValue::IsWithinLimits() const
{
    switch (Type) {
    case TypeString:
        return StringValue.size() <= MaxLength;
    case TypeDouble:
        return ValueBits::Double(Type, Value) >= ValueBits::Double(Type, MinValue) &&
               ValueBits::Double(Type, Value) <= ValueBits::Double(Type, MaxValue);
    case TypeUInt64:
        return Value >= MinValue && Value <= MaxValue;
    default:
        return Value == ValueBits::AtWidth(Type, Value) &&
               ValueBits::Integer(Type, Value) >= ValueBits::Integer(Type, MinValue) &&
               ValueBits::Integer(Type, Value) <= ValueBits::Integer(Type, MaxValue);
    }
}

bool ConfigValue::HoldsFileText(QStringView theFileText) const
{
    switch (Type) {
    case TypeString:
        return theFileText == StringValue;
    case TypeDouble: {
        bool isNumber = false;
        const double number = theFileText.toDouble(&isNumber);
        return isNumber && number == GetValueDouble();
    }
    case TypeUInt64: {
        const ByteList list = ByteList::Parse(theFileText, Value);
        return list.IsExact && list.Bytes == Value;
    }
    default: {
        const std::optional<qint64> number = DecimalText::Integer(theFileText);
        return number && *number == ValueBits::Integer(Type, Value);
    }
    }
}

QString ConfigValue::TextOf(const QVariant &theValue)
{
    const QString text = theValue.metaType().id() == QMetaType::QStringList
                             ? theValue.toStringList().join(QStringLiteral(", "))
                             : theValue.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

ConfigValue::Taken ConfigValue::LoadFromSettings(const QVariant &theValue, QStringView theLineText)
{
    if (!theValue.isValid()) {
        return Taken::No;
    }
    const QVariant &value = theValue;
    const int type = value.typeId();
    // A plain line is taken as it stands; one with quotes, escapes or a comment is left to
    // QSettings, and the notice of adjusted values then shows how it was read.
    const bool isPlainList =
        type == QMetaType::QStringList && !theLineText.isNull() &&
        std::none_of(theLineText.cbegin(), theLineText.cend(), [](QChar c) {
            return c == QLatin1Char('"') || c == QLatin1Char(';') || c == QLatin1Char('\\');
        });
    // A text that QSettings read as such is taken without a copy.
    const QString *read =
        type == QMetaType::QString ? static_cast<const QString *>(value.constData()) : nullptr;
    const bool isReadText = !isPlainList && read && !read->isNull();
    const QString text = isPlainList  ? theLineText.toString()
                         : isReadText ? QString()
                                      : TextOf(value);
    const Taken taken = StoreFileText(isReadText ? *read : text, Lenient);
    if (taken != Taken::No && Type == TypeString) {
        LoadedString = StringValue;
    } else if (taken != Taken::No) {
        LoadedValue = Value;
    }
    return taken;
}

bool ConfigValue::SetFileText(const QString &theText, TextCheck theCheck)
{
    return StoreFileText(theText, theCheck) != Taken::No;
}

// Whether the value stored is exactly what theText states is told from its own reading, as
// HoldsFileText would tell it of the value now held.
ConfigValue::Taken ConfigValue::StoreFileText(const QString &theText, TextCheck theCheck)
{
    const auto taken = [](bool isExact) { return isExact ? Taken::Exactly : Taken::Adjusted; };
    switch (Type) {
    case TypeString:
        if (theCheck == Strict && FitText(theText).Refused) {
            return Taken::No;
        }
        // An escape in the file can give half of a surrogate pair, which no file can hold: it
        // becomes the replacement character, as it would on the next save anyway.
        SetValue(std::any_of(theText.cbegin(), theText.cend(),
                             [](QChar theCharacter) { return theCharacter.isSurrogate(); })
                     ? QString::fromUtf8(theText.toUtf8())
                     : theText);
        return taken(StringValue == theText);
    case TypeDouble: {
        bool isNumber = false;
        const double number = theText.toDouble(&isNumber);
        if (!isNumber) {
            return Taken::No;
        }
        SetValue(number);
        return taken(number == GetValueDouble());
    }
    case TypeUInt64: {
        // A whole list of bytes within 0 to 255 states every byte, whatever was held before.
        const ByteList list = ByteList::Parse(theText, Value);
        if (theCheck == Strict && !list.IsWhole) {
            return Taken::No;
        }
        SetValue(ByteList::FittedToMaximum(list.Bytes, MaxValue));
        return taken(list.IsExact && list.Bytes == Value);
    }
    default: {
        const std::optional<qint64> number = DecimalText::Integer(theText);
        if (!number) {
            return Taken::No;
        }
        SetInteger(*number);
        return taken(*number == ValueBits::Integer(Type, Value));
    }
    }
}

quint64 ConfigValue::LoweredToFit(quint64 theBytes, int theByte) const
{
    return ByteList::LoweredToFit(theBytes, theByte, MaxValue);
}

void ConfigValue::SaveToSettings(QSettings *theSettings) const
{
    const bool mustWrite =
        Type == TypeString ? !StringValue.isEmpty() || StringValue != LoadedString
                           : Value != DefaultValue || OmitIfDefault <= 0 || Value != LoadedValue;
    if (mustWrite) {
        theSettings->setValue(Key, GetFileText());
    } else if (theSettings->contains(Key)) {
        RemoveFromSettings(theSettings);
    }
}

void ConfigValue::SetValue(qint8 theValue)
{
    SetTyped(theValue);
}

void ConfigValue::SetValue(quint8 theValue)
{
    SetTyped(theValue);
}

void ConfigValue::SetValue(qint16 theValue)
{
    SetTyped(theValue);
}

void ConfigValue::SetValue(quint16 theValue)
{
    SetTyped(theValue);
}

void ConfigValue::SetValue(int theValue)
{
    // Only the six integer types take an int; the limits are compared before the value is
    // narrowed, so a number out of range lands on the nearer limit instead of wrapping.
    if (Type < TypeDouble) {
        SetInteger(theValue);
    }
}

void ConfigValue::SetValue(quint32 theValue)
{
    SetTyped(theValue);
}

void ConfigValue::SetValue(quint64 theValue)
{
    SetTyped(theValue);
}

void ConfigValue::SetValue(double theValue)
{
    SetTyped(theValue);
}

void ConfigValue::SetValue(QString theValue)
{
    const bool isChange = theValue != StringValue;
    StringValue = theValue.size() > MaxLength ? FitText(theValue).Text : std::move(theValue);
    if (isChange) {
        emit ValueChanged(StringValue);
    }
}

void ConfigValue::ResetToDefault()
{
    LoadedValue = DefaultValue;
    LoadedString = QStringLiteral("");
    switch (Type) {
    case TypeString:
        SetValue(QString());
        return;
    case TypeDouble:
        SetValue(ValueBits::ToDouble(DefaultValue));
        return;
    case TypeUInt64:
        SetValue(DefaultValue);
        return;
    default:
        SetInteger(ValueBits::Integer(Type, DefaultValue));
        return;
    }
}

// Whatever the argument's type, the request is compared with the limits at the parameter's own
// type, so that a narrow argument cannot read the limits cut to its width.
template <typename T> void ConfigValue::SetTyped(T theValue)
{
    switch (Type) {
    case TypeString:
        return;
    case TypeDouble:
        SetAtOwnWidth(double(theValue));
        return;
    case TypeUInt64:
        if constexpr (std::is_signed_v<T> || std::is_floating_point_v<T>) {
            if (!(theValue >= 0)) { // a NaN lands on the lower limit
                Value = MinValue;
                emit ValueChanged(Value);
                return;
            }
        }
        if constexpr (std::is_floating_point_v<T>) {
            SetAtOwnWidth(theValue < 18446744073709551616.0 ? quint64(theValue) : ~quint64(0));
        } else {
            SetAtOwnWidth(quint64(theValue));
        }
        return;
    default:
        break;
    }
    if constexpr (std::is_floating_point_v<T>) {
        // A NaN lands on the lower limit; anything beyond 64 bits on the nearer one.
        const double bounded = theValue >= -9.0e18 ? std::min<double>(theValue, 9.0e18) : -9.0e18;
        SetInteger(std::llround(bounded));
    } else if constexpr (std::is_same_v<T, quint64>) {
        SetInteger(qint64(std::min<quint64>(theValue, std::numeric_limits<qint64>::max())));
    } else {
        SetInteger(qint64(theValue));
    }
}

// Clamps and stores at the width and signedness of T, whatever the type of the parameter.
// A request that differs from the value held emits, even if the stored value stays the same:
// that puts an editor that offered a number out of range back to the stored value.
template <typename T> void ConfigValue::SetAtOwnWidth(T theValue)
{
    const auto read = [](quint64 theBits) {
        if constexpr (std::is_same_v<T, double>) {
            return ValueBits::ToDouble(theBits);
        } else {
            return T(theBits);
        }
    };
    const T oldValue = read(Value);
    const T minValue = read(MinValue);
    const T maxValue = read(MaxValue);
    T stored = theValue;
    if (!(theValue >= minValue)) { // a NaN lands on the lower limit
        stored = minValue;
    } else if (theValue > maxValue) {
        stored = maxValue;
    }
    if constexpr (std::is_same_v<T, double>) {
        std::memcpy(&Value, &stored, sizeof Value);
    } else {
        constexpr quint64 mask = sizeof(T) == 8 ? ~quint64(0) : (quint64(1) << (8 * sizeof(T))) - 1;
        Value = (Value & ~mask) | (quint64(std::make_unsigned_t<T>(stored)) & mask);
    }
    if (theValue != oldValue) {
        if constexpr (std::is_same_v<T, double> || std::is_same_v<T, quint64>) {
            emit ValueChanged(stored);
        } else {
            emit ValueChanged(int(stored));
        }
    }
}

void ConfigValue::SetInteger(qint64 theValue)
{
    const qint64 oldValue = ValueBits::Integer(Type, Value);
    const qint64 minValue = ValueBits::Integer(Type, MinValue);
    const qint64 maxValue = ValueBits::Integer(Type, MaxValue);
    qint64 stored = theValue;
    if (theValue < minValue) {
        stored = minValue;
    } else if (theValue > maxValue) {
        stored = maxValue;
    }
    Value = ValueBits::AtWidth(Type, quint64(stored));
    if (theValue != oldValue) {
        emit ValueChanged(int(stored));
    }
}

// QSettings::remove also drops the keys of a section named like the key; those are no
// parameters of ours, so they are put back.
void ConfigValue::RemoveFromSettings(QSettings *theSettings) const
{
    QVariantMap sectionKeys;
    theSettings->beginGroup(Key);
    for (const QString &sectionKey : theSettings->allKeys()) {
        sectionKeys.insert(sectionKey, theSettings->value(sectionKey));
    }
    theSettings->endGroup();
    theSettings->remove(Key);
    for (auto entry = sectionKeys.cbegin(); entry != sectionKeys.cend(); ++entry) {
        theSettings->setValue(Key + QLatin1Char('/') + entry.key(), entry.value());
    }
}
