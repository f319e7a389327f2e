#ifndef VALUEBITS_H
#define VALUEBITS_H

#include "configvalue.h"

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

#endif // VALUEBITS_H
