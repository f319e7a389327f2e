#include "binding/parameterbinding.h"

#include "binding/convertededitor.h"
#include "binding/listbinding.h"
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

// The receiver's codes of the dynamic model list's items: portable, airborne < 4 g.
const QVector<int> DynamicModelCodes = {0, 8};

void SetFlag(ConfigValue *theFlags, quint8 theBit, bool isSet)
{
    const quint8 flags = theFlags->GetValueUInt8();
    theFlags->SetValue(static_cast<quint8>(isSet ? flags | theBit : flags & ~theBit));
}

// Byte theByte (0 the least significant) of the filters takes the hexadecimal text; a text that
// is no number leaves the value as it is. Returns whether the byte was lowered to fit.
bool SetFilterByte(ConfigValue *theFilters, int theByte, const QString &theText)
{
    bool isNumber = false;
    const quint64 byte = theText.toUShort(&isNumber, 16) & 0xFF;
    const quint64 value = theFilters->GetValueUInt64();
    if (!isNumber) {
        return false;
    }
    const int shift = 8 * theByte;
    const quint64 typed = (value & ~(Q_UINT64_C(0xFF) << shift)) | (byte << shift);
    const quint64 fitted = theFilters->LoweredToFit(typed, theByte);
    theFilters->SetValue(fitted);
    return fitted != typed;
}

} // namespace

ParameterBinding::ParameterBinding(Ui_MainWindow &theUi, CelvariConfig &theConfig)
    : ui(theUi), myConfig(theConfig)
{
}

std::vector<ConvertedEditor> &ParameterBinding::ConvertedEditors()
{
    if (myConvertedEditors.empty())
        myConvertedEditors = ConvertedEditor::All(&ui, nullptr);
    return myConvertedEditors;
}

ConvertedEditor &ParameterBinding::Converted(ConvertedEditor::Id theId)
{
    return ConvertedEditors()[theId];
}

void ParameterBinding::ApplyUnit(UnitConversion::Quantity theQuantity, int theUnit)
{
    for (ConvertedEditor &editor : ConvertedEditors()) {
        if (editor.Quantity() == theQuantity)
            editor.ApplyUnit(theUnit);
    }
}

void ParameterBinding::BindText(QLineEdit *theEditor, ConfigValue *theParameter)
{
    myEditors.push_back({theEditor, theParameter});
    theEditor->setToolTip(ValueToolTip::ForPlainEditor(theEditor, theParameter, QString()));
    theEditor->setMaxLength(theParameter->GetMaxLength());
    theEditor->setText(theParameter->GetValueString());
    connect(theParameter, qOverload<QString>(&ConfigValue::ValueChanged), theEditor,
            &QLineEdit::setText);
    connect(theEditor, &QLineEdit::textChanged, theParameter,
            qOverload<QString>(&ConfigValue::SetValue));
}

void ParameterBinding::BindList(QComboBox *theList, ConfigValue *theParameter, Shower theUnitSlot,
                                const QVector<int> &theCodes, const char *theUnlistedText)
{
    myEditors.push_back({theList, theParameter});
    auto *binding = new ListBinding(theList, theParameter, theCodes, theUnlistedText);
    connect(theParameter, qOverload<int>(&ConfigValue::ValueChanged), binding,
            &ListBinding::ShowValue);
    connect(theList, &QComboBox::currentIndexChanged, binding, &ListBinding::StoreIndex);
    if (theUnitSlot)
        connect(theList, &QComboBox::currentIndexChanged, this, theUnitSlot);
    binding->ShowValue(theParameter->GetInt());
}

template <typename Editor>
void ParameterBinding::BindNumber(Editor *theEditor, ConfigValue *theParameter)
{
    myEditors.push_back({theEditor, theParameter});
    theEditor->setToolTip(ValueToolTip::ForPlainEditor(
        theEditor, theParameter, QString::number(theParameter->GetDefaultInt())));
    connect(theParameter, qOverload<int>(&ConfigValue::ValueChanged), theEditor, &Editor::setValue);
    connect(theEditor, &Editor::valueChanged, theParameter, qOverload<int>(&ConfigValue::SetValue));
    theEditor->setValue(theParameter->GetInt());
}

template <typename Editor, typename Value>
void ParameterBinding::BindConverted(Editor *theEditor, ConfigValue *theParameter,
                                     Shower theCfgSlot, void (ParameterBinding::*theGuiSlot)(Value))
{
    myEditors.push_back({theEditor, theParameter});
    connect(theParameter, qOverload<int>(&ConfigValue::ValueChanged), this, theCfgSlot);
    if constexpr (std::is_same_v<Editor, QComboBox>)
        connect(theEditor, &QComboBox::currentIndexChanged, this, theGuiSlot);
    else
        connect(theEditor, &Editor::valueChanged, this, theGuiSlot);
    (this->*theCfgSlot)(theParameter->GetInt());
}

void ParameterBinding::BindFilters()
{
    ConfigValue *filters = myConfig.AudioFilters();
    connect(filters, qOverload<quint64>(&ConfigValue::ValueChanged), this,
            &ParameterBinding::AudioFiltersChangedCfg);
    AudioFiltersChangedCfg(filters->GetValueUInt64());
    const struct {
        QLineEdit *Editor;
        void (ParameterBinding::*Slot)(const QString &);
    } editors[] = {
        {ui.edtAudioHyst_00, &ParameterBinding::AudioHystB0ChangedGui},
        {ui.edtAudioHyst_01, &ParameterBinding::AudioHystB1ChangedGui},
        {ui.edtAudioHyst_02, &ParameterBinding::AudioHystB2ChangedGui},
        {ui.edtAudioHyst_03, &ParameterBinding::AudioHystB3ChangedGui},
        {ui.edtAudioTreshFact_00, &ParameterBinding::AudioRsTrFactB0ChangedGui},
        {ui.edtAudioTreshFact_01, &ParameterBinding::AudioRsTrFactB1ChangedGui},
        {ui.edtAudioTreshFact_02, &ParameterBinding::AudioRsTrFactB2ChangedGui},
        {ui.edtAudioTreshFact_03, &ParameterBinding::AudioRsTrFactB3ChangedGui},
    };
    for (const auto &editor : editors) {
        myEditors.push_back({editor.Editor, filters});
        const int byte = 7 - int(&editor - editors);
        const uint defaultByte = (filters->GetDefaultUInt64() >> (8 * byte)) & 0xFF;
        editor.Editor->setToolTip(ValueToolTip::ForPlainEditor(
            editor.Editor, filters,
            QStringLiteral("%1").arg(defaultByte, 2, 16, QLatin1Char('0'))));
        connect(editor.Editor, &QLineEdit::textEdited, this, editor.Slot);
    }
}

void ParameterBinding::BindFlags()
{
    ConfigValue *flags = myConfig.AudioVarioFlags();
    connect(flags, qOverload<int>(&ConfigValue::ValueChanged), this,
            &ParameterBinding::AudioFlagsChangedCfg);
    connect(ui.cbxRaiseAcousticEnabled, &QCheckBox::clicked, this,
            &ParameterBinding::AudioFlagsChangedRaiseGui);
    connect(ui.cbxSinkAlarmEnabled, &QCheckBox::clicked, this,
            &ParameterBinding::AudioFlagsChangedAlarmGui);
    connect(ui.cbxPreThermEnabled, &QCheckBox::clicked, this,
            &ParameterBinding::AudioFlagsChangedPreThermGui);
    connect(ui.cobRaiseModulationMode, &QComboBox::currentIndexChanged, this,
            &ParameterBinding::AudioFlagsChangedModulationModeGui);
    for (QWidget *widget : {static_cast<QWidget *>(ui.cbxRaiseAcousticEnabled),
                            static_cast<QWidget *>(ui.cbxSinkAlarmEnabled),
                            static_cast<QWidget *>(ui.cbxPreThermEnabled),
                            static_cast<QWidget *>(ui.cobRaiseModulationMode)}) {
        myEditors.push_back({widget, flags});
        widget->setToolTip(ValueToolTip::ForPlainEditor(widget, flags, FlagsDefaultShown(widget)));
    }
    AudioFlagsChangedCfg(flags->GetValueUInt8());
}

QString ParameterBinding::FlagsDefaultShown(const QWidget *theEditor) const
{
    const int flags = myConfig.AudioVarioFlags()->GetDefaultInt();
    const std::pair<const QWidget *, quint8> switches[] = {{ui.cbxRaiseAcousticEnabled, RaiseBit},
                                                           {ui.cbxSinkAlarmEnabled, SinkAlarmBit},
                                                           {ui.cbxPreThermEnabled, PreThermBit}};
    for (const auto &[widget, bit] : switches) {
        if (widget == theEditor)
            return ValueToolTip::SwitchText(flags & bit);
    }
    return ui.cobRaiseModulationMode->itemText(flags & ModulationLinearBit);
}

void ParameterBinding::Bind()
{
    using B = ParameterBinding;
    CelvariConfig &c = myConfig;
    myConvertedEditors = ConvertedEditor::All(&ui, &c);
    BindText(ui.edtName, c.PilotName());
    BindText(ui.edtName2, c.CrewMember());
    BindText(ui.edtGliderType, c.GliderType());
    BindText(ui.edtGliderId, c.GliderID());
    BindList(ui.cobAlti, c.UnitAlt(), &B::UnitAltiChanged);
    BindList(ui.cobPressure, c.UnitPressure(), &B::UnitPressureChanged);
    BindList(ui.cobSpeed, c.UnitSpeed(), &B::UnitSpeedChanged);
    BindList(ui.cobTime, c.UnitTime());
    BindList(ui.cobVario, c.UnitVario(), &B::UnitVarioChanged);
    BindList(ui.cobVarioFilter, c.PressFiltType());
    BindList(ui.cobAudioVolume, c.AudioVolume());
    BindConverted(ui.edtRaiseTreshold, c.AudioRiseThr(), &B::AudioRaiseTresholdChangedCfg,
                  &B::AudioRaiseTresholdChangedGui);
    BindNumber(ui.edtRaiseBeep, c.BFreqRise());
    BindList(ui.cbxRaiseModulation, c.FreqGainRise());
    BindConverted(ui.cbxRaisePitch, c.PitchGainRise(), &B::AudioRaisePitchChangedCfg,
                  &B::AudioRaisePitchChangedGui);
    // The other converted editors keep a fuller tool tip of their own up to date; every pitch
    // the parameter allows is an item of the list, so its tool tip never changes.
    ui.cbxRaisePitch->setToolTip(ValueToolTip::ForPlainEditor(
        ui.cbxRaisePitch, c.PitchGainRise(),
        ui.cbxRaisePitch->itemText(c.PitchGainRise()->GetDefaultInt() - 1)));
    BindConverted(ui.edtSinkTreshold, c.AudioSinkThr(), &B::AudioSinkTresholdChangedCfg,
                  &B::AudioSinkTresholdChangedGui);
    BindNumber(ui.edtSinkBeep, c.BFreqSink());
    BindConverted(ui.edtSinkAlarmThreshold, c.SinkAlarmThr(), &B::AudioSinkAlarmChangedCfg,
                  &B::AudioSinkAlarmChangedGui);
    BindConverted(ui.edtPreThermTreshold, c.PreThermThr(), &B::AudioPreThermChangedCfg,
                  &B::AudioPreThermChangedGui);
    BindFilters();
    BindConverted(ui.edtPressureOffset, c.PressOffset(), &B::PressureOffsetChangedCfg,
                  &B::PressureOffsetChangedGui);
    BindConverted(ui.edtQnh, c.QNH_Pa(), &B::QnhChangedCfg, &B::QnhChangedGui);
    BindNumber(ui.edtLoggingIntervall, c.LoggerInterval());
    BindList(ui.cobLoggingStartMode, c.LoggerStartType());
    BindConverted(ui.edtSpeedStart, c.FlightSpeedFast(), &B::LoggingStartSpeedChangedCfg,
                  &B::LoggingStartSpeedChangedGui);
    BindConverted(ui.edtSpeedStop, c.FlightSpeedSlow(), &B::LoggingStopSpeedChangedCfg,
                  &B::LoggingStopSpeedChangedGui);
    BindConverted(ui.edtVarioStart, c.FlightVarioFast(), &B::LoggingStartVarioChangedCfg,
                  &B::LoggingStartVarioChangedGui);
    BindConverted(ui.edtVarioStop, c.FlightVarioSlow(), &B::LoggingStopVarioChangedCfg,
                  &B::LoggingStopVarioChangedGui);
    BindConverted(ui.edtAltiStart, c.FlightAltHDiff(), &B::LoggingStartAltiChangedCfg,
                  &B::LoggingStartAltiChangedGui);
    BindConverted(ui.edtAltiStop, c.FlightAltLDiff(), &B::LoggingStopAltiChangedCfg,
                  &B::LoggingStopAltiChangedGui);
    BindConverted(ui.cobUtcOffset, c.TimeUTCOffset(), &B::UtcOffsetChangedCfg,
                  &B::UtcOffsetValueChangedGui);
    BindList(ui.cobInitFix3D, c.GPSIniFix3D());
    BindNumber(ui.edtMinCno, c.GPSMinCNO());
    BindNumber(ui.edtMinSvs, c.GPSMinSVs());
    BindNumber(ui.edtMaxSvs, c.GPSMaxSVs());
    BindNumber(ui.edtStaticHoldTresh, c.GPSStaticHoldTr());
    BindNumber(ui.edtMinElevation, c.GPSMinElevation());
    BindFlags();
    BindList(ui.comboBox_2, c.GPSDynModel(), nullptr, DynamicModelCodes,
             QT_TRANSLATE_NOOP("ListBinding", "other model (code %1)"));
    for (const BoundEditor &bound : myEditors)
        myInputFilter.Install(bound.Editor);
}

void ParameterBinding::UnitAltiChanged(int theNewUnitIdx)
{
    ApplyUnit(UnitConversion::Altitude, theNewUnitIdx);
}

void ParameterBinding::UnitSpeedChanged(int theNewUnitIdx)
{
    if (theNewUnitIdx >= 0 && theNewUnitIdx < UnitConversion::UnitCount(UnitConversion::Speed))
        ApplyUnit(UnitConversion::Speed, theNewUnitIdx);
}

void ParameterBinding::UnitVarioChanged(int theNewUnitIdx)
{
    ApplyUnit(UnitConversion::VerticalSpeed, theNewUnitIdx);
}

void ParameterBinding::UnitPressureChanged(int theNewUnitIdx)
{
    ApplyUnit(UnitConversion::PressureOffset, theNewUnitIdx);
    ApplyUnit(UnitConversion::Qnh, theNewUnitIdx);
}

void ParameterBinding::AudioRaiseTresholdChangedGui(double theValue)
{
    Converted(ConvertedEditor::RaiseTreshold).Store(theValue);
}

void ParameterBinding::AudioRaiseTresholdChangedCfg(int theValue)
{
    Converted(ConvertedEditor::RaiseTreshold).Show(theValue);
}

void ParameterBinding::AudioSinkTresholdChangedGui(double theValue)
{
    Converted(ConvertedEditor::SinkTreshold).Store(theValue);
}

void ParameterBinding::AudioSinkTresholdChangedCfg(int theValue)
{
    Converted(ConvertedEditor::SinkTreshold).Show(theValue);
}

void ParameterBinding::AudioSinkAlarmChangedGui(double theValue)
{
    Converted(ConvertedEditor::SinkAlarm).Store(theValue);
}

void ParameterBinding::AudioSinkAlarmChangedCfg(int theValue)
{
    Converted(ConvertedEditor::SinkAlarm).Show(theValue);
}

void ParameterBinding::AudioPreThermChangedGui(double theValue)
{
    Converted(ConvertedEditor::PreTherm).Store(theValue);
}

void ParameterBinding::AudioPreThermChangedCfg(int theValue)
{
    Converted(ConvertedEditor::PreTherm).Show(theValue);
}

void ParameterBinding::LoggingStartVarioChangedGui(double theValue)
{
    Converted(ConvertedEditor::VarioStart).Store(theValue);
}

void ParameterBinding::LoggingStartVarioChangedCfg(int theValue)
{
    Converted(ConvertedEditor::VarioStart).Show(theValue);
}

void ParameterBinding::LoggingStopVarioChangedGui(double theValue)
{
    Converted(ConvertedEditor::VarioStop).Store(theValue);
}

void ParameterBinding::LoggingStopVarioChangedCfg(int theValue)
{
    Converted(ConvertedEditor::VarioStop).Show(theValue);
}

void ParameterBinding::LoggingStartAltiChangedGui(int theValue)
{
    Converted(ConvertedEditor::AltiStart).Store(theValue);
}

void ParameterBinding::LoggingStartAltiChangedCfg(int theValue)
{
    Converted(ConvertedEditor::AltiStart).Show(theValue);
}

void ParameterBinding::LoggingStopAltiChangedGui(int theValue)
{
    Converted(ConvertedEditor::AltiStop).Store(theValue);
}

void ParameterBinding::LoggingStopAltiChangedCfg(int theValue)
{
    Converted(ConvertedEditor::AltiStop).Show(theValue);
}

void ParameterBinding::QnhChangedGui(double theValue)
{
    Converted(ConvertedEditor::Qnh).Store(theValue);
}

void ParameterBinding::QnhChangedCfg(int theValue)
{
    Converted(ConvertedEditor::Qnh).Show(theValue);
}

void ParameterBinding::PressureOffsetChangedGui(double theValue)
{
    Converted(ConvertedEditor::PressureOffset).Store(theValue);
}

void ParameterBinding::PressureOffsetChangedCfg(int theValue)
{
    Converted(ConvertedEditor::PressureOffset).Show(theValue);
}

void ParameterBinding::LoggingStartSpeedChangedGui(double theValue)
{
    Converted(ConvertedEditor::SpeedStart).Store(theValue);
}

void ParameterBinding::LoggingStartSpeedChangedCfg(int theValue)
{
    Converted(ConvertedEditor::SpeedStart).Show(theValue);
}

void ParameterBinding::LoggingStopSpeedChangedGui(double theValue)
{
    Converted(ConvertedEditor::SpeedStop).Store(theValue);
}

void ParameterBinding::LoggingStopSpeedChangedCfg(int theValue)
{
    Converted(ConvertedEditor::SpeedStop).Show(theValue);
}

void ParameterBinding::AudioRaisePitchChangedGui(int theValue)
{
    myConfig.PitchGainRise()->SetValue(theValue + 1);
}

void ParameterBinding::AudioRaisePitchChangedCfg(int theValue)
{
    ui.cbxRaisePitch->setCurrentIndex(theValue - 1);
}

void ParameterBinding::UtcOffsetValueChangedGui(int theValue)
{
    ConfigValue *offset = myConfig.TimeUTCOffset();
    // The item that merely shows the stored offset (" 00:00" for one the list lacks) keeps it.
    if (theValue < 0 || theValue >= TimeZoneTable::Count() ||
        theValue == TimeZoneTable::ShownIndex(offset->GetInt()))
        return;
    offset->SetValue(TimeZoneTable::Offset(theValue));
}

void ParameterBinding::UtcOffsetChangedCfg(int theValue)
{
    if (TimeZoneTable::IndexOf(theValue) < 0) {
        ListBinding::ShowUnlisted(ui.cobUtcOffset, TimeZoneTable::OffsetText(theValue));
    } else {
        ui.cobUtcOffset->setCurrentIndex(TimeZoneTable::IndexOf(theValue));
        ListBinding::DropUnlisted(ui.cobUtcOffset);
    }
    const int stored = myConfig.TimeUTCOffset()->GetInt();
    const auto source = std::make_pair(stored, ui.cobUtcOffset->currentIndex());
    if (myUtcToolTipSource == source)
        return;
    myUtcToolTipSource = source;
    ui.cobUtcOffset->setToolTip(ValueToolTip::ForTimeZone(
        ui.cobUtcOffset->objectName(), stored, TimeZoneTable::IndexOf(stored) >= 0,
        ui.cobUtcOffset->currentText(),
        ui.cobUtcOffset->itemText(
            TimeZoneTable::ShownIndex(myConfig.TimeUTCOffset()->GetDefaultInt()))));
}

void ParameterBinding::AudioHystB0ChangedGui(const QString &theValue)
{
    StoreFilterByte(7, theValue);
}

void ParameterBinding::AudioHystB1ChangedGui(const QString &theValue)
{
    StoreFilterByte(6, theValue);
}

void ParameterBinding::AudioHystB2ChangedGui(const QString &theValue)
{
    StoreFilterByte(5, theValue);
}

void ParameterBinding::AudioHystB3ChangedGui(const QString &theValue)
{
    StoreFilterByte(4, theValue);
}

void ParameterBinding::AudioRsTrFactB0ChangedGui(const QString &theValue)
{
    StoreFilterByte(3, theValue);
}

void ParameterBinding::AudioRsTrFactB1ChangedGui(const QString &theValue)
{
    StoreFilterByte(2, theValue);
}

void ParameterBinding::AudioRsTrFactB2ChangedGui(const QString &theValue)
{
    StoreFilterByte(1, theValue);
}

void ParameterBinding::AudioRsTrFactB3ChangedGui(const QString &theValue)
{
    StoreFilterByte(0, theValue);
}

void ParameterBinding::StoreFilterByte(int theByte, const QString &theText)
{
    // A lowered byte may leave the value as it was, which sends no change: show it anyway.
    if (SetFilterByte(myConfig.AudioFilters(), theByte, theText))
        AudioFiltersChangedCfg(myConfig.AudioFilters()->GetValueUInt64());
}

void ParameterBinding::AudioFiltersChangedCfg(quint64 theValue)
{
    // Indexed by byte, 0 the least significant.
    QLineEdit *const editors[] = {ui.edtAudioTreshFact_03, ui.edtAudioTreshFact_02,
                                  ui.edtAudioTreshFact_01, ui.edtAudioTreshFact_00,
                                  ui.edtAudioHyst_03,      ui.edtAudioHyst_02,
                                  ui.edtAudioHyst_01,      ui.edtAudioHyst_00};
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

void ParameterBinding::AudioFlagsChangedRaiseGui(bool isChecked)
{
    SetFlag(myConfig.AudioVarioFlags(), RaiseBit, isChecked);
}

void ParameterBinding::AudioFlagsChangedAlarmGui(bool isChecked)
{
    SetFlag(myConfig.AudioVarioFlags(), SinkAlarmBit, isChecked);
}

void ParameterBinding::AudioFlagsChangedPreThermGui(bool isChecked)
{
    SetFlag(myConfig.AudioVarioFlags(), PreThermBit, isChecked);
}

void ParameterBinding::AudioFlagsChangedModulationModeGui(int theMode)
{
    SetFlag(myConfig.AudioVarioFlags(), ModulationLinearBit, theMode == 1);
}

void ParameterBinding::AudioFlagsChangedCfg(int theValue)
{
    ui.cbxRaiseAcousticEnabled->setChecked(theValue & RaiseBit);
    ui.cbxSinkAlarmEnabled->setChecked(theValue & SinkAlarmBit);
    ui.cbxPreThermEnabled->setChecked(theValue & PreThermBit);
    ui.cobRaiseModulationMode->setCurrentIndex(theValue & ModulationLinearBit);
}
