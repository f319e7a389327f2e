// The slots of the values that are not one number in one editor: the tone switches, the eight
// filter bytes, the pitch list and the time-zone list.
#include "app/mainwindow.h"

#include "binding/timezonetable.h"
#include "binding/valuetooltip.h"
#include "config/celvariconfig.h"
#include "ui_mainwindow.h"

namespace
{

const quint8 ModulationLinearBit = 1;
const quint8 PreThermBit = 2;
const quint8 RaiseBit = 4;
const quint8 SinkAlarmBit = 8;

void SetFlag(ConfigValue *theFlags, quint8 theBit, bool isSet)
{
    const quint8 flags = theFlags->GetValueUInt8();
    theFlags->SetValue(static_cast<quint8>(isSet ? flags | theBit : flags & ~theBit));
}

// Byte theByte (0 the least significant) of the filters takes the hexadecimal text; a text that
// is no number leaves the value as it is.
void SetFilterByte(ConfigValue *theFilters, int theByte, const QString &theText)
{
    bool isNumber = false;
    const quint64 byte = theText.toUShort(&isNumber, 16) & 0xFF;
    quint64 value = theFilters->GetValueUInt64();
    if (isNumber) {
        const int shift = 8 * theByte;
        value = (value & ~(Q_UINT64_C(0xFF) << shift)) | (byte << shift);
    }
    theFilters->SetValue(value);
}

} // namespace

void MainWindow::AudioRaisePitchChangedGui(int theValue)
{
    myConfig->PitchGainRise()->SetValue(theValue + 1);
}

void MainWindow::AudioRaisePitchChangedCfg(int theValue)
{
    ui->cbxRaisePitch->setCurrentIndex(theValue - 1);
}

void MainWindow::UtcOffsetValueChangedGui(int theValue)
{
    ConfigValue *offset = myConfig->TimeUTCOffset();
    // The item that merely shows the stored offset (" 00:00" for one the list lacks) keeps it.
    if (theValue < 0 || theValue >= TimeZoneTable::Count() ||
        theValue == TimeZoneTable::ShownIndex(offset->GetInt()))
        return;
    offset->SetValue(TimeZoneTable::Offset(theValue));
}

void MainWindow::UtcOffsetChangedCfg(int theValue)
{
    ui->cobUtcOffset->setCurrentIndex(TimeZoneTable::ShownIndex(theValue));
    const int stored = myConfig->TimeUTCOffset()->GetInt();
    ui->cobUtcOffset->setToolTip(ValueToolTip::ForTimeZone(ui->cobUtcOffset->objectName(), stored,
                                                           TimeZoneTable::IndexOf(stored) >= 0,
                                                           ui->cobUtcOffset->currentText()));
}

void MainWindow::AudioHystB0ChangedGui(QString theValue)
{
    SetFilterByte(myConfig->AudioFilters(), 7, theValue);
}

void MainWindow::AudioHystB1ChangedGui(QString theValue)
{
    SetFilterByte(myConfig->AudioFilters(), 6, theValue);
}

void MainWindow::AudioHystB2ChangedGui(QString theValue)
{
    SetFilterByte(myConfig->AudioFilters(), 5, theValue);
}

void MainWindow::AudioHystB3ChangedGui(QString theValue)
{
    SetFilterByte(myConfig->AudioFilters(), 4, theValue);
}

void MainWindow::AudioRsTrFactB0ChangedGui(QString theValue)
{
    SetFilterByte(myConfig->AudioFilters(), 3, theValue);
}

void MainWindow::AudioRsTrFactB1ChangedGui(QString theValue)
{
    SetFilterByte(myConfig->AudioFilters(), 2, theValue);
}

void MainWindow::AudioRsTrFactB2ChangedGui(QString theValue)
{
    SetFilterByte(myConfig->AudioFilters(), 1, theValue);
}

void MainWindow::AudioRsTrFactB3ChangedGui(QString theValue)
{
    SetFilterByte(myConfig->AudioFilters(), 0, theValue);
}

void MainWindow::AudioFiltersChangedCfg(quint64 theValue)
{
    // Indexed by byte, 0 the least significant.
    QLineEdit *const editors[] = {ui->edtAudioTreshFact_03, ui->edtAudioTreshFact_02,
                                  ui->edtAudioTreshFact_01, ui->edtAudioTreshFact_00,
                                  ui->edtAudioHyst_03,      ui->edtAudioHyst_02,
                                  ui->edtAudioHyst_01,      ui->edtAudioHyst_00};
    for (int byte = 7; byte >= 0; --byte) {
        const uint value = (theValue >> (8 * byte)) & 0xFF;
        QLineEdit *editor = editors[byte];
        // setText moves the cursor to the end: an editor that shows the byte already may be the
        // one the pilot is typing in.
        bool isNumber = false;
        if (editor->text().toUInt(&isNumber, 16) == value && isNumber)
            continue;
        editor->setText(QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')));
    }
}

void MainWindow::AudioFlagsChangedRaiseGui(bool isChecked)
{
    SetFlag(myConfig->AudioVarioFlags(), RaiseBit, isChecked);
}

void MainWindow::AudioFlagsChangedAlarmGui(bool isChecked)
{
    SetFlag(myConfig->AudioVarioFlags(), SinkAlarmBit, isChecked);
}

void MainWindow::AudioFlagsChangedPreThermGui(bool isChecked)
{
    SetFlag(myConfig->AudioVarioFlags(), PreThermBit, isChecked);
}

void MainWindow::AudioFlagsChangedModulationModeGui(int theMode)
{
    SetFlag(myConfig->AudioVarioFlags(), ModulationLinearBit, theMode == 1);
}

void MainWindow::AudioFlagsChangedCfg(int theValue)
{
    ui->cbxRaiseAcousticEnabled->setChecked(theValue & RaiseBit);
    ui->cbxSinkAlarmEnabled->setChecked(theValue & SinkAlarmBit);
    ui->cbxPreThermEnabled->setChecked(theValue & PreThermBit);
    ui->cobRaiseModulationMode->setCurrentIndex(theValue & ModulationLinearBit);
}
