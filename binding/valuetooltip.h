#ifndef VALUETOOLTIP_H
#define VALUETOOLTIP_H

#include "binding/unitconversion.h"

#include <QString>

class ConfigValue;
class QWidget;

// The tool tips of the editors: what the setting does for the pilot, what the editor accepts
// and, where the editor converts or rounds, the exact value that goes into the file.
class ValueToolTip
{
public:
    // The range an editor accepts in the unit it shows.
    struct Range {
        double Minimum;
        double Maximum;
        int Decimals;
    };

    // An editor that shows its parameter's value as it is (a text, a list, a plain number, a
    // switch, a byte): purpose, and the length or range it accepts.
    static QString ForPlainEditor(const QWidget *theEditor, const ConfigValue *theParameter);
    // An editor that shows theDeviceValue in theUnit within theRange, as theShownValue.
    static QString ForConvertedEditor(const QString &theEditorName,
                                      UnitConversion::Quantity theQuantity, int theUnit,
                                      const Range &theRange, int theDeviceValue,
                                      double theShownValue);
    // The time-zone list holding theOffset in seconds; theShownItem is what the list shows.
    static QString ForTimeZone(const QString &theEditorName, int theOffset, bool isListed,
                               const QString &theShownItem);
};

#endif // VALUETOOLTIP_H
