#ifndef CONVERTEDEDITOR_H
#define CONVERTEDEDITOR_H

#include "binding/unitconversion.h"
#include "binding/valuetooltip.h"

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class CelvariConfig;
class ConfigValue;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QString;
class QWidget;
class Ui_MainWindow;

// One spin box that shows its parameter in the unit chosen on the units page. Showing a value
// never changes it: the parameter takes a new value only from an edit, or when a value that
// arrives lies beyond the editor's range (then it takes what the editor shows). A unit switch
// moves no value: the new unit's range reaches out to the value shown before.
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
    // One editor per Id, in the order of Id.
    static std::vector<ConvertedEditor> All(const Ui_MainWindow *theUi, CelvariConfig *theConfig);

    UnitConversion::Quantity Quantity() const;
    const QWidget *Widget() const;
    // theDeviceValue as the editor would show it in its current unit, with the unit's symbol.
    QString ShownText(int theDeviceValue) const;

    // The parameter's device value arrived: show it, and make sure the parameter holds what the
    // editor shows.
    void Show(int theDeviceValue);
    // The editor's value arrived: store it, unless it is just how the stored value shows; the
    // value the edit started from where the editor shows that again.
    void Store(double theShownValue);

    // Gives the editor the decimals, range, step and label of theUnit, then shows the stored value
    // in it.
    void ApplyUnit(int theUnit);

private:
    void SetRange(int theDecimals, double theMinimum, double theMaximum, double theStep);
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
    // The value shown last that came from elsewhere than this editor's edits (a load, an undo,
    // the start), and whether this editor's own store is under way.
    std::optional<int> myOrigin;
    bool myIsStoring = false;
    // The stored value the range was widened for at the last unit switch, if any.
    std::optional<int> myWidenedFor;
    // The unit the tool tip's frame was made for, and the frame.
    std::optional<std::pair<int, ValueToolTip::Frame>> myToolTipFrame;
    // The unit, device value and shown value the tool tip was last written for.
    std::optional<std::tuple<int, int, double>> myToolTipSource;
};

#endif // CONVERTEDEDITOR_H
