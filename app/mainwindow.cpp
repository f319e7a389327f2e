#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/editcommands.h"
#include "app/fieldundokeys.h"
#include "app/filecommands.h"
#include "app/helpwindow.h"
#include "app/languageswitch.h"
#include "app/messageboxmnemonics.h"
#include "app/openrequests.h"
#include "app/pagenavigation.h"
#include "app/windowaccessibility.h"
#include "app/windowsettings.h"
#include "app/windowsizing.h"
#include "binding/edithistory.h"
#include "binding/parameterbinding.h"
#include "binding/unsavedstate.h"
#include "celvariversion.h"
#include "config/celvariconfig.h"
#include "config/configvalue.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui_MainWindow>()),
      myConfig(std::make_unique<CelvariConfig>()),
      myBinding(std::make_unique<ParameterBinding>(*ui, *myConfig)),
      myHistory(std::make_unique<EditHistory>(*myConfig, *myBinding)),
      myUnsaved(std::make_unique<UnsavedState>(*myConfig)),
      mySettings(std::make_unique<WindowSettings>())
{
    // Before the form is built, whose texts it translates.
    myLanguages = new LanguageSwitch(*mySettings, *this);
    BuildForm();
    ShowFirstUnits();
    BindParameters();
    ShowFirstPage();
    // After the expert groups are hidden or shown, which the start size depends on.
    resize(WindowSizing::StartSize(*this, *ui));
    ConnectCommands();
    ConnectOtherCommands();
    myRequests = new OpenRequests(*this);
    connect(myRequests, &OpenRequests::OpenRequested, this, &MainWindow::OpenFile);
    mySettings->StoreChanged();
}

// Defaulted here, where the types owned through unique_ptr are complete, as their deletion
// requires.
MainWindow::~MainWindow() = default;

void MainWindow::BuildForm()
{
    ui->setupUi(this);
    setWindowTitle(windowTitle() + QStringLiteral(" v " CELVARI_VERSION "[*]"));
    myPages = new PageNavigation(*ui, *this);
    myLanguages->ShowInMenu(ui->action_Deutsch, ui->action_English, ui->action_Francais);
    myFiles = new FileCommands(*myConfig, *myHistory, *myUnsaved, *mySettings, *ui, *this);
}

// Calls the unit slots directly with the first unit, since the unit lists are connected only
// later, in ConnectEditorSlots.
void MainWindow::ShowFirstUnits()
{
    UnitAltiChanged(0);
    UnitSpeedChanged(0);
    UnitVarioChanged(0);
    UnitPressureChanged(0);
}

void MainWindow::BindParameters()
{
    // Bind comes before the connections, so nothing it sets in an editor or a parameter runs the
    // slots connected after it.
    myBinding->Bind();
    ConnectEditorSlots();
}

void MainWindow::ConnectEditorSlots()
{
    using W = MainWindow;
    CelvariConfig &c = *myConfig;
    const struct {
        QComboBox *List;
        void (MainWindow::*Slot)(int);
    } unitLists[] = {{ui->cobAlti, &W::UnitAltiChanged},
                     {ui->cobPressure, &W::UnitPressureChanged},
                     {ui->cobSpeed, &W::UnitSpeedChanged},
                     {ui->cobVario, &W::UnitVarioChanged}};
    for (const auto &list : unitLists) {
        connect(list.List, &QComboBox::currentIndexChanged, this, list.Slot);
    }

    // The editors that show their parameter converted: the parameter's change runs the Cfg slot,
    // the editor's the Gui slot.
    const struct {
        QDoubleSpinBox *Editor;
        ConfigValue *Parameter;
        void (MainWindow::*Gui)(double);
        void (MainWindow::*Cfg)(int);
    } decimalEditors[] = {
        {ui->edtRaiseTreshold, c.AudioRiseThr(), &W::AudioRaiseTresholdChangedGui,
         &W::AudioRaiseTresholdChangedCfg},
        {ui->edtSinkTreshold, c.AudioSinkThr(), &W::AudioSinkTresholdChangedGui,
         &W::AudioSinkTresholdChangedCfg},
        {ui->edtSinkAlarmThreshold, c.SinkAlarmThr(), &W::AudioSinkAlarmChangedGui,
         &W::AudioSinkAlarmChangedCfg},
        {ui->edtPreThermTreshold, c.PreThermThr(), &W::AudioPreThermChangedGui,
         &W::AudioPreThermChangedCfg},
        {ui->edtPressureOffset, c.PressOffset(), &W::PressureOffsetChangedGui,
         &W::PressureOffsetChangedCfg},
        {ui->edtQnh, c.QNH_Pa(), &W::QnhChangedGui, &W::QnhChangedCfg},
        {ui->edtSpeedStart, c.FlightSpeedFast(), &W::LoggingStartSpeedChangedGui,
         &W::LoggingStartSpeedChangedCfg},
        {ui->edtSpeedStop, c.FlightSpeedSlow(), &W::LoggingStopSpeedChangedGui,
         &W::LoggingStopSpeedChangedCfg},
        {ui->edtVarioStart, c.FlightVarioFast(), &W::LoggingStartVarioChangedGui,
         &W::LoggingStartVarioChangedCfg},
        {ui->edtVarioStop, c.FlightVarioSlow(), &W::LoggingStopVarioChangedGui,
         &W::LoggingStopVarioChangedCfg},
    };
    for (const auto &editor : decimalEditors) {
        connect(editor.Parameter, qOverload<int>(&ConfigValue::ValueChanged), this, editor.Cfg);
        connect(editor.Editor, &QDoubleSpinBox::valueChanged, this, editor.Gui);
    }
    const struct {
        QSpinBox *Editor;
        ConfigValue *Parameter;
        void (MainWindow::*Gui)(int);
        void (MainWindow::*Cfg)(int);
    } wholeEditors[] = {{ui->edtAltiStart, c.FlightAltHDiff(), &W::LoggingStartAltiChangedGui,
                         &W::LoggingStartAltiChangedCfg},
                        {ui->edtAltiStop, c.FlightAltLDiff(), &W::LoggingStopAltiChangedGui,
                         &W::LoggingStopAltiChangedCfg}};
    for (const auto &editor : wholeEditors) {
        connect(editor.Parameter, qOverload<int>(&ConfigValue::ValueChanged), this, editor.Cfg);
        connect(editor.Editor, &QSpinBox::valueChanged, this, editor.Gui);
    }
    const struct {
        QComboBox *List;
        ConfigValue *Parameter;
        void (MainWindow::*Gui)(int);
        void (MainWindow::*Cfg)(int);
    } lists[] = {{ui->cbxRaisePitch, c.PitchGainRise(), &W::AudioRaisePitchChangedGui,
                  &W::AudioRaisePitchChangedCfg},
                 {ui->cobUtcOffset, c.TimeUTCOffset(), &W::UtcOffsetValueChangedGui,
                  &W::UtcOffsetChangedCfg}};
    for (const auto &list : lists) {
        connect(list.Parameter, qOverload<int>(&ConfigValue::ValueChanged), this, list.Cfg);
        connect(list.List, &QComboBox::currentIndexChanged, this, list.Gui);
    }

    connect(c.AudioFilters(), qOverload<quint64>(&ConfigValue::ValueChanged), this,
            &W::AudioFiltersChangedCfg);
    const struct {
        QLineEdit *Editor;
        void (MainWindow::*Gui)(QString);
    } filterBytes[] = {{ui->edtAudioHyst_00, &W::AudioHystB0ChangedGui},
                       {ui->edtAudioHyst_01, &W::AudioHystB1ChangedGui},
                       {ui->edtAudioHyst_02, &W::AudioHystB2ChangedGui},
                       {ui->edtAudioHyst_03, &W::AudioHystB3ChangedGui},
                       {ui->edtAudioTreshFact_00, &W::AudioRsTrFactB0ChangedGui},
                       {ui->edtAudioTreshFact_01, &W::AudioRsTrFactB1ChangedGui},
                       {ui->edtAudioTreshFact_02, &W::AudioRsTrFactB2ChangedGui},
                       {ui->edtAudioTreshFact_03, &W::AudioRsTrFactB3ChangedGui}};
    for (const auto &byte : filterBytes) {
        connect(byte.Editor, &QLineEdit::textEdited, this, byte.Gui);
    }

    connect(c.AudioVarioFlags(), qOverload<int>(&ConfigValue::ValueChanged), this,
            &W::AudioFlagsChangedCfg);
    const struct {
        QCheckBox *Switch;
        void (MainWindow::*Gui)(bool);
    } toneSwitches[] = {{ui->cbxRaiseAcousticEnabled, &W::AudioFlagsChangedRaiseGui},
                        {ui->cbxSinkAlarmEnabled, &W::AudioFlagsChangedAlarmGui},
                        {ui->cbxPreThermEnabled, &W::AudioFlagsChangedPreThermGui}};
    for (const auto &toneSwitch : toneSwitches) {
        connect(toneSwitch.Switch, &QCheckBox::clicked, this, toneSwitch.Gui);
    }
    connect(ui->cobRaiseModulationMode, &QComboBox::currentIndexChanged, this,
            &W::AudioFlagsChangedModulationModeGui);
}

void MainWindow::ShowFirstPage()
{
    myPages->ShowFirstPage();
    if (!mySettings->IsExpertMode()) {
        ui->grpExpertAcoustic->hide();
        ui->grpExpertGps->hide();
    }
    myFiles->ShowNoFileOpen();
    ui->action_Undo->setEnabled(false);
    ui->action_Redo->setEnabled(false);
}

void MainWindow::ConnectCommands()
{
    connect(ui->btnOpen, &QPushButton::clicked, this, &MainWindow::MenuLoadActivated);
    connect(ui->btnSave, &QPushButton::clicked, this, &MainWindow::MenuSaveActivated);
    connect(ui->action_Load, &QAction::triggered, this, &MainWindow::MenuLoadActivated);
    connect(ui->action_Save, &QAction::triggered, this, &MainWindow::MenuSaveActivated);
    connect(ui->action_Deutsch, &QAction::triggered, this, &MainWindow::GermanSelected);
    connect(ui->action_English, &QAction::triggered, this, &MainWindow::EnglishSelected);
    connect(ui->action_Francais, &QAction::triggered, this, &MainWindow::FrenchSelected);
    connect(ui->toolBox, &QToolBox::currentChanged, this, &MainWindow::CurrentToolTabChanged);
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this,
            &MainWindow::CurrentPageTabChanged);
}

void MainWindow::ConnectOtherCommands()
{
    new EditCommands(*myConfig, *myBinding, *myHistory, *myFiles, mySettings->IsExpertMode(), *ui,
                     *this);
    FieldUndoKeys::Install(*this);
    connect(myUnsaved.get(), &UnsavedState::UnsavedChanged, this, &QWidget::setWindowModified);
    MessageBoxMnemonics::Install(this);
    WindowAccessibility::Install(*this, *ui);
    connect(ui->action_Help, &QAction::triggered, this, &MainWindow::ShowHelp);
    connect(ui->action_About, &QAction::triggered, this, [this] { AboutBox::Show(this); });
    WindowSettings::RestoreGeometry(*this);
}

void MainWindow::ShowHelp()
{
    if (!myHelp) {
        myHelp = new HelpWindow(myLanguages->InstalledLanguage(),
                                findChildren<QAction *>(Qt::FindDirectChildrenOnly), this);
        myHelp->setAttribute(Qt::WA_DeleteOnClose);
    }
    myHelp->show();
    myHelp->raise();
    myHelp->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!myFiles->ConfirmUnsavedChanges()) {
        event->ignore();
        return;
    }
    mySettings->StoreChanged();
    WindowSettings::StoreGeometry(*this);
    event->accept();
}

void MainWindow::OpenFile(const QString &theFileName)
{
    myFiles->Open(theFileName);
}

void MainWindow::OpenFileFromArguments(const QStringList &theArguments)
{
    myRequests->TakeArguments(theArguments);
}

// The commands' slots: each hands over to the class that does the work.

void MainWindow::MenuLoadActivated()
{
    myFiles->Load();
}
void MainWindow::MenuSaveActivated()
{
    myFiles->Save();
}

void MainWindow::FrenchSelected()
{
    myLanguages->Choose(QStringLiteral("fr"));
}
void MainWindow::EnglishSelected()
{
    myLanguages->Choose(QStringLiteral("en"));
}
void MainWindow::GermanSelected()
{
    myLanguages->Choose(QStringLiteral("de"));
}

void MainWindow::CurrentToolTabChanged(int theNewIdx)
{
    myPages->ShowChosenPage(theNewIdx);
}
void MainWindow::CurrentPageTabChanged(int theNewIdx)
{
    ui->toolBox->setCurrentIndex(theNewIdx);
}

// The editors' slots: each hands over to the binding.

void MainWindow::UnitAltiChanged(int theNewUnitIdx)
{
    myBinding->ApplyUnit(UnitConversion::Altitude, theNewUnitIdx);
}
void MainWindow::UnitSpeedChanged(int theNewUnitIdx)
{
    myBinding->ApplyUnit(UnitConversion::Speed, theNewUnitIdx);
}
void MainWindow::UnitVarioChanged(int theNewUnitIdx)
{
    myBinding->ApplyUnit(UnitConversion::VerticalSpeed, theNewUnitIdx);
}
void MainWindow::UnitPressureChanged(int theNewUnitIdx)
{
    myBinding->ApplyUnit(UnitConversion::PressureOffset, theNewUnitIdx);
    myBinding->ApplyUnit(UnitConversion::Qnh, theNewUnitIdx);
}

void MainWindow::AudioRaiseTresholdChangedGui(double theValue)
{
    myBinding->StoreConverted(ConvertedEditor::RaiseTreshold, theValue);
}
void MainWindow::AudioRaiseTresholdChangedCfg(int theValue)
{
    myBinding->ShowConverted(ConvertedEditor::RaiseTreshold, theValue);
}

void MainWindow::AudioSinkTresholdChangedGui(double theValue)
{
    myBinding->StoreConverted(ConvertedEditor::SinkTreshold, theValue);
}
void MainWindow::AudioSinkTresholdChangedCfg(int theValue)
{
    myBinding->ShowConverted(ConvertedEditor::SinkTreshold, theValue);
}

void MainWindow::AudioSinkAlarmChangedGui(double theValue)
{
    myBinding->StoreConverted(ConvertedEditor::SinkAlarm, theValue);
}
void MainWindow::AudioSinkAlarmChangedCfg(int theValue)
{
    myBinding->ShowConverted(ConvertedEditor::SinkAlarm, theValue);
}

void MainWindow::AudioPreThermChangedGui(double theValue)
{
    myBinding->StoreConverted(ConvertedEditor::PreTherm, theValue);
}
void MainWindow::AudioPreThermChangedCfg(int theValue)
{
    myBinding->ShowConverted(ConvertedEditor::PreTherm, theValue);
}

void MainWindow::LoggingStartVarioChangedGui(double theValue)
{
    myBinding->StoreConverted(ConvertedEditor::VarioStart, theValue);
}
void MainWindow::LoggingStartVarioChangedCfg(int theValue)
{
    myBinding->ShowConverted(ConvertedEditor::VarioStart, theValue);
}

void MainWindow::LoggingStopVarioChangedGui(double theValue)
{
    myBinding->StoreConverted(ConvertedEditor::VarioStop, theValue);
}
void MainWindow::LoggingStopVarioChangedCfg(int theValue)
{
    myBinding->ShowConverted(ConvertedEditor::VarioStop, theValue);
}

void MainWindow::LoggingStartAltiChangedGui(int theValue)
{
    myBinding->StoreConverted(ConvertedEditor::AltiStart, theValue);
}
void MainWindow::LoggingStartAltiChangedCfg(int theValue)
{
    myBinding->ShowConverted(ConvertedEditor::AltiStart, theValue);
}

void MainWindow::LoggingStopAltiChangedGui(int theValue)
{
    myBinding->StoreConverted(ConvertedEditor::AltiStop, theValue);
}
void MainWindow::LoggingStopAltiChangedCfg(int theValue)
{
    myBinding->ShowConverted(ConvertedEditor::AltiStop, theValue);
}

void MainWindow::QnhChangedGui(double theValue)
{
    myBinding->StoreConverted(ConvertedEditor::Qnh, theValue);
}
void MainWindow::QnhChangedCfg(int theValue)
{
    myBinding->ShowConverted(ConvertedEditor::Qnh, theValue);
}

void MainWindow::PressureOffsetChangedGui(double theValue)
{
    myBinding->StoreConverted(ConvertedEditor::PressureOffset, theValue);
}
void MainWindow::PressureOffsetChangedCfg(int theValue)
{
    myBinding->ShowConverted(ConvertedEditor::PressureOffset, theValue);
}

void MainWindow::LoggingStartSpeedChangedGui(double theValue)
{
    myBinding->StoreConverted(ConvertedEditor::SpeedStart, theValue);
}
void MainWindow::LoggingStartSpeedChangedCfg(int theValue)
{
    myBinding->ShowConverted(ConvertedEditor::SpeedStart, theValue);
}

void MainWindow::LoggingStopSpeedChangedGui(double theValue)
{
    myBinding->StoreConverted(ConvertedEditor::SpeedStop, theValue);
}
void MainWindow::LoggingStopSpeedChangedCfg(int theValue)
{
    myBinding->ShowConverted(ConvertedEditor::SpeedStop, theValue);
}

void MainWindow::AudioRaisePitchChangedGui(int theValue)
{
    myBinding->StorePitch(theValue);
}
void MainWindow::AudioRaisePitchChangedCfg(int theValue)
{
    myBinding->ShowPitch(theValue);
}

void MainWindow::UtcOffsetValueChangedGui(int theValue)
{
    myBinding->StoreTimeZone(theValue);
}
void MainWindow::UtcOffsetChangedCfg(int theValue)
{
    myBinding->ShowTimeZone(theValue);
}

void MainWindow::AudioHystB0ChangedGui(QString theValue)
{
    myBinding->StoreFilterByte(7, theValue);
}
void MainWindow::AudioHystB1ChangedGui(QString theValue)
{
    myBinding->StoreFilterByte(6, theValue);
}
void MainWindow::AudioHystB2ChangedGui(QString theValue)
{
    myBinding->StoreFilterByte(5, theValue);
}
void MainWindow::AudioHystB3ChangedGui(QString theValue)
{
    myBinding->StoreFilterByte(4, theValue);
}
void MainWindow::AudioRsTrFactB0ChangedGui(QString theValue)
{
    myBinding->StoreFilterByte(3, theValue);
}
void MainWindow::AudioRsTrFactB1ChangedGui(QString theValue)
{
    myBinding->StoreFilterByte(2, theValue);
}
void MainWindow::AudioRsTrFactB2ChangedGui(QString theValue)
{
    myBinding->StoreFilterByte(1, theValue);
}
void MainWindow::AudioRsTrFactB3ChangedGui(QString theValue)
{
    myBinding->StoreFilterByte(0, theValue);
}
void MainWindow::AudioFiltersChangedCfg(quint64 theValue)
{
    myBinding->ShowFilters(theValue);
}

void MainWindow::AudioFlagsChangedRaiseGui(bool isChecked)
{
    myBinding->StoreFlag(ParameterBinding::Raise, isChecked);
}
void MainWindow::AudioFlagsChangedAlarmGui(bool isChecked)
{
    myBinding->StoreFlag(ParameterBinding::SinkAlarm, isChecked);
}
void MainWindow::AudioFlagsChangedPreThermGui(bool isChecked)
{
    myBinding->StoreFlag(ParameterBinding::PreTherm, isChecked);
}
void MainWindow::AudioFlagsChangedModulationModeGui(int theMode)
{
    myBinding->StoreFlag(ParameterBinding::ModulationLinear, theMode == 1);
}
void MainWindow::AudioFlagsChangedCfg(int theValue)
{
    myBinding->ShowFlags(theValue);
}
