#include "valuebits.h"

#include <algorithm>
#include <cstring>
#include <limits>

quint64 ValueBits::AtWidth(ConfigValue::ValueType theType, quint64 theValue)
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

qint64 ValueBits::Integer(ConfigValue::ValueType theType, quint64 theBits)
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

double ValueBits::Double(ConfigValue::ValueType theType, quint64 theBits)
{
    if (theType == ConfigValue::TypeDouble) {
        return ToDouble(theBits);
    }
    if (theType == ConfigValue::TypeUInt64) {
        return double(theBits);
    }
    return double(Integer(theType, theBits));
}

double ValueBits::ToDouble(quint64 theBits)
{
    double number = 0;
    std::memcpy(&number, &theBits, sizeof number);
    return number;
}
