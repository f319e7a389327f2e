/*
 * Gives slots of MainWindow, and BindParameters(), empty bodies. A signal connected to one of
 * these slots arrives and has no effect: no unit is switched and no value passes between the form
 * and the parameters here. A program may hold only one definition of each member, so this code
 * cannot be linked together with another that defines the same ones.
 */
#include "app/mainwindow.h"

void MainWindow::UnitAltiChanged(int)
{
}

void MainWindow::UnitSpeedChanged(int)
{
}

void MainWindow::UnitVarioChanged(int)
{
}

void MainWindow::UnitPressureChanged(int)
{
}

void MainWindow::AudioRaiseTresholdChangedGui(double)
{
}

void MainWindow::AudioRaiseTresholdChangedCfg(int)
{
}

void MainWindow::AudioSinkTresholdChangedGui(double)
{
}

void MainWindow::AudioSinkTresholdChangedCfg(int)
{
}

void MainWindow::AudioSinkAlarmChangedGui(double)
{
}

void MainWindow::AudioSinkAlarmChangedCfg(int)
{
}

void MainWindow::AudioPreThermChangedGui(double)
{
}

void MainWindow::AudioPreThermChangedCfg(int)
{
}

void MainWindow::LoggingStartVarioChangedGui(double)
{
}

void MainWindow::LoggingStartVarioChangedCfg(int)
{
}

void MainWindow::LoggingStopVarioChangedGui(double)
{
}

void MainWindow::LoggingStopVarioChangedCfg(int)
{
}

// The altitude slots take an int from the form where the vario, speed and pressure ones take a
// double, in keeping with UnitConversion::Shown(), which rounds altitudes to whole units.
void MainWindow::LoggingStartAltiChangedGui(int)
{
}

void MainWindow::LoggingStartAltiChangedCfg(int)
{
}

void MainWindow::LoggingStopAltiChangedGui(int)
{
}

void MainWindow::LoggingStopAltiChangedCfg(int)
{
}

void MainWindow::QnhChangedGui(double)
{
}

void MainWindow::QnhChangedCfg(int)
{
}

void MainWindow::PressureOffsetChangedGui(double)
{
}

void MainWindow::PressureOffsetChangedCfg(int)
{
}

void MainWindow::LoggingStartSpeedChangedGui(double)
{
}

void MainWindow::LoggingStartSpeedChangedCfg(int)
{
}

void MainWindow::LoggingStopSpeedChangedGui(double)
{
}

void MainWindow::LoggingStopSpeedChangedCfg(int)
{
}

void MainWindow::AudioRaisePitchChangedGui(int)
{
}

void MainWindow::AudioRaisePitchChangedCfg(int)
{
}

void MainWindow::UtcOffsetValueChangedGui(int)
{
}

void MainWindow::UtcOffsetChangedCfg(int)
{
}

void MainWindow::AudioHystB0ChangedGui(QString)
{
}

void MainWindow::AudioHystB1ChangedGui(QString)
{
}

void MainWindow::AudioHystB2ChangedGui(QString)
{
}

void MainWindow::AudioHystB3ChangedGui(QString)
{
}

void MainWindow::AudioRsTrFactB0ChangedGui(QString)
{
}

void MainWindow::AudioRsTrFactB1ChangedGui(QString)
{
}

void MainWindow::AudioRsTrFactB2ChangedGui(QString)
{
}

void MainWindow::AudioRsTrFactB3ChangedGui(QString)
{
}

// Takes the whole 64-bit value at once, while the form's side has a separate text slot for each of
// the eight bytes.
void MainWindow::AudioFiltersChangedCfg(quint64)
{
}

void MainWindow::AudioFlagsChangedRaiseGui(bool)
{
}

void MainWindow::AudioFlagsChangedAlarmGui(bool)
{
}

void MainWindow::AudioFlagsChangedPreThermGui(bool)
{
}

void MainWindow::AudioFlagsChangedModulationModeGui(int)
{
}

void MainWindow::AudioFlagsChangedCfg(int)
{
}

// With this body a call returns at once and binds nothing.
void MainWindow::BindParameters()
{
}
