#ifndef CONVERTEDEDITOR_H
#define CONVERTEDEDITOR_H

#include "binding/unitconversion.h"

class CelvariConfig;
class ConfigValue;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class Ui_MainWindow;

// One spin box that shows its parameter in the unit chosen on the units page. Showing a value
// never changes it: the parameter takes a new value only from an edit, or when the editor cannot
// show the value within its range (then it takes what the editor shows).
class ConvertedEditor
{
public:
    // In the order the unit lists treat their editors.
    enum Id {
        AltiStart,
        AltiStop,
        VarioStart,
        VarioStop,
        RaiseTreshold,
        SinkTreshold,
        SinkAlarm,
        PreTherm,
        SpeedStart,
        SpeedStop,
        PressureOffset,
        Qnh
    };

    // theConfig may be null while the window is being built: then only ranges and labels apply.
    ConvertedEditor(const Ui_MainWindow *theUi, CelvariConfig *theConfig, Id theId);

    // The parameter's device value arrived: show it, and make sure the parameter holds what the
    // editor shows.
    void Show(int theDeviceValue);
    // The editor's value arrived: store it, unless it is just how the stored value shows.
    void Store(double theShownValue);

    // Gives every editor of theQuantity the decimals, range, step and label of theUnit, then shows
    // each stored value in it.
    static void ApplyUnit(const Ui_MainWindow *theUi, CelvariConfig *theConfig,
                          UnitConversion::Quantity theQuantity, int theUnit);

private:
    void ApplyUnit(int theUnit);
    int CurrentUnit() const;
    int Decimals() const;
    double EditorValue() const;
    void SetEditorValue(double theValue);
    void UpdateToolTip();

    Id myId;
    UnitConversion::Quantity myQuantity;
    ConfigValue *myParameter;
    QSpinBox *myIntEditor;
    QDoubleSpinBox *myDoubleEditor;
    QLabel *myLabel;
    QComboBox *myUnitList;
};

#endif // CONVERTEDEDITOR_H
