#ifndef INTEGERVALUE_H
#define INTEGERVALUE_H

class ConfigValue;

// An integer parameter's value read at its own type, so a negative 16-bit value stays negative.
int IntegerValue(const ConfigValue *theParameter);

#endif // INTEGERVALUE_H
