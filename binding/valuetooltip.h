#ifndef VALUETOOLTIP_H
#define VALUETOOLTIP_H

#include "binding/unitconversion.h"

#include <QCoreApplication>
#include <QString>

class ConfigValue;
class QWidget;

// The tool tips of the editors: what the setting does for the pilot, what the editor accepts
// and, where the editor converts or rounds, the exact value that goes into the file.
class ValueToolTip
{
    Q_DECLARE_TR_FUNCTIONS(ValueToolTip)

public:
    // The range an editor accepts in the unit it shows.
    struct Range {
        double Minimum;
        double Maximum;
        int Decimals;
    };

    // An editor that shows its parameter's value as it is (a text, a list, a plain number, a
    // switch, a byte): purpose, the length or range it accepts, and the device default as the
    // editor shows it (theDefaultShown; empty for an empty text).
    static QString ForPlainEditor(const QWidget *theEditor, const ConfigValue *theParameter,
                                  const QString &theDefaultShown);
    // The lines of a converted editor's tool tip that depend on the unit alone: what it does and
    // its range first, the device default last.
    struct Frame {
        QString Head;
        QString DefaultLine;
    };
    // For an editor that shows its parameter in theUnit within theRange, with the device default
    // theDefaultValue.
    static Frame ConvertedFrame(const QString &theEditorName, UnitConversion::Quantity theQuantity,
                                int theUnit, const Range &theRange, int theDefaultValue);
    // An editor that shows theDeviceValue in theUnit within theRange, as theShownValue, in
    // theFrame made for the same unit and range.
    static QString ForConvertedEditor(const Frame &theFrame, UnitConversion::Quantity theQuantity,
                                      int theUnit, const Range &theRange, int theDeviceValue,
                                      double theShownValue);
    // A switch's state as its tool tip names the default.
    static QString SwitchText(bool isOn);
    // The time-zone list holding theOffset in seconds; theShownItem is what the list shows.
    static QString ForTimeZone(const QString &theEditorName, int theOffset, bool isListed,
                               const QString &theShownItem, const QString &theDefaultItem);

private:
    static QString RangeText(double theMinimum, double theMaximum, int theDecimals,
                             const QString &theUnit);
    static QString DefaultLine(const QString &theDefaultShown);
};

#endif // VALUETOOLTIP_H
