#ifndef VALUEBITS_H
#define VALUEBITS_H

#include "configvalue.h"

#include <algorithm>
#include <cstring>
#include <limits>

// The 8-byte fields in which a parameter holds its values: the value at the parameter's own width
// in the low bytes, with zero bytes above (a signed value is not sign-extended); a double fills
// all eight bytes.
class ValueBits
{
public:
    // The bits of theValue at theType's width, zero above.
    static quint64 AtWidth(ConfigValue::ValueType theType, quint64 theValue);
    // The number that theBits stand for at theType: a double cut to about 9e18 either way, a NaN
    // the lowest, a text 0.
    static qint64 Integer(ConfigValue::ValueType theType, quint64 theBits);
    // The same as a double.
    static double Double(ConfigValue::ValueType theType, quint64 theBits);
    // The double that fills theBits.
    static double ToDouble(quint64 theBits);
};

// Every value of every load and edit passes here: defined where the compiler can fold them in.

inline quint64 ValueBits::AtWidth(ConfigValue::ValueType theType, quint64 theValue)
{
    switch (theType) {
    case ConfigValue::TypeInt8:
    case ConfigValue::TypeUInt8:
        return theValue & 0xFFu;
    case ConfigValue::TypeInt16:
    case ConfigValue::TypeUInt16:
        return theValue & 0xFFFFu;
    case ConfigValue::TypeInt32:
    case ConfigValue::TypeUInt32:
        return theValue & 0xFFFFFFFFu;
    default:
        return theValue;
    }
}

inline qint64 ValueBits::Integer(ConfigValue::ValueType theType, quint64 theBits)
{
    switch (theType) {
    case ConfigValue::TypeInt8:
        return qint8(theBits);
    case ConfigValue::TypeUInt8:
        return quint8(theBits);
    case ConfigValue::TypeInt16:
        return qint16(theBits);
    case ConfigValue::TypeUInt16:
        return quint16(theBits);
    case ConfigValue::TypeInt32:
        return qint32(theBits);
    case ConfigValue::TypeUInt32:
        return quint32(theBits);
    case ConfigValue::TypeUInt64:
        return qint64(qMin<quint64>(theBits, std::numeric_limits<qint64>::max()));
    case ConfigValue::TypeDouble: {
        const double number = ToDouble(theBits);
        return number > -9.0e18 ? qint64(std::min(number, 9.0e18)) : qint64(-9.0e18); // NaN: low
    }
    case ConfigValue::TypeString:
        break;
    }
    return 0;
}

inline double ValueBits::Double(ConfigValue::ValueType theType, quint64 theBits)
{
    if (theType == ConfigValue::TypeDouble) {
        return ToDouble(theBits);
    }
    if (theType == ConfigValue::TypeUInt64) {
        return double(theBits);
    }
    return double(Integer(theType, theBits));
}

inline double ValueBits::ToDouble(quint64 theBits)
{
    double number = 0;
    std::memcpy(&number, &theBits, sizeof number);
    return number;
}

#endif // VALUEBITS_H
