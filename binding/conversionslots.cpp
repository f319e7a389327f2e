// The unit slots and the conversion slots of the window; ConvertedEditor does the work.
#include "app/mainwindow.h"

#include "binding/convertededitor.h"

namespace
{

// Valid indexes run from 0 to 3.
const int SpeedUnitCount = 4;

} // namespace

// Connected to the altitude list by its table row, so it runs whenever the list's index changes,
// whether by the user or by code.
void MainWindow::UnitAltiChanged(int theNewUnitIdx)
{
    ConvertedEditor::ApplyUnit(ui, myConfig, UnitConversion::Altitude, theNewUnitIdx);
}

void MainWindow::UnitSpeedChanged(int theNewUnitIdx)
{
    // A combo box reports -1 when nothing is selected; that index names no unit and leaves the
    // editors as they are.
    if (theNewUnitIdx >= 0 && theNewUnitIdx < SpeedUnitCount)
        ConvertedEditor::ApplyUnit(ui, myConfig, UnitConversion::Speed, theNewUnitIdx);
    // Recorded for every index, including one that the check above turned away.
    myLastSpeedUnitIdx = theNewUnitIdx;
}

void MainWindow::UnitVarioChanged(int theNewUnitIdx)
{
    ConvertedEditor::ApplyUnit(ui, myConfig, UnitConversion::VerticalSpeed, theNewUnitIdx);
}

// The one pressure list governs two quantities with conversions of their own, so the same index is
// applied to the offset and then to the QNH.
void MainWindow::UnitPressureChanged(int theNewUnitIdx)
{
    ConvertedEditor::ApplyUnit(ui, myConfig, UnitConversion::PressureOffset, theNewUnitIdx);
    ConvertedEditor::ApplyUnit(ui, myConfig, UnitConversion::Qnh, theNewUnitIdx);
}

// The slots ending in Gui take what the editor displays and hand it to Store. The ConvertedEditor
// is a temporary built for this one call, so nothing is carried over to the next.
void MainWindow::AudioRaiseTresholdChangedGui(double theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::RaiseTreshold).Store(theValue);
}

// The slots ending in Cfg go the other way, from the parameter's whole number to the editor.
// BindValue also calls them once directly for the first display.
void MainWindow::AudioRaiseTresholdChangedCfg(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::RaiseTreshold).Show(theValue);
}

void MainWindow::AudioSinkTresholdChangedGui(double theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::SinkTreshold).Store(theValue);
}

void MainWindow::AudioSinkTresholdChangedCfg(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::SinkTreshold).Show(theValue);
}

// Stores into SinkAlarmThr, a separate parameter from the AudioSinkThr behind the sink threshold
// above.
void MainWindow::AudioSinkAlarmChangedGui(double theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::SinkAlarm).Store(theValue);
}

void MainWindow::AudioSinkAlarmChangedCfg(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::SinkAlarm).Show(theValue);
}

void MainWindow::AudioPreThermChangedGui(double theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::PreTherm).Store(theValue);
}

void MainWindow::AudioPreThermChangedCfg(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::PreTherm).Show(theValue);
}

// The start editor belongs to FlightVarioFast and the stop editor below to FlightVarioSlow.
void MainWindow::LoggingStartVarioChangedGui(double theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::VarioStart).Store(theValue);
}

void MainWindow::LoggingStartVarioChangedCfg(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::VarioStart).Show(theValue);
}

void MainWindow::LoggingStopVarioChangedGui(double theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::VarioStop).Store(theValue);
}

void MainWindow::LoggingStopVarioChangedCfg(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::VarioStop).Show(theValue);
}

// Takes an int because the altitude editors are connected by valueChanged(int). Changing the type
// here means changing the signatures in the binding table too.
void MainWindow::LoggingStartAltiChangedGui(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::AltiStart).Store(theValue);
}

void MainWindow::LoggingStartAltiChangedCfg(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::AltiStart).Show(theValue);
}

// Bound to FlightAltLDiff, while the start editor uses FlightAltHDiff.
void MainWindow::LoggingStopAltiChangedGui(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::AltiStop).Store(theValue);
}

void MainWindow::LoggingStopAltiChangedCfg(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::AltiStop).Show(theValue);
}

void MainWindow::QnhChangedGui(double theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::Qnh).Store(theValue);
}

// A QNH_Pa set to 102000 arrives here as that int; the editor itself reports doubles.
void MainWindow::QnhChangedCfg(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::Qnh).Show(theValue);
}

void MainWindow::PressureOffsetChangedGui(double theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::PressureOffset).Store(theValue);
}

void MainWindow::PressureOffsetChangedCfg(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::PressureOffset).Show(theValue);
}

// The start speed is kept in FlightSpeedFast and the stop speed in FlightSpeedSlow.
void MainWindow::LoggingStartSpeedChangedGui(double theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::SpeedStart).Store(theValue);
}

void MainWindow::LoggingStartSpeedChangedCfg(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::SpeedStart).Show(theValue);
}

void MainWindow::LoggingStopSpeedChangedGui(double theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::SpeedStop).Store(theValue);
}

// Like every Cfg slot here, it must keep its single int argument, which CallSlot and
// ValueChanged(int) both supply.
void MainWindow::LoggingStopSpeedChangedCfg(int theValue)
{
    ConvertedEditor(ui, myConfig, ConvertedEditor::SpeedStop).Show(theValue);
}
