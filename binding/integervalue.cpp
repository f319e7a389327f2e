/*
 * Chooses the getter by the parameter's type tag: the three signed widths have their own, and
 * other types are read as unsigned 32-bit and cast.
 */
#include "binding/integervalue.h"

#include "config/configvalue.h"

int IntegerValue(const ConfigValue *theParameter)
{
    switch (theParameter->GetType()) {
    case ConfigValue::TypeInt8:
        return theParameter->GetValueInt8();
    case ConfigValue::TypeInt16:
        return theParameter->GetValueInt16();
    case ConfigValue::TypeInt32:
        return theParameter->GetValueInt32();
    default:
        // Every unsigned limit of the catalogue fits an int.
        return static_cast<int>(theParameter->GetValueUInt32());
    }
}
