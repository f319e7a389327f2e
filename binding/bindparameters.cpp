/*
 * Ties the device parameters to the editors of the window in both directions. BindParameters walks
 * a table of rows; each row names a parameter, a widget and the slots between them, and its kind
 * picks the function that makes the connections. A changed parameter updates its editor, and a
 * changed editor stores into its parameter. Each binding function also shows the current value
 * once, since connecting alone shows nothing. The connections are made from strings, so a wrong
 * slot name or signature fails at run time and not at compile time.
 */
#include "app/mainwindow.h"

#include "binding/listbinding.h"
#include "binding/valuetooltip.h"
#include "config/celvariconfig.h"
#include "ui_mainwindow.h"

#include <QMetaMethod>

namespace
{

// Decides which function binds a row: Text goes to BindText, Filters and Flags to functions of
// their own, and every other kind to BindValue through the default branch of the switch in
// BindParameters.
enum class RowKind {
    // A line edit and its text.
    Text,
    // A list's item index is the device value.
    List,
    // A spin box's number is the device value itself.
    Number,
    // A slot of the window converts in each direction.
    Converted,
    // The eight filter bytes, each in its own editor.
    Filters,
    // The tone switches: three check boxes and the modulation mode list.
    Flags
};

// One line of the binding table. Fields that a kind does not use are null, so code reading a row
// has to look at Kind first.
struct BindingRow {
    RowKind Kind;
    // A pointer to the accessor and not to the parameter itself, so the table needs no
    // configuration object until BindParameters applies it to myConfig.
    ConfigValue *(CelvariConfig::*Parameter)() const;
    // Object name of the editor in the form, looked up with findChild. Null for Filters and Flags,
    // whose functions reach their several editors through the form's members.
    const char *Widget;
    // Slot of the spin box (number), its ListBinding (list) or the window (converted) that shows
    // the value.
    const char *ToWidget;
    // The argument type has to suit FromWidget, and UnitSlot too where one is given, because Qt
    // compares the signatures when connecting.
    const char *WidgetSignal;
    // Slot of the parameter (number), the ListBinding (list) or the window (converted) that
    // stores the value.
    const char *FromWidget;
    // Slot of the window that the unit lists call as well.
    const char *UnitSlot;
};

using Accessor = ConfigValue *(CelvariConfig::*)() const;

// The slots stay null because BindText makes the same two connections for every line edit.
BindingRow TextRow(Accessor theParameter, const char *theWidget)
{
    return {RowKind::Text, theParameter, theWidget, nullptr, nullptr, nullptr, nullptr};
}

// Lists that choose a unit pass theUnitSlot; for the others it stays null and BindValue leaves out
// the extra connection.
BindingRow ListRow(Accessor theParameter, const char *theWidget, const char *theUnitSlot = nullptr)
{
    return {RowKind::List,
            theParameter,
            theWidget,
            SLOT(ShowValue(int)),
            SIGNAL(currentIndexChanged(int)),
            SLOT(StoreIndex(int)),
            theUnitSlot};
}

// Needs no object in between: setValue is the spin box's slot and SetValue the parameter's, and
// both take the number as it is.
BindingRow NumberRow(Accessor theParameter, const char *theWidget)
{
    return {RowKind::Number,           theParameter,        theWidget, SLOT(setValue(int)),
            SIGNAL(valueChanged(int)), SLOT(SetValue(int)), nullptr};
}

// The widget's signal is an argument here because these editors differ: some report a double, some
// an int and some a list index. theCfgSlot must take one int, since both ValueChanged(int) and
// CallSlot deliver that.
BindingRow ConvertedRow(Accessor theParameter, const char *theWidget, const char *theCfgSlot,
                        const char *theWidgetSignal, const char *theGuiSlot)
{
    return {RowKind::Converted, theParameter, theWidget, theCfgSlot,
            theWidgetSignal,    theGuiSlot,   nullptr};
}

// Calls theSlot, as written by SLOT(), exactly as a connected signal with theValue would.
void CallSlot(QObject *theReceiver, const char *theSlot, int theValue)
{
    // SLOT() puts a one-digit code before the signature, and indexOfSlot wants the signature
    // alone. "1ShowValue(int)" therefore becomes "ShowValue(int)" by skipping one character.
    const QMetaObject *meta = theReceiver->metaObject();
    // A direct connection runs the slot before invoke returns, so the editor shows its value by
    // the time the caller goes on.
    meta->method(meta->indexOfSlot(theSlot + 1))
        .invoke(theReceiver, Qt::DirectConnection, Q_ARG(int, theValue));
}

void SetPlainToolTip(QWidget *theWidget, const ConfigValue *theParameter)
{
    theWidget->setToolTip(ValueToolTip::ForPlainEditor(theWidget, theParameter));
}

// Text travels as a QString from end to end. The echo ends by itself: when the parameter sends
// back the text just typed, setText finds no difference and textChanged is not emitted again.
void BindText(QLineEdit *theEditor, ConfigValue *theParameter)
{
    theEditor->setMaxLength(theParameter->GetMaxLength());
    // Set before the connections exist, so filling the editor does not store the text back into
    // the parameter.
    theEditor->setText(theParameter->GetValueString());
    QObject::connect(theParameter, SIGNAL(ValueChanged(QString)), theEditor,
                     SLOT(setText(QString)));
    QObject::connect(theEditor, SIGNAL(textChanged(QString)), theParameter,
                     SLOT(SetValue(QString)));
}

// Binds the List, Number and Converted kinds. All three connect alike and differ only in which
// object shows the value and which one stores it.
void BindValue(QObject *theWindow, QWidget *theWidget, ConfigValue *theParameter,
               const BindingRow &theRow)
{
    // These defaults are the Number case, where widget and parameter talk to each other directly.
    QObject *shower = theWidget;
    QObject *storer = theParameter;
    if (theRow.Kind == RowKind::Converted) {
        shower = storer = theWindow;
    } else if (theRow.Kind == RowKind::List) {
        // Created with new because it receives signals long after this function has returned. The
        // cast is unchecked, so a List row must name a QComboBox.
        shower = storer = new ListBinding(static_cast<QComboBox *>(theWidget), theParameter);
    }
    QObject::connect(theParameter, SIGNAL(ValueChanged(int)), shower, theRow.ToWidget);
    QObject::connect(theWidget, theRow.WidgetSignal, storer, theRow.FromWidget);
    // Qt calls slots in the order of their connection, so the storer receives the new index before
    // the window converts its editors to that unit.
    if (theRow.UnitSlot)
        QObject::connect(theWidget, theRow.WidgetSignal, theWindow, theRow.UnitSlot);
    // Comes after the connections, so a spin box that changes here already reports its number to
    // the parameter.
    CallSlot(shower, theRow.ToWidget, theParameter->GetInt());
}

// One parameter holds all eight bytes, so a single slot of the window shows them together, while
// each editor has its own slot for storing.
void BindFilters(QObject *theWindow, const Ui_MainWindow *theUi, ConfigValue *theFilters)
{
    QObject::connect(theFilters, SIGNAL(ValueChanged(quint64)), theWindow,
                     SLOT(AudioFiltersChangedCfg(quint64)));
    // invokeMethod takes the bare name, without SLOT(), and finds the overload by the quint64
    // argument.
    QMetaObject::invokeMethod(theWindow, "AudioFiltersChangedCfg", Qt::DirectConnection,
                              Q_ARG(quint64, theFilters->GetValueUInt64()));
    const struct {
        QLineEdit *Editor;
        const char *Slot;
    } editors[] = {
        {theUi->edtAudioHyst_00, SLOT(AudioHystB0ChangedGui(QString))},
        {theUi->edtAudioHyst_01, SLOT(AudioHystB1ChangedGui(QString))},
        {theUi->edtAudioHyst_02, SLOT(AudioHystB2ChangedGui(QString))},
        {theUi->edtAudioHyst_03, SLOT(AudioHystB3ChangedGui(QString))},
        {theUi->edtAudioTreshFact_00, SLOT(AudioRsTrFactB0ChangedGui(QString))},
        {theUi->edtAudioTreshFact_01, SLOT(AudioRsTrFactB1ChangedGui(QString))},
        {theUi->edtAudioTreshFact_02, SLOT(AudioRsTrFactB2ChangedGui(QString))},
        {theUi->edtAudioTreshFact_03, SLOT(AudioRsTrFactB3ChangedGui(QString))},
    };
    // textEdited is emitted for the user's typing but not for setText, so showing new filter
    // values does not store them back.
    for (const auto &editor : editors) {
        SetPlainToolTip(editor.Editor, theFilters);
        QObject::connect(editor.Editor, SIGNAL(textEdited(QString)), theWindow, editor.Slot);
    }
}

// Four widgets share one parameter. Each has its own slot for storing, and one slot shows them
// all.
void BindFlags(QObject *theWindow, const Ui_MainWindow *theUi, ConfigValue *theFlags)
{
    QObject::connect(theFlags, SIGNAL(ValueChanged(int)), theWindow,
                     SLOT(AudioFlagsChangedCfg(int)));
    // clicked comes from the user and not from setChecked, so updating the check boxes from the
    // parameter does not call the storing slots.
    QObject::connect(theUi->cbxRaiseAcousticEnabled, SIGNAL(clicked(bool)), theWindow,
                     SLOT(AudioFlagsChangedRaiseGui(bool)));
    QObject::connect(theUi->cbxSinkAlarmEnabled, SIGNAL(clicked(bool)), theWindow,
                     SLOT(AudioFlagsChangedAlarmGui(bool)));
    QObject::connect(theUi->cbxPreThermEnabled, SIGNAL(clicked(bool)), theWindow,
                     SLOT(AudioFlagsChangedPreThermGui(bool)));
    // Unlike clicked, this signal is also emitted when code changes the index, so the slot can run
    // while the flags are merely being shown.
    QObject::connect(theUi->cobRaiseModulationMode, SIGNAL(currentIndexChanged(int)), theWindow,
                     SLOT(AudioFlagsChangedModulationModeGui(int)));
    for (QWidget *widget : {static_cast<QWidget *>(theUi->cbxRaiseAcousticEnabled),
                            static_cast<QWidget *>(theUi->cbxSinkAlarmEnabled),
                            static_cast<QWidget *>(theUi->cbxPreThermEnabled),
                            static_cast<QWidget *>(theUi->cobRaiseModulationMode)})
        SetPlainToolTip(widget, theFlags);
    CallSlot(theWindow, SLOT(AudioFlagsChangedCfg(int)), theFlags->GetValueUInt8());
}

} // namespace

// Needs the form set up and myConfig in place, and should run once per window, as a second run
// would double every connection.
void MainWindow::BindParameters()
{
    using C = CelvariConfig;
    // The unit lists stand before all converted rows, so they have taken their stored units when
    // the first converted value is shown. Keep that order when adding rows.
    const BindingRow rows[] = {
        TextRow(&C::PilotName, "edtName"),
        TextRow(&C::CrewMember, "edtName2"),
        TextRow(&C::GliderType, "edtGliderType"),
        TextRow(&C::GliderID, "edtGliderId"),
        ListRow(&C::UnitAlt, "cobAlti", SLOT(UnitAltiChanged(int))),
        ListRow(&C::UnitPressure, "cobPressure", SLOT(UnitPressureChanged(int))),
        ListRow(&C::UnitSpeed, "cobSpeed", SLOT(UnitSpeedChanged(int))),
        ListRow(&C::UnitTime, "cobTime"),
        ListRow(&C::UnitVario, "cobVario", SLOT(UnitVarioChanged(int))),
        ListRow(&C::PressFiltType, "cobVarioFilter"),
        ListRow(&C::AudioVolume, "cobAudioVolume"),
        ConvertedRow(&C::AudioRiseThr, "edtRaiseTreshold", SLOT(AudioRaiseTresholdChangedCfg(int)),
                     SIGNAL(valueChanged(double)), SLOT(AudioRaiseTresholdChangedGui(double))),
        NumberRow(&C::BFreqRise, "edtRaiseBeep"),
        ListRow(&C::FreqGainRise, "cbxRaiseModulation"),
        ConvertedRow(&C::PitchGainRise, "cbxRaisePitch", SLOT(AudioRaisePitchChangedCfg(int)),
                     SIGNAL(currentIndexChanged(int)), SLOT(AudioRaisePitchChangedGui(int))),
        ConvertedRow(&C::AudioSinkThr, "edtSinkTreshold", SLOT(AudioSinkTresholdChangedCfg(int)),
                     SIGNAL(valueChanged(double)), SLOT(AudioSinkTresholdChangedGui(double))),
        NumberRow(&C::BFreqSink, "edtSinkBeep"),
        ConvertedRow(&C::SinkAlarmThr, "edtSinkAlarmThreshold", SLOT(AudioSinkAlarmChangedCfg(int)),
                     SIGNAL(valueChanged(double)), SLOT(AudioSinkAlarmChangedGui(double))),
        ConvertedRow(&C::PreThermThr, "edtPreThermTreshold", SLOT(AudioPreThermChangedCfg(int)),
                     SIGNAL(valueChanged(double)), SLOT(AudioPreThermChangedGui(double))),
        {RowKind::Filters, &C::AudioFilters, nullptr, nullptr, nullptr, nullptr, nullptr},
        ConvertedRow(&C::PressOffset, "edtPressureOffset", SLOT(PressureOffsetChangedCfg(int)),
                     SIGNAL(valueChanged(double)), SLOT(PressureOffsetChangedGui(double))),
        ConvertedRow(&C::QNH_Pa, "edtQnh", SLOT(QnhChangedCfg(int)), SIGNAL(valueChanged(double)),
                     SLOT(QnhChangedGui(double))),
        NumberRow(&C::LoggerInterval, "edtLoggingIntervall"),
        ListRow(&C::LoggerStartType, "cobLoggingStartMode"),
        ConvertedRow(&C::FlightSpeedFast, "edtSpeedStart", SLOT(LoggingStartSpeedChangedCfg(int)),
                     SIGNAL(valueChanged(double)), SLOT(LoggingStartSpeedChangedGui(double))),
        ConvertedRow(&C::FlightSpeedSlow, "edtSpeedStop", SLOT(LoggingStopSpeedChangedCfg(int)),
                     SIGNAL(valueChanged(double)), SLOT(LoggingStopSpeedChangedGui(double))),
        ConvertedRow(&C::FlightVarioFast, "edtVarioStart", SLOT(LoggingStartVarioChangedCfg(int)),
                     SIGNAL(valueChanged(double)), SLOT(LoggingStartVarioChangedGui(double))),
        ConvertedRow(&C::FlightVarioSlow, "edtVarioStop", SLOT(LoggingStopVarioChangedCfg(int)),
                     SIGNAL(valueChanged(double)), SLOT(LoggingStopVarioChangedGui(double))),
        ConvertedRow(&C::FlightAltHDiff, "edtAltiStart", SLOT(LoggingStartAltiChangedCfg(int)),
                     SIGNAL(valueChanged(int)), SLOT(LoggingStartAltiChangedGui(int))),
        ConvertedRow(&C::FlightAltLDiff, "edtAltiStop", SLOT(LoggingStopAltiChangedCfg(int)),
                     SIGNAL(valueChanged(int)), SLOT(LoggingStopAltiChangedGui(int))),
        ConvertedRow(&C::TimeUTCOffset, "cobUtcOffset", SLOT(UtcOffsetChangedCfg(int)),
                     SIGNAL(currentIndexChanged(int)), SLOT(UtcOffsetValueChangedGui(int))),
        ListRow(&C::GPSIniFix3D, "cobInitFix3D"),
        NumberRow(&C::GPSMinCNO, "edtMinCno"),
        NumberRow(&C::GPSMinSVs, "edtMinSvs"),
        NumberRow(&C::GPSMaxSVs, "edtMaxSvs"),
        NumberRow(&C::GPSStaticHoldTr, "edtStaticHoldTresh"),
        NumberRow(&C::GPSMinElevation, "edtMinElevation"),
        {RowKind::Flags, &C::AudioVarioFlags, nullptr, nullptr, nullptr, nullptr, nullptr},
    };

    for (const BindingRow &row : rows) {
        ConfigValue *parameter = (myConfig->*row.Parameter)();
        switch (row.Kind) {
        case RowKind::Filters:
            // The continue belongs to the for loop: these rows have no widget name, so they must
            // not reach the lookup below.
            BindFilters(this, ui, parameter);
            continue;
        case RowKind::Flags:
            BindFlags(this, ui, parameter);
            continue;
        default:
            break;
        }
        // Searches all descendants of the window. The name has to exist in the form, since the
        // lines below rely on finding a widget.
        QWidget *widget = findChild<QWidget *>(QLatin1String(row.Widget));
        // Converted editors that show a number keep their own, fuller tool tip up to date.
        SetPlainToolTip(widget, parameter);
        // Binding follows the plain tool tip, so a tip set while the first value is shown is not
        // overwritten.
        if (row.Kind == RowKind::Text)
            BindText(static_cast<QLineEdit *>(widget), parameter);
        else
            BindValue(this, widget, parameter, row);
    }
}
