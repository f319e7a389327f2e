#include "binding/convertededitor.h"

#include "binding/valuetooltip.h"
#include "config/celvariconfig.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace
{

struct EditorRange {
    int Decimals;
    double Minimum;
    double Maximum;
    double Step;
};

struct EditorRow {
    // One of the two editors is null: the altitude boxes are whole numbers.
    WholeSpinBox *Ui_MainWindow::*IntEditor;
    DecimalSpinBox *Ui_MainWindow::*DoubleEditor;
    QLabel *Ui_MainWindow::*Label;
    UnitConversion::Quantity Quantity;
    ConfigValue *(CelvariConfig::*Parameter)() const;
    // One per unit of the quantity; the altitude boxes are whole numbers.
    EditorRange Ranges[4];
};

// Each unit's range covers, rounded outward to its step, what the others allow: 9 m/s is
// 1771.65 ft/min, 50 km/h (1389 cm/s) 31.07 mph, 3 m 9.84 ft.
const EditorRange VarioRanges[] = {{1, 0.0, 9.0, 0.1}, {0, 0, 1772, 1}};
const EditorRange SpeedRanges[] = {
    {1, 1.0, 50.0, 0.1}, {1, 0.6, 31.1, 0.1}, {1, 0.5, 27.0, 0.1}, {2, 0.28, 13.89, 0.01}};

const EditorRow Rows[] = {
    {&Ui_MainWindow::edtAltiStart,
     nullptr,
     &Ui_MainWindow::lblLoggingAltiStart,
     UnitConversion::Altitude,
     &CelvariConfig::FlightAltHDiff,
     {{0, 30, 1000, 1}, {0, 98, 3281, 1}}},
    {&Ui_MainWindow::edtAltiStop,
     nullptr,
     &Ui_MainWindow::lblLoggingAltiStop,
     UnitConversion::Altitude,
     &CelvariConfig::FlightAltLDiff,
     {{0, 3, 1000, 1}, {0, 9, 3281, 1}}},
    {nullptr,
     &Ui_MainWindow::edtVarioStart,
     &Ui_MainWindow::lblLoggingVarioStart,
     UnitConversion::VerticalSpeed,
     &CelvariConfig::FlightVarioFast,
     {VarioRanges[0], VarioRanges[1]}},
    {nullptr,
     &Ui_MainWindow::edtVarioStop,
     &Ui_MainWindow::lblLoggingVarioStop,
     UnitConversion::VerticalSpeed,
     &CelvariConfig::FlightVarioSlow,
     {VarioRanges[0], VarioRanges[1]}},
    {nullptr,
     &Ui_MainWindow::edtRaiseTreshold,
     &Ui_MainWindow::lblRaiseAccTresholdUnit,
     UnitConversion::VerticalSpeed,
     &CelvariConfig::AudioRiseThr,
     {{2, 0.0, 0.2, 0.01}, {0, 0, 39, 1}}},
    {nullptr,
     &Ui_MainWindow::edtSinkTreshold,
     &Ui_MainWindow::lblSinkAccTressholdUnit,
     UnitConversion::VerticalSpeed,
     &CelvariConfig::AudioSinkThr,
     {{2, -20.0, -0.1, 0.01}, {0, -3937, -19, 1}}},
    {nullptr,
     &Ui_MainWindow::edtSinkAlarmThreshold,
     &Ui_MainWindow::lblSinkAlarmTresholdUnit,
     UnitConversion::VerticalSpeed,
     &CelvariConfig::SinkAlarmThr,
     {{1, -99.9, -0.1, 0.1}, {0, -19665, -19, 1}}},
    // Wider than the parameter in m/s, which clamps to -1.00.
    {nullptr,
     &Ui_MainWindow::edtPreThermTreshold,
     &Ui_MainWindow::lblPreThermUnit,
     UnitConversion::VerticalSpeed,
     &CelvariConfig::PreThermThr,
     {{2, -100.0, 0.0, 0.01}, {0, -19685, 0, 1}}},
    {nullptr,
     &Ui_MainWindow::edtSpeedStart,
     &Ui_MainWindow::lblLoggingSpeedStart,
     UnitConversion::Speed,
     &CelvariConfig::FlightSpeedFast,
     {SpeedRanges[0], SpeedRanges[1], SpeedRanges[2], SpeedRanges[3]}},
    {nullptr,
     &Ui_MainWindow::edtSpeedStop,
     &Ui_MainWindow::lblLoggingSpeedStop,
     UnitConversion::Speed,
     &CelvariConfig::FlightSpeedSlow,
     {SpeedRanges[0], SpeedRanges[1], SpeedRanges[2], SpeedRanges[3]}},
    {nullptr,
     &Ui_MainWindow::edtPressureOffset,
     &Ui_MainWindow::lblPressureOffsetUnit,
     UnitConversion::PressureOffset,
     &CelvariConfig::PressOffset,
     {{1, -10.0, 10.0, 0.1}, {2, -0.30, 0.30, 0.01}}},
    {nullptr,
     &Ui_MainWindow::edtQnh,
     &Ui_MainWindow::lblQnhUnit,
     UnitConversion::Qnh,
     &CelvariConfig::QNH_Pa,
     {{2, 950.0, 1100.0, 0.01}, {2, 28.05, 32.48, 0.01}}},
};

QComboBox *Ui_MainWindow::*UnitListOf(UnitConversion::Quantity theQuantity)
{
    switch (theQuantity) {
    case UnitConversion::Altitude:
        return &Ui_MainWindow::cobAlti;
    case UnitConversion::VerticalSpeed:
        return &Ui_MainWindow::cobVario;
    case UnitConversion::Speed:
        return &Ui_MainWindow::cobSpeed;
    default:
        return &Ui_MainWindow::cobPressure;
    }
}

template <typename T> T *WidgetOf(const Ui_MainWindow *theUi, T *Ui_MainWindow::*theMember)
{
    return theMember ? theUi->*theMember : nullptr;
}

const EditorRange &RangeOf(ConvertedEditor::Id theId, UnitConversion::Quantity theQuantity,
                           int theUnit)
{
    return Rows[theId].Ranges[UnitConversion::UnitOf(theQuantity, theUnit)];
}

} // namespace

ConvertedEditor::ConvertedEditor(const Ui_MainWindow *theUi, CelvariConfig *theConfig, Id theId)
    : myId(theId), myQuantity(Rows[theId].Quantity),
      myParameter(theConfig ? (theConfig->*Rows[theId].Parameter)() : nullptr),
      myIntEditor(WidgetOf(theUi, Rows[theId].IntEditor)),
      myDoubleEditor(WidgetOf(theUi, Rows[theId].DoubleEditor)),
      myLabel(WidgetOf(theUi, Rows[theId].Label)),
      myUnitList(WidgetOf(theUi, UnitListOf(myQuantity)))
{
}

std::vector<ConvertedEditor> ConvertedEditor::All(const Ui_MainWindow *theUi,
                                                  CelvariConfig *theConfig)
{
    std::vector<ConvertedEditor> editors;
    for (int id = AltiStart; id <= Qnh; ++id) {
        editors.emplace_back(theUi, theConfig, static_cast<Id>(id));
    }
    return editors;
}

UnitConversion::Quantity ConvertedEditor::Quantity() const
{
    return myQuantity;
}

const QWidget *ConvertedEditor::Widget() const
{
    return myDoubleEditor ? static_cast<QWidget *>(myDoubleEditor) : myIntEditor;
}

QString ConvertedEditor::ShownText(int theDeviceValue) const
{
    const int unit = CurrentUnit();
    const double shown = UnitConversion::Shown(myQuantity, unit, theDeviceValue, Decimals());
    // As the spin box writes it: without group separators.
    QLocale locale = Widget()->locale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(shown, 'f', Decimals()) + QLatin1Char(' ') +
           UnitConversion::UnitSymbol(myQuantity, unit);
}

void ConvertedEditor::Show(int theDeviceValue)
{
    if (!myIsStoring) {
        myOrigin = theDeviceValue;
    }
    const int unit = CurrentUnit();
    if (myWidenedFor && *myWidenedFor != theDeviceValue) {
        const EditorRange &range = RangeOf(myId, myQuantity, unit);
        SetRange(range.Decimals, range.Minimum, range.Maximum, range.Step);
        myWidenedFor.reset();
    }
    // An editor whose value already stands for the device value is left alone: the pilot may be
    // typing in it, and in ft/min, coarser than the device, 29 stands for 15 cm/s (29.5 ft/min).
    if (UnitConversion::ToDevice(myQuantity, unit, EditorValue()) != theDeviceValue) {
        const double before = EditorValue();
        SetEditorValue(UnitConversion::Shown(myQuantity, unit, theDeviceValue, Decimals()));
        // An editor that already showed its clamped value sends no change: hand it over, so the
        // parameter does not keep a value the editor cannot show.
        if (EditorValue() == before) {
            Store(EditorValue());
        }
    }
    UpdateToolTip();
}

void ConvertedEditor::Store(double theShownValue)
{
    const int unit = CurrentUnit();
    const auto isShownAs = [&](int theDeviceValue) {
        const double shown = UnitConversion::Shown(myQuantity, unit, theDeviceValue, Decimals());
        return std::abs(theShownValue - shown) < 0.5 * std::pow(10.0, -Decimals());
    };
    if (isShownAs(myParameter->GetInt())) {
        return;
    }
    // Back at what the value it started from shows as (Up, then Down): that value again, not
    // the one the shown number converts to.
    const int device = myOrigin && isShownAs(*myOrigin)
                           ? *myOrigin
                           : UnitConversion::ToDevice(myQuantity, unit, theShownValue);
    myIsStoring = true;
    myParameter->SetValue(device);
    myIsStoring = false;
}

void ConvertedEditor::ApplyUnit(int theUnit)
{
    const EditorRange &range = RangeOf(myId, myQuantity, theUnit);
    double minimum = range.Minimum;
    double maximum = range.Maximum;
    myWidenedFor.reset();
    if (myParameter) {
        // The value shown in the unit before stays as it is: where rounding puts it just beyond
        // the new unit's range (29.6 m shows as 30 m, but as 97 ft), the range reaches out to it
        // until the value changes.
        const int stored = myParameter->GetInt();
        const double shown = UnitConversion::Shown(myQuantity, theUnit, stored, range.Decimals);
        if (shown < minimum || shown > maximum) {
            minimum = std::min(minimum, shown);
            maximum = std::max(maximum, shown);
            myWidenedFor = stored;
        }
    }
    SetRange(range.Decimals, minimum, maximum, range.Step);
    myLabel->setText(UnitConversion::UnitLabel(myQuantity, theUnit));
    if (myParameter) {
        Show(myParameter->GetInt());
    }
}

void ConvertedEditor::SetRange(int theDecimals, double theMinimum, double theMaximum,
                               double theStep)
{
    // The clamps on the way to the new range are not the pilot's values.
    const QSignalBlocker intBlocker(myIntEditor);
    const QSignalBlocker doubleBlocker(myDoubleEditor);
    if (myDoubleEditor) {
        myDoubleEditor->setDecimals(theDecimals);
        myDoubleEditor->setRange(theMinimum, theMaximum);
        myDoubleEditor->setSingleStep(theStep);
    } else {
        myIntEditor->setRange(static_cast<int>(theMinimum), static_cast<int>(theMaximum));
    }
}

int ConvertedEditor::CurrentUnit() const
{
    return UnitConversion::UnitOf(myQuantity, myUnitList->currentIndex());
}

int ConvertedEditor::Decimals() const
{
    return myDoubleEditor ? myDoubleEditor->decimals() : 0;
}

double ConvertedEditor::EditorValue() const
{
    return myDoubleEditor ? myDoubleEditor->value() : myIntEditor->value();
}

void ConvertedEditor::SetEditorValue(double theValue)
{
    if (myDoubleEditor) {
        myDoubleEditor->setValue(theValue);
    } else {
        myIntEditor->setValue(static_cast<int>(theValue));
    }
}

void ConvertedEditor::UpdateToolTip()
{
    const int unit = CurrentUnit();
    // A show that moves nothing (a nested one, or a clamped request) leaves the text as it is.
    const auto source = std::make_tuple(unit, myParameter->GetInt(), EditorValue());
    if (source == myToolTipSource) {
        return;
    }
    myToolTipSource = source;
    const EditorRange &range = RangeOf(myId, myQuantity, unit);
    // What the editor lets through beyond the parameter's limits is clamped to them.
    const double lowest =
        UnitConversion::Shown(myQuantity, unit, myParameter->GetMinInt(), range.Decimals);
    const double highest =
        UnitConversion::Shown(myQuantity, unit, myParameter->GetMaxInt(), range.Decimals);
    const ValueToolTip::Range accepted = {std::max(range.Minimum, lowest),
                                          std::min(range.Maximum, highest), range.Decimals};
    QWidget *editor = myDoubleEditor ? static_cast<QWidget *>(myDoubleEditor) : myIntEditor;
    // What depends on the unit alone is worked out once per unit.
    if (!myToolTipFrame || myToolTipFrame->first != unit) {
        myToolTipFrame = std::make_pair(
            unit, ValueToolTip::ConvertedFrame(editor->objectName(), myQuantity, unit, accepted,
                                               myParameter->GetDefaultInt()));
    }
    editor->setToolTip(ValueToolTip::ForConvertedEditor(
        myToolTipFrame->second, myQuantity, unit, accepted, myParameter->GetInt(), EditorValue()));
}
