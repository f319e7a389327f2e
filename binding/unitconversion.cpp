#include "binding/unitconversion.h"

#include "binding/roundhalfaway.h"

namespace
{

const double FeetPerMetre = 3.280839895013123;
const double FeetPerMinutePerMetrePerSecond = 196.850394;
const double InHgPerHPa = 0.0295299830714;
// 1 km/h is 100000 cm in 3600 s. The km/h, mph and knots rows all divide by this first, and the
// last two then scale from km/h.
const double CentimetresPerSecondPerKmh = 27.77777777777778;
const double MphPerKmh = 0.621371192237334;
const double KnotsPerKmh = 0.5399568034557235;

// Display value = device value / Divisor * Factor.
struct Unit {
    const char *Label;
    const char *Symbol;
    double Divisor;
    double Factor;
    int ExactDecimals;
};

struct QuantityUnits {
    int Count;
    // A quantity with fewer than four units leaves the remaining rows zeroed. Count must therefore
    // bound the index, or a Divisor of 0 would be used.
    Unit Units[4];
};

// Indexed by Quantity, so the entries must follow the order of that enum. The last two are both
// pressures but differ in scale: 101325 is 1013.25 hPa in the fourth, and 1500 is 1.5 hPa in the
// fifth.
const QuantityUnits Quantities[] = {
    {2,
     {{QT_TRANSLATE_NOOP("UnitConversion", "[m]"), QT_TRANSLATE_NOOP("UnitConversion", "m"), 100, 1,
       2},
      {QT_TRANSLATE_NOOP("UnitConversion", "[ft]"), QT_TRANSLATE_NOOP("UnitConversion", "ft"), 100,
       FeetPerMetre, 1}}},
    {2,
     {{QT_TRANSLATE_NOOP("UnitConversion", "[m/s]"), QT_TRANSLATE_NOOP("UnitConversion", "m/s"),
       100, 1, 2},
      {QT_TRANSLATE_NOOP("UnitConversion", "[ft/min]"),
       QT_TRANSLATE_NOOP("UnitConversion", "ft/min"), 100, FeetPerMinutePerMetrePerSecond, 1}}},
    {4,
     {{QT_TRANSLATE_NOOP("UnitConversion", "[km/h]"), QT_TRANSLATE_NOOP("UnitConversion", "km/h"),
       CentimetresPerSecondPerKmh, 1, 2},
      {QT_TRANSLATE_NOOP("UnitConversion", "[mph]"), QT_TRANSLATE_NOOP("UnitConversion", "mph"),
       CentimetresPerSecondPerKmh, MphPerKmh, 2},
      {QT_TRANSLATE_NOOP("UnitConversion", "[kts]"), QT_TRANSLATE_NOOP("UnitConversion", "kts"),
       CentimetresPerSecondPerKmh, KnotsPerKmh, 2},
      {QT_TRANSLATE_NOOP("UnitConversion", "[m/s]"), QT_TRANSLATE_NOOP("UnitConversion", "m/s"),
       100, 1, 2}}},
    {2,
     {{QT_TRANSLATE_NOOP("UnitConversion", "[hPa]"), QT_TRANSLATE_NOOP("UnitConversion", "hPa"),
       100, 1, 2},
      {QT_TRANSLATE_NOOP("UnitConversion", "[inHg]"), QT_TRANSLATE_NOOP("UnitConversion", "inHg"),
       100, InHgPerHPa, 3}}},
    {2,
     {{QT_TRANSLATE_NOOP("UnitConversion", "[hPa]"), QT_TRANSLATE_NOOP("UnitConversion", "hPa"),
       1000, 1, 3},
      {QT_TRANSLATE_NOOP("UnitConversion", "[inHg]"), QT_TRANSLATE_NOOP("UnitConversion", "inHg"),
       1000, InHgPerHPa, 4}}},
};

const Unit &UnitRow(UnitConversion::Quantity theQuantity, int theUnit)
{
    return Quantities[theQuantity].Units[UnitConversion::UnitOf(theQuantity, theUnit)];
}

} // namespace

int UnitConversion::UnitOf(Quantity theQuantity, int theListIndex)
{
    const int count = UnitCount(theQuantity);
    // An index outside the list, negative or too large, falls to the last unit: -1 for Speed gives
    // 3, which is m/s.
    return theListIndex >= 0 && theListIndex < count ? theListIndex : count - 1;
}

int UnitConversion::UnitCount(Quantity theQuantity)
{
    return Quantities[theQuantity].Count;
}

QString UnitConversion::UnitLabel(Quantity theQuantity, int theUnit)
{
    // The table holds untranslated texts; they are looked up at each call, so the result follows
    // the translator installed at that time.
    return tr(UnitRow(theQuantity, theUnit).Label);
}

QString UnitConversion::UnitSymbol(Quantity theQuantity, int theUnit)
{
    return tr(UnitRow(theQuantity, theUnit).Symbol);
}

int UnitConversion::ExactDecimals(Quantity theQuantity, int theUnit)
{
    return UnitRow(theQuantity, theUnit).ExactDecimals;
}

double UnitConversion::ToDisplay(Quantity theQuantity, int theUnit, int theDeviceValue)
{
    const Unit &unit = UnitRow(theQuantity, theUnit);
    // For example, 274 cm in feet is 274 / 100 * 3.2808 = 8.9895, not yet rounded.
    return theDeviceValue / unit.Divisor * unit.Factor;
}

double UnitConversion::Shown(Quantity theQuantity, int theUnit, int theDeviceValue, int theDecimals)
{
    const double value = ToDisplay(theQuantity, theUnit, theDeviceValue);
    // The nearest whole unit: the whole number a pilot enters stores a device value that shows as
    // it again (98 ft stores 2987 cm, 97.9987 ft), and the ends of each unit's range show inside
    // the other unit's range (9 ft stores 274 cm, which shows as 3 m).
    if (theQuantity == Altitude) {
        return RoundHalfAway(value);
    }
    // The same rounding QDoubleSpinBox applies to a value it is given.
    return QString::number(value, 'f', theDecimals).toDouble();
}

int UnitConversion::ToDevice(Quantity theQuantity, int theUnit, double theShownValue)
{
    const Unit &unit = UnitRow(theQuantity, theUnit);
    // Undoes ToDisplay() in reverse order. The cast alone would cut the fraction: 100 ft/min is
    // 50.8 cm/s and stores 51, which shows as 100.4 ft/min at one decimal.
    return static_cast<int>(RoundHalfAway(theShownValue / unit.Factor * unit.Divisor));
}
