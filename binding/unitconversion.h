#ifndef UNITCONVERSION_H
#define UNITCONVERSION_H

#include <QCoreApplication>
#include <QString>

// Conversions between the device's integer units (cm, cm/s, Pa, 1/1000 hPa) and the display units
// the pilot picks on the units page.
class UnitConversion
{
    Q_DECLARE_TR_FUNCTIONS(UnitConversion)

public:
    enum Quantity { Altitude, VerticalSpeed, Speed, Qnh, PressureOffset };

    // The unit a unit list's index stands for: an index the list does not have counts as its
    // last unit.
    static int UnitOf(Quantity theQuantity, int theListIndex);
    static int UnitCount(Quantity theQuantity);

    // "[m]" beside an editor, "m" inside a sentence; both translated.
    static QString UnitLabel(Quantity theQuantity, int theUnit);
    static QString UnitSymbol(Quantity theQuantity, int theUnit);
    // Enough decimals to show one device step of the quantity in this unit.
    static int ExactDecimals(Quantity theQuantity, int theUnit);

    // The device value in the unit, unrounded.
    static double ToDisplay(Quantity theQuantity, int theUnit, int theDeviceValue);
    // What an editor with theDecimals shows for the device value: altitudes rounded to whole
    // units, the others to theDecimals.
    static double Shown(Quantity theQuantity, int theUnit, int theDeviceValue, int theDecimals);
    // The device value for a shown value: the nearest one that shows as it again.
    static int ToDevice(Quantity theQuantity, int theUnit, double theShownValue);
};

#endif // UNITCONVERSION_H
