#include "binding/parameterbinding.h"

#include "binding/convertededitor.h"
#include "binding/listbinding.h"
#include "binding/textfieldvalidator.h"
#include "binding/timezonetable.h"
#include "binding/valuetooltip.h"
#include "config/celvariconfig.h"
#include "ui_mainwindow.h"

#include <algorithm>

namespace
{

// The receiver's codes of the dynamic model list's items: portable, airborne < 4 g.
const QVector<int> DynamicModelCodes = {0, 8};

// Byte theByte (0 the least significant) of the filters takes the hexadecimal text; a text that
// is no number leaves the value as it is. Returns whether the byte was lowered to fit.
bool SetFilterByte(ConfigValue *theFilters, int theByte, const QString &theText)
{
    bool isNumber = false;
    const quint64 byte = theText.toUShort(&isNumber, 16) & 0xFF;
    const quint64 value = theFilters->GetValueUInt64();
    // A text that fails to parse reads as 0, an empty one included; leaving here keeps that 0 from
    // wiping the stored byte.
    if (!isNumber) {
        return false;
    }
    const int shift = 8 * theByte;
    // Clears the old byte, then puts in the new one: "a5" for byte 1 of 0x1234 gives 0x0034 |
    // 0xa500 = 0xa534. Both operands are 64 bits wide, so the shift by 56 for byte 7 loses
    // nothing.
    const quint64 typed = (value & ~(Q_UINT64_C(0xFF) << shift)) | (byte << shift);
    const quint64 fitted = theFilters->LoweredToFit(typed, theByte);
    theFilters->SetValue(fitted);
    // Compared with what was typed, not with what was stored, so a byte lowered back to its old
    // value still returns true.
    return fitted != typed;
}

} // namespace

ParameterBinding::ParameterBinding(Ui_MainWindow &theUi, CelvariConfig &theConfig)
    : ui(theUi), myConfig(theConfig)
{
}

std::vector<ConvertedEditor> &ParameterBinding::ConvertedEditors()
{
    if (myConvertedEditors.empty()) {
        myConvertedEditors = ConvertedEditor::All(&ui, nullptr);
    }
    return myConvertedEditors;
}

ConvertedEditor &ParameterBinding::Converted(ConvertedEditor::Id theId)
{
    // The Id serves as a plain index without a bounds check, so the vector has to hold the editors
    // in the order of the enum.
    return ConvertedEditors()[theId];
}

void ParameterBinding::ApplyUnit(UnitConversion::Quantity theQuantity, int theUnit)
{
    if (theQuantity == UnitConversion::Speed &&
        (theUnit < 0 || theUnit >= UnitConversion::UnitCount(UnitConversion::Speed))) {
        return;
    }
    for (ConvertedEditor &editor : ConvertedEditors()) {
        if (editor.Quantity() == theQuantity) {
            editor.ApplyUnit(theUnit);
        }
    }
}

void ParameterBinding::BindText(QLineEdit *theEditor, ConfigValue *theParameter)
{
    myEditors.push_back({theEditor, theParameter});
    theEditor->setToolTip(ValueToolTip::ForPlainEditor(theEditor, theParameter, QString()));
    theEditor->setMaxLength(theParameter->GetMaxLength());
    theEditor->setValidator(new TextFieldValidator(theEditor));
    theEditor->setText(theParameter->GetValueString());
    connect(theParameter, qOverload<QString>(&ConfigValue::ValueChanged), theEditor,
            &QLineEdit::setText);
    connect(theEditor, &QLineEdit::textChanged, theParameter,
            qOverload<QString>(&ConfigValue::SetValue));
}

void ParameterBinding::BindList(QComboBox *theList, ConfigValue *theParameter,
                                const QVector<int> &theCodes, const char *theUnlistedText)
{
    myEditors.push_back({theList, theParameter});
    auto *binding = new ListBinding(theList, theParameter, theCodes, theUnlistedText);
    connect(theParameter, qOverload<int>(&ConfigValue::ValueChanged), binding,
            &ListBinding::ShowValue);
    connect(theList, &QComboBox::currentIndexChanged, binding, &ListBinding::StoreIndex);
    // The connections carry only later changes, so the current value has to be shown by a call.
    binding->ShowValue(theParameter->GetInt());
}

template <typename Editor>
void ParameterBinding::BindNumber(Editor *theEditor, ConfigValue *theParameter)
{
    myEditors.push_back({theEditor, theParameter});
    theEditor->setToolTip(ValueToolTip::ForPlainEditor(
        theEditor, theParameter, QString::number(theParameter->GetDefaultInt())));
    connect(theParameter, qOverload<int>(&ConfigValue::ValueChanged), theEditor, &Editor::setValue);
    // Editor::valueChanged must name a single signal: a class that overloads it would not compile
    // here without a cast.
    connect(theEditor, &Editor::valueChanged, theParameter, qOverload<int>(&ConfigValue::SetValue));
    // Comes after the connections, so a valueChanged sent by this first fill already reaches the
    // parameter.
    theEditor->setValue(theParameter->GetInt());
}

std::array<QLineEdit *, 8> ParameterBinding::FilterEditors() const
{
    // The numbers in the widget names run against the byte index: index 0 is edtAudioTreshFact_03
    // and index 7 is edtAudioHyst_00. The first group thus edits the low four bytes and the second
    // the high four.
    return {ui.edtAudioTreshFact_03, ui.edtAudioTreshFact_02, ui.edtAudioTreshFact_01,
            ui.edtAudioTreshFact_00, ui.edtAudioHyst_03,      ui.edtAudioHyst_02,
            ui.edtAudioHyst_01,      ui.edtAudioHyst_00};
}

void ParameterBinding::BindFilters()
{
    ConfigValue *filters = myConfig.AudioFilters();
    // In the order of the page, the most significant byte first.
    for (int byte = 7; byte >= 0; --byte) {
        QLineEdit *editor = FilterEditors()[byte];
        myEditors.push_back({editor, filters});
        // Cuts the editor's own byte out of the default: for 0x0102030405060708, byte 7 gives 1,
        // which the tool tip shows as "01".
        const uint defaultByte = (filters->GetDefaultUInt64() >> (8 * byte)) & 0xFF;
        editor->setToolTip(ValueToolTip::ForPlainEditor(
            editor, filters, QStringLiteral("%1").arg(defaultByte, 2, 16, QLatin1Char('0'))));
    }
    ShowFilters(filters->GetValueUInt64());
}

void ParameterBinding::BindFlags()
{
    ConfigValue *flags = myConfig.AudioVarioFlags();
    for (QWidget *widget : {static_cast<QWidget *>(ui.cbxRaiseAcousticEnabled),
                            static_cast<QWidget *>(ui.cbxSinkAlarmEnabled),
                            static_cast<QWidget *>(ui.cbxPreThermEnabled),
                            static_cast<QWidget *>(ui.cobRaiseModulationMode)}) {
        myEditors.push_back({widget, flags});
        widget->setToolTip(ValueToolTip::ForPlainEditor(
            widget, flags, FlagsShown(widget, flags->GetDefaultInt())));
    }
    ShowFlags(flags->GetValueUInt8());
}

QString ParameterBinding::FlagsShown(const QWidget *theEditor, int theFlags) const
{
    const std::pair<const QWidget *, quint8> switches[] = {{ui.cbxRaiseAcousticEnabled, Raise},
                                                           {ui.cbxSinkAlarmEnabled, SinkAlarm},
                                                           {ui.cbxPreThermEnabled, PreTherm}};
    for (const auto &[widget, bit] : switches) {
        if (widget == theEditor) {
            return ValueToolTip::SwitchText(theFlags & bit);
        }
    }
    return ui.cobRaiseModulationMode->itemText(theFlags & ModulationLinear);
}

QString ParameterBinding::UnitBeside(const QWidget *theEditor)
{
    const auto *grid = qobject_cast<const QGridLayout *>(theEditor->parentWidget()->layout());
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    if (!grid || grid->indexOf(theEditor) < 0) {
        return QString();
    }
    grid->getItemPosition(grid->indexOf(theEditor), &row, &column, &rowSpan, &columnSpan);
    const QLayoutItem *beside = grid->itemAtPosition(row, column + columnSpan);
    const auto *label = beside ? qobject_cast<const QLabel *>(beside->widget()) : nullptr;
    const QString text = label ? label->text() : QString();
    if (!text.startsWith(QLatin1Char('[')) || !text.endsWith(QLatin1Char(']'))) {
        return QString();
    }
    return QLatin1Char(' ') + text.mid(1, text.size() - 2);
}

QString ParameterBinding::ShownText(const QWidget *theEditor, const ConfigValue &theValue) const
{
    const int value = theValue.GetInt();
    for (const ConvertedEditor &editor : myConvertedEditors) {
        if (editor.Widget() == theEditor) {
            return editor.ShownText(value);
        }
    }
    const std::array<QLineEdit *, 8> filterEditors = FilterEditors();
    if (const auto byte = std::find(filterEditors.cbegin(), filterEditors.cend(), theEditor);
        byte != filterEditors.cend()) {
        const int shift = 8 * int(byte - filterEditors.cbegin());
        return QStringLiteral("%1").arg((theValue.GetValueUInt64() >> shift) & 0xFF, 2, 16,
                                        QLatin1Char('0'));
    }
    if (theValue.GetKey() == myConfig.AudioVarioFlags()->GetKey()) {
        return FlagsShown(theEditor, value);
    }
    if (theEditor == ui.cbxRaisePitch) {
        return ui.cbxRaisePitch->itemText(value - 1);
    }
    if (theEditor == ui.cobUtcOffset) {
        const int item = TimeZoneTable::IndexOf(value);
        return item < 0 ? TimeZoneTable::OffsetText(value) : ui.cobUtcOffset->itemText(item);
    }
    if (const auto *list =
            theEditor->findChild<ListBinding *>(QString(), Qt::FindDirectChildrenOnly)) {
        return list->TextOf(value);
    }
    if (const auto *spinBox = qobject_cast<const QSpinBox *>(theEditor)) {
        QLocale locale = spinBox->locale();
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
        return locale.toString(value) + UnitBeside(spinBox);
    }
    return theValue.GetValueString();
}

void ParameterBinding::Bind()
{
    CelvariConfig &c = myConfig;
    using E = ConvertedEditor;
    myConvertedEditors = ConvertedEditor::All(&ui, &c);
    // Each converted editor and list, and the parameter it shows, in the order of the pages.
    const auto bindConverted = [this](QWidget *theEditor, ConfigValue *theParameter,
                                      std::optional<ConvertedEditor::Id> theId) {
        myEditors.push_back({theEditor, theParameter});
        if (theId) {
            ShowConverted(*theId, theParameter->GetInt());
        }
    };
    BindText(ui.edtName, c.PilotName());
    BindText(ui.edtName2, c.CrewMember());
    BindText(ui.edtGliderType, c.GliderType());
    BindText(ui.edtGliderId, c.GliderID());
    BindList(ui.cobAlti, c.UnitAlt());
    BindList(ui.cobPressure, c.UnitPressure());
    BindList(ui.cobSpeed, c.UnitSpeed());
    BindList(ui.cobTime, c.UnitTime());
    BindList(ui.cobVario, c.UnitVario());
    BindList(ui.cobVarioFilter, c.PressFiltType());
    BindList(ui.cobAudioVolume, c.AudioVolume());
    bindConverted(ui.edtRaiseTreshold, c.AudioRiseThr(), E::RaiseTreshold);
    BindNumber(ui.edtRaiseBeep, c.BFreqRise());
    BindList(ui.cbxRaiseModulation, c.FreqGainRise());
    bindConverted(ui.cbxRaisePitch, c.PitchGainRise(), std::nullopt);
    ShowPitch(c.PitchGainRise()->GetInt());
    // The other converted editors keep a fuller tool tip of their own up to date; every pitch
    // the parameter allows is an item of the list, so its tool tip never changes.
    ui.cbxRaisePitch->setToolTip(ValueToolTip::ForPlainEditor(
        ui.cbxRaisePitch, c.PitchGainRise(),
        ui.cbxRaisePitch->itemText(c.PitchGainRise()->GetDefaultInt() - 1)));
    bindConverted(ui.edtSinkTreshold, c.AudioSinkThr(), E::SinkTreshold);
    BindNumber(ui.edtSinkBeep, c.BFreqSink());
    bindConverted(ui.edtSinkAlarmThreshold, c.SinkAlarmThr(), E::SinkAlarm);
    bindConverted(ui.edtPreThermTreshold, c.PreThermThr(), E::PreTherm);
    BindFilters();
    bindConverted(ui.edtPressureOffset, c.PressOffset(), E::PressureOffset);
    bindConverted(ui.edtQnh, c.QNH_Pa(), E::Qnh);
    BindNumber(ui.edtLoggingIntervall, c.LoggerInterval());
    BindList(ui.cobLoggingStartMode, c.LoggerStartType());
    bindConverted(ui.edtSpeedStart, c.FlightSpeedFast(), E::SpeedStart);
    bindConverted(ui.edtSpeedStop, c.FlightSpeedSlow(), E::SpeedStop);
    bindConverted(ui.edtVarioStart, c.FlightVarioFast(), E::VarioStart);
    bindConverted(ui.edtVarioStop, c.FlightVarioSlow(), E::VarioStop);
    bindConverted(ui.edtAltiStart, c.FlightAltHDiff(), E::AltiStart);
    bindConverted(ui.edtAltiStop, c.FlightAltLDiff(), E::AltiStop);
    bindConverted(ui.cobUtcOffset, c.TimeUTCOffset(), std::nullopt);
    ShowTimeZone(c.TimeUTCOffset()->GetInt());
    BindList(ui.cobInitFix3D, c.GPSIniFix3D());
    BindNumber(ui.edtMinCno, c.GPSMinCNO());
    BindNumber(ui.edtMinSvs, c.GPSMinSVs());
    BindNumber(ui.edtMaxSvs, c.GPSMaxSVs());
    BindNumber(ui.edtStaticHoldTresh, c.GPSStaticHoldTr());
    BindNumber(ui.edtMinElevation, c.GPSMinElevation());
    BindFlags();
    BindList(ui.comboBox_2, c.GPSDynModel(), DynamicModelCodes,
             QT_TRANSLATE_NOOP("ListBinding", "other model (code %1)"));
    for (const BoundEditor &bound : myEditors) {
        myInputFilter.Install(bound.Editor);
    }
}

QString ParameterBinding::WithoutMnemonic(QString theText)
{
    theText.replace(QLatin1String("&&"), QLatin1String("\x01"));
    theText.remove(QLatin1Char('&'));
    theText.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return theText.trimmed();
}

QString ParameterBinding::CaptionOf(const QWidget *theEditor)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(theEditor)) {
        return WithoutMnemonic(button->text());
    }
    if (theEditor->parentWidget()) {
        const QList<QLabel *> labels = theEditor->parentWidget()->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            if (label->buddy() == theEditor) {
                return WithoutMnemonic(label->text());
            }
        }
    }
    return theEditor->accessibleName();
}

void ParameterBinding::StoreConverted(ConvertedEditor::Id theId, double theShownValue)
{
    // Going through Converted() means that a call before Bind() finds an editor rather than an
    // empty vector.
    Converted(theId).Store(theShownValue);
}

void ParameterBinding::ShowConverted(ConvertedEditor::Id theId, int theDeviceValue)
{
    Converted(theId).Show(theDeviceValue);
}

void ParameterBinding::StorePitch(int theIndex)
{
    // Item 0 is gain 1, so index 4 stores 5; ShowPitch() takes the 1 off again.
    myConfig.PitchGainRise()->SetValue(theIndex + 1);
}

void ParameterBinding::ShowPitch(int theGain)
{
    // A gain of 0 gives -1, which leaves a combo box without a selection.
    ui.cbxRaisePitch->setCurrentIndex(theGain - 1);
}

void ParameterBinding::StoreTimeZone(int theIndex)
{
    ConfigValue *offset = myConfig.TimeUTCOffset();
    // The item that merely shows the stored offset (" 00:00" for one the list lacks) keeps it.
    if (theIndex < 0 || theIndex >= TimeZoneTable::Count() ||
        theIndex == TimeZoneTable::ShownIndex(offset->GetInt())) {
        return;
    }
    offset->SetValue(TimeZoneTable::Offset(theIndex));
}

void ParameterBinding::ShowTimeZone(int theOffset)
{
    if (TimeZoneTable::IndexOf(theOffset) < 0) {
        ListBinding::ShowUnlisted(ui.cobUtcOffset, TimeZoneTable::OffsetText(theOffset));
    } else {
        ui.cobUtcOffset->setCurrentIndex(TimeZoneTable::IndexOf(theOffset));
        ListBinding::DropUnlisted(ui.cobUtcOffset);
    }
    const int stored = myConfig.TimeUTCOffset()->GetInt();
    const auto source = std::make_pair(stored, ui.cobUtcOffset->currentIndex());
    if (myUtcToolTipSource == source) {
        return;
    }
    myUtcToolTipSource = source;
    ui.cobUtcOffset->setToolTip(ValueToolTip::ForTimeZone(
        ui.cobUtcOffset->objectName(), stored, TimeZoneTable::IndexOf(stored) >= 0,
        ui.cobUtcOffset->currentText(),
        ui.cobUtcOffset->itemText(
            TimeZoneTable::ShownIndex(myConfig.TimeUTCOffset()->GetDefaultInt()))));
}

void ParameterBinding::StoreFilterByte(int theByte, const QString &theText)
{
    // A lowered byte may leave the value as it was, which sends no change: show it anyway.
    if (SetFilterByte(myConfig.AudioFilters(), theByte, theText)) {
        ShowFilters(myConfig.AudioFilters()->GetValueUInt64());
    }
}

void ParameterBinding::ShowFilters(quint64 theValue)
{
    const std::array<QLineEdit *, 8> editors = FilterEditors();
    for (int byte = 7; byte >= 0; --byte) {
        const uint value = (theValue >> (8 * byte)) & 0xFF;
        QLineEdit *editor = editors[byte];
        // setText moves the cursor to the end: an editor that shows the byte already may be the
        // one the pilot is typing in.
        bool isNumber = false;
        if (editor->text().toUInt(&isNumber, 16) == value && isNumber) {
            continue;
        }
        editor->setText(QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')));
    }
}

void ParameterBinding::StoreFlag(Flag theFlag, bool isSet)
{
    ConfigValue *flags = myConfig.AudioVarioFlags();
    const quint8 value = flags->GetValueUInt8();
    // Changes one bit and keeps the rest, bits outside the enum included: from 5, setting
    // SinkAlarm gives 13 and clearing Raise gives 1. The arithmetic is done in int, so the cast
    // brings the result back to a byte.
    flags->SetValue(static_cast<quint8>(isSet ? value | theFlag : value & ~theFlag));
}

// A value of 13 (8 + 4 + 1) checks Raise and the sink alarm, clears PreTherm and selects item 1.
// Should a box report its change to StoreFlag(), only its own bit is written, so the bits shown by
// the later lines stay intact.
void ParameterBinding::ShowFlags(int theValue)
{
    ui.cbxRaiseAcousticEnabled->setChecked(theValue & Raise);
    ui.cbxSinkAlarmEnabled->setChecked(theValue & SinkAlarm);
    ui.cbxPreThermEnabled->setChecked(theValue & PreTherm);
    ui.cobRaiseModulationMode->setCurrentIndex(theValue & ModulationLinear);
}
