#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/devicefinder.h"
#include "app/fieldundokeys.h"
#include "app/helpwindow.h"
#include "app/messageboxmnemonics.h"
#include "app/outsidechangewatch.h"
#include "app/recentfiles.h"
#include "app/takesettingsdialog.h"
#include "app/windowaccessibility.h"
#include "app/windowfolders.h"
#include "app/windowsizing.h"
#include "binding/edithistory.h"
#include "binding/parameterbinding.h"
#include "binding/unsavedstate.h"
#include "celvariversion.h"
#include "config/celvariconfig.h"
#include "config/configchange.h"
#include "config/confignotice.h"
#include "config/configsnapshot.h"
#include "config/configvalue.h"
#include "config/savepreview.h"
#include "settings/appsettings.h"
#include "settings/languagecatalogues.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusFrame>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace
{

const int AdvancedPageIdx = 7;

// The one local file of a drag, or an empty text.
QString DraggedFile(const QMimeData *theMimeData)
{
    const QList<QUrl> urls = theMimeData->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) {
        return QString();
    }
    return urls.first().toLocalFile();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui_MainWindow>()),
      myConfig(std::make_unique<CelvariConfig>()),
      myBinding(std::make_unique<ParameterBinding>(*ui, *myConfig)),
      myHistory(std::make_unique<EditHistory>(*myConfig, *myBinding)),
      myUnsaved(std::make_unique<UnsavedState>(*myConfig))
{
    ReadAppSettings();
    InstallTranslator();
    BuildForm();
    ShowFirstUnits();
    BindParameters();
    ShowFirstPage();
    // After the expert groups are hidden or shown, which the start size depends on.
    resize(WindowSizing::StartSize(*this, *ui));
    ConnectCommands();
    ConnectWorkflowCommands();
    ConnectDesktopCommands();
    setAcceptDrops(true);
    StoreChangedSettings();
    myInitializing = false;
}

MainWindow::~MainWindow() = default;

void MainWindow::ReadAppSettings()
{
    const QSettings settings(AppSettings::FilePath(), QSettings::IniFormat);
    // Null when the file lacks the key, so that close writes it.
    myStoredDirectory = settings.value(QStringLiteral("Global/Directory")).toString();
    myStoredLanguage = settings.value(QStringLiteral("Global/Language")).toString();
    myExpertMode = settings.value(QStringLiteral("ExpertMode/ExpertMode"), false).toBool();
    // A hand-edited Directory that QSettings cannot read as one text starts where "." does.
    myDirectory = myStoredDirectory.isEmpty() ? QStringLiteral(".") : myStoredDirectory;
    myLanguage = settings.contains(QStringLiteral("Global/Language")) ? myStoredLanguage
                                                                      : QStringLiteral("??");
}

void MainWindow::InstallTranslator()
{
    if (myLanguage == QLatin1String("??")) {
        AskForLanguage();
    }
    if (myLanguage != QLatin1String("en")) {
        LanguageCatalogues::Install(myLanguage, myTranslator, this);
    }
}

void MainWindow::BuildForm()
{
    ui->setupUi(this);
    setWindowTitle(windowTitle() + QStringLiteral(" v " CELVARI_VERSION "[*]"));
    MakePagesReachable();
    myLanguageGroup = new QActionGroup(this);
    myLanguageGroup->addAction(ui->action_Deutsch);
    myLanguageGroup->addAction(ui->action_English);
    myLanguageGroup->addAction(ui->action_Francais);
    SelectLanguageAction();
}

void MainWindow::MakePagesReachable()
{
    // The page list's buttons take no focus of their own, and its scroll areas are stops that
    // say nothing: a keyboard user would never leave the first page.
    QWidget *previous = ui->btnSave;
    for (QAbstractButton *button :
         ui->toolBox->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        button->setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    for (QScrollArea *area : ui->toolBox->findChildren<QScrollArea *>(Qt::FindDirectChildrenOnly)) {
        area->setFocusPolicy(Qt::NoFocus);
    }
    // The style draws no focus on a page button: a frame shows where the keyboard is.
    auto *focusFrame = new QFocusFrame(ui->toolBox);
    connect(qApp, &QApplication::focusChanged, focusFrame,
            [this, focusFrame](QWidget *, QWidget *theNow) {
                focusFrame->setWidget(theNow && theNow->parentWidget() == ui->toolBox ? theNow
                                                                                      : nullptr);
            });
    addAction(ui->action_NextPage);
    addAction(ui->action_PreviousPage);
    connect(ui->action_NextPage, &QAction::triggered, this, [this] { StepPage(1); });
    connect(ui->action_PreviousPage, &QAction::triggered, this, [this] { StepPage(-1); });
}

void MainWindow::StepPage(int theStep)
{
    const QList<QAbstractButton *> buttons =
        ui->toolBox->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    const bool wasOnButton = buttons.contains(QApplication::focusWidget());
    const int count = ui->toolBox->count();
    ui->toolBox->setCurrentIndex((ui->toolBox->currentIndex() + theStep + count) % count);
    // The stack moves the focus into the new page by itself when it was in the old one; on the
    // page list it stays with the page shown; from elsewhere (Load, Save) it goes into the page.
    if (wasOnButton) {
        buttons.at(ui->toolBox->currentIndex())->setFocus(Qt::TabFocusReason);
    } else if (!ui->stackedWidget->currentWidget()->isAncestorOf(QApplication::focusWidget())) {
        WindowAccessibility::FocusFirstEditor(*ui->stackedWidget->currentWidget());
    }
}

void MainWindow::SelectLanguageAction()
{
    if (myLanguage == QLatin1String("de")) {
        GermanSelected();
    } else if (myLanguage == QLatin1String("fr")) {
        FrenchSelected();
    } else {
        EnglishSelected();
    }
}

void MainWindow::ShowFirstUnits()
{
    UnitAltiChanged(0);
    UnitSpeedChanged(0);
    UnitVarioChanged(0);
    UnitPressureChanged(0);
}

void MainWindow::BindParameters()
{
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
    ui->toolBox->setCurrentIndex(0);
    ui->stackedWidget->setCurrentIndex(0);
    myCurrentPageIdx = 0;
    if (!myExpertMode) {
        ui->grpExpertAcoustic->hide();
        ui->grpExpertGps->hide();
    }
    // Until a file is loaded, only Load, the language menu and Quit can be used.
    ui->toolBox->setEnabled(false);
    ui->stackedWidget->setEnabled(false);
    ui->btnSave->setEnabled(false);
    ui->action_Save->setEnabled(false);
    ui->action_SaveAs->setEnabled(false);
    ui->action_RestoreDefaults->setEnabled(false);
    ui->action_TakeSettings->setEnabled(false);
    ui->action_Undo->setEnabled(false);
    ui->action_Redo->setEnabled(false);
    ui->action_NextPage->setEnabled(false);
    ui->action_PreviousPage->setEnabled(false);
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

void MainWindow::ConnectWorkflowCommands()
{
    connect(ui->action_OpenDevice, &QAction::triggered, this, &MainWindow::MenuOpenDeviceActivated);
    connect(ui->action_SaveAs, &QAction::triggered, this, &MainWindow::MenuSaveAsActivated);
    connect(ui->action_RestoreDefaults, &QAction::triggered, this,
            &MainWindow::MenuRestoreDefaultsActivated);
    connect(ui->action_TakeSettings, &QAction::triggered, this,
            &MainWindow::MenuTakeSettingsActivated);
    connect(ui->action_Undo, &QAction::triggered, myHistory.get(), &EditHistory::Undo);
    connect(ui->action_Redo, &QAction::triggered, myHistory.get(), &EditHistory::Redo);
    QUndoStack &stack = myHistory->Stack();
    connect(&stack, &QUndoStack::canUndoChanged, ui->action_Undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, ui->action_Redo, &QAction::setEnabled);
    FieldUndoKeys::Install(*this);
    connect(myUnsaved.get(), &UnsavedState::UnsavedChanged, this, &QWidget::setWindowModified);
    connect(&stack, &QUndoStack::undoTextChanged, this, [this](const QString &theStepName) {
        ui->action_Undo->setText(theStepName.isEmpty() ? tr("&Undo")
                                                       : tr("&Undo %1").arg(theStepName));
    });
    connect(&stack, &QUndoStack::redoTextChanged, this, [this](const QString &theStepName) {
        ui->action_Redo->setText(theStepName.isEmpty() ? tr("&Redo")
                                                       : tr("&Redo %1").arg(theStepName));
    });
}

void MainWindow::ConnectDesktopCommands()
{
    MessageBoxMnemonics::Install(this);
    WindowAccessibility::Install(*this, *ui);
    connect(ui->action_Help, &QAction::triggered, this, &MainWindow::ShowHelp);
    connect(ui->action_About, &QAction::triggered, this, [this] { AboutBox::Show(this); });
    myRecentFiles = new RecentFiles(*ui->menu_Recent);
    connect(myRecentFiles, &RecentFiles::FileChosen, this, &MainWindow::OpenFile);
    myWatch = new OutsideChangeWatch(this);
    connect(myWatch, &OutsideChangeWatch::Changed, this, &MainWindow::FileChangedOutside);
    // Where the pilot left the window; Qt moves it back onto a screen that is there now.
    restoreGeometry(QSettings(AppSettings::FilePath(), QSettings::IniFormat)
                        .value(QStringLiteral("Window/Geometry"))
                        .toByteArray());
}

void MainWindow::ShowHelp()
{
    if (!myHelp) {
        const QString language = myTranslator.language().left(2);
        myHelp = new HelpWindow(language.isEmpty() ? QStringLiteral("en") : language,
                                findChildren<QAction *>(Qt::FindDirectChildrenOnly), this);
        myHelp->setAttribute(Qt::WA_DeleteOnClose);
    }
    myHelp->show();
    myHelp->raise();
    myHelp->activateWindow();
}

void MainWindow::FollowOpenFile()
{
    myWatch->Watch(myFileName);
    myRecentFiles->Add(myFileName);
    myKeptOverOutside.clear();
}

void MainWindow::FileChangedOutside()
{
    // Not in the middle of another question (the save's own one looks at the file again).
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(500, this, &MainWindow::FileChangedOutside);
        return;
    }
    const QString name = QFileInfo(myFileName).fileName();
    const FileOutcome<SavePreview> preview = myConfig->File().PreviewSave(myFileName, myExpertMode);
    if (!preview) {
        // A card pulled out, a folder taken away: said, and the pages stay as they are.
        statusBar()->showMessage(preview.Reason());
        return;
    }
    if (!preview->IsChangedOutside) {
        return; // the editor's own save, or nothing that differs
    }
    if (preview->IsDeleted) {
        statusBar()->showMessage(tr("Deleted by another program; Save writes the file again."));
        return;
    }
    if (!myUnsaved->IsUnsaved()) {
        if (LoadFile(myFileName)) {
            statusBar()->showMessage(
                tr("Changed by another program; the pages show the new values."));
        }
        return;
    }
    if (preview->FileContent == myKeptOverOutside) {
        return;
    }
    QMessageBox question(
        QMessageBox::Question, tr("File changed by another program"),
        tr("Another program changed %1, and your changes here are not saved.\n\nKeep editing: "
           "your changes stay, and Save asks before it replaces the other program's changes.\n"
           "Reload: the pages show the file's new values; your changes are dropped.")
            .arg(name),
        QMessageBox::NoButton, this);
    QPushButton *keep = question.addButton(tr("&Keep editing"), QMessageBox::RejectRole);
    QPushButton *reload = question.addButton(tr("&Reload"), QMessageBox::DestructiveRole);
    question.setDefaultButton(keep);
    question.setEscapeButton(keep);
    question.setDetailedText(
        tr("Changed by the other program:") + QLatin1Char('\n') +
        ConfigNotice::ChangeLines(preview->OutsideChanges).join(QLatin1Char('\n')));
    question.exec();
    if (question.clickedButton() == reload) {
        if (LoadFile(myFileName)) {
            statusBar()->showMessage(tr("Loaded again with the other program's values."));
        }
        return;
    }
    myKeptOverOutside = preview->FileContent.value_or(QByteArray());
    statusBar()->showMessage(tr("Changed by another program; your changes are kept."));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!ConfirmUnsavedChanges()) {
        event->ignore();
        return;
    }
    StoreChangedSettings();
    StoreGeometry();
    event->accept();
}

// A setting as soon as the pilot chooses it: a window started later reads it, and another window
// open meanwhile does not take it back, since each window stores only its own choices.
void MainWindow::StoreSetting(const char *theKey, const QString &theValue, QString &theStored)
{
    QSettings settings(AppSettings::FilePath(), QSettings::IniFormat);
    const QString key = QStringLiteral("Global/%1").arg(QLatin1String(theKey));
    // The file as it is now, which another window may have changed: a rewrite (and its flush)
    // only where it differs.
    if (settings.value(key).toString() != theValue || !settings.contains(key)) {
        settings.setValue(key, theValue);
        settings.sync();
    }
    theStored = theValue;
}

// What this window holds otherwise than it read or stored: the first start's, or a language code
// the window replaced.
void MainWindow::StoreChangedSettings()
{
    if (myDirectory != myStoredDirectory) {
        StoreSetting("Directory", myDirectory, myStoredDirectory);
    }
    if (myLanguage != myStoredLanguage) {
        StoreSetting("Language", myLanguage, myStoredLanguage);
    }
}

// The window's place and size, as the pilot leaves it.
void MainWindow::StoreGeometry()
{
    QSettings settings(AppSettings::FilePath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Window/Geometry"), saveGeometry());
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DraggedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString fileName = DraggedFile(event->mimeData());
    if (fileName.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // Not inside the drop itself, so the file manager is released before any question is asked.
    QTimer::singleShot(0, this, [this, fileName] { OpenFile(fileName); });
}

void MainWindow::OpenFileFromArguments(const QStringList &theArguments)
{
    // The toolkit has taken the options it knows; the first other word names the file.
    for (const QString &argument : theArguments.mid(1)) {
        if (argument.startsWith(QLatin1Char('-'))) {
            continue;
        }
        // Its notice and questions open over the window: once the window system has placed it.
        if (windowHandle() && !windowHandle()->isExposed()) {
            myFileToOpen = argument;
            windowHandle()->installEventFilter(this);
        } else {
            QTimer::singleShot(0, this, [this, argument] { OpenFile(argument); });
        }
        return;
    }
}

bool MainWindow::eventFilter(QObject *theWatched, QEvent *theEvent)
{
    if (theWatched == windowHandle() && theEvent->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { OpenFile(std::exchange(myFileToOpen, QString())); });
    }
    return QMainWindow::eventFilter(theWatched, theEvent);
}

QString MainWindow::DeviceFilters()
{
    return QStringLiteral("%1;; %2").arg(tr("Celvari config (CVx?????.cfg)"),
                                         tr("Force config (CVxforce.cfg)"));
}

void MainWindow::MenuLoadActivated()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("load configuration"),
                                     WindowFolders::LoadDialogStart(myDirectory), DeviceFilters());
    if (fileName.isEmpty()) {
        return;
    }
    OpenFile(fileName);
}

void MainWindow::OpenFile(const QString &theFileName)
{
    if (!ConfirmUnsavedChanges()) {
        return;
    }
    LoadFile(theFileName);
}

bool MainWindow::LoadFile(const QString &theFileName)
{
    const QString fileName = WindowFolders::NativeFile(theFileName);
    // As the device reads the file: what it lacks takes the default, not the last file's value.
    const FileOutcome<> loaded =
        myConfig->LoadFromFile(fileName, myExpertMode, ConfigFile::OntoDefaults);
    if (!loaded) {
        QMessageBox::warning(
            this, tr("Load configuration"),
            tr("The file %1 could not be loaded.\n\n%2").arg(fileName, loaded.Reason()));
        return false;
    }
    myFileName = fileName;
    myDirectory = fileName;
    StoreSetting("Directory", myDirectory, myStoredDirectory);
    SetTitleFileName(fileName);
    ui->toolBox->setEnabled(true);
    ui->stackedWidget->setEnabled(true);
    ui->btnSave->setEnabled(true);
    ui->action_Save->setEnabled(true);
    ui->action_SaveAs->setEnabled(true);
    ui->action_RestoreDefaults->setEnabled(true);
    ui->action_TakeSettings->setEnabled(true);
    ui->action_NextPage->setEnabled(true);
    ui->action_PreviousPage->setEnabled(true);
    // Compared after the editors took the values: a value an editor clamped counts too. What
    // the load adjusted is not in the file yet.
    myUnsaved->MarkSaved(myConfig->File().LoadNoticeKeys(myExpertMode));
    myHistory->Restart();
    FollowOpenFile();
    ReportAdjustedValues();
    return true;
}

void MainWindow::ReportAdjustedValues()
{
    // Compared now, after the editors took the values: a value an editor clamped counts too.
    const QStringList lines = myConfig->File().LoadNoticeLines(myExpertMode);
    if (lines.isEmpty()) {
        return;
    }
    QMessageBox::warning(this, tr("Lines not taken as they stand"),
                         tr("Not every line of the file was taken as it stands:\n\n%1\n\n"
                            "The pages show the values as taken; the next save writes them.")
                             .arg(ConfigNotice::Joined(lines)));
}

void MainWindow::MenuSaveActivated()
{
    myDirectory = WindowFolders::NativeFolder(myFileName);
    StoreSetting("Directory", myDirectory, myStoredDirectory);
    WriteFile(myFileName, false);
}

void MainWindow::MenuSaveAsActivated()
{
    const QString filter = QStringLiteral("%1;; %2").arg(DeviceFilters(), tr("All files (*)"));
    const QString chosen = QFileDialog::getSaveFileName(
        this, tr("Save configuration as"), myFileName, filter, nullptr,
        // The replace question below says more than the dialog's own one.
        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) {
        return;
    }
    const QString fileName = WindowFolders::NativeFile(chosen);
    if (WriteFile(fileName, false)) {
        myDirectory = WindowFolders::NativeFolder(fileName);
        StoreSetting("Directory", myDirectory, myStoredDirectory);
    }
}

bool MainWindow::ConfirmReplace(const QString &theFileName,
                                const FileOutcome<SavePreview> &thePreview)
{
    const bool isDeleted = thePreview && thePreview->IsDeleted;
    QString text = isDeleted
                       ? tr("The file %1 in folder\n%2\nwas deleted by another program since it "
                            "was opened.\n\nwrite it again, as it was opened, with your changes?")
                       : tr("A file with the name %1 already exists in folder\n%2"
                            "\n\nreplace it?");
    text = text.arg(QFileInfo(theFileName).fileName(), WindowFolders::NativeFolder(theFileName));
    if (thePreview && thePreview->IsChangedOutside && !isDeleted) {
        text.prepend(tr("The file was changed by another program since it was opened. The "
                        "save keeps its changes and writes yours onto them.") +
                     QStringLiteral("\n\n"));
    }
    for (const QString &note : {thePreview ? thePreview->OwnerChange : QString(),
                                thePreview ? thePreview->OtherNames : QString()}) {
        if (!note.isNull()) {
            text += QStringLiteral("\n\n") + note;
        }
    }
    QMessageBox question(QMessageBox::Question, isDeleted ? tr("File deleted") : tr("File exists"),
                         text, QMessageBox::Save | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Cancel);
    question.setDetailedText(
        thePreview ? SaveDetails(*thePreview)
                   : tr("The changes could not be determined: %1").arg(thePreview.Reason()));
    return question.exec() == QMessageBox::Save;
}

QString MainWindow::SaveDetails(const SavePreview &thePreview)
{
    const auto listed = [](const QList<ConfigChange> &theChanges) {
        // The details are there to be read in full: never cut.
        return theChanges.isEmpty() ? tr("No value changes.")
                                    : ConfigNotice::ChangeLines(theChanges).join(QLatin1Char('\n'));
    };
    QStringList sections;
    if (thePreview.IsChangedOutside && !thePreview.IsDeleted) {
        sections << tr("Changed by the other program:") + QLatin1Char('\n') +
                        listed(thePreview.OutsideChanges);
        sections << tr("This save changes:") + QLatin1Char('\n') + listed(thePreview.Changes);
    } else {
        sections << listed(thePreview.Changes);
    }
    if (!thePreview.RewrittenLines.isEmpty()) {
        sections << thePreview.RewrittenLines.join(QLatin1Char('\n'));
    }
    return sections.join(QStringLiteral("\n\n"));
}

std::optional<ConflictChoice> MainWindow::AskConflictChoice(const QString &theFileName,
                                                            const SavePreview &thePreview)
{
    QMessageBox question(
        QMessageBox::Question, tr("File changed"),
        tr("You and another program both changed %1 in the file %2 since it was opened.\n\n"
           "Which values shall the file keep?")
            .arg(thePreview.Conflicts.join(QStringLiteral(", ")),
                 QFileInfo(theFileName).fileName()),
        QMessageBox::Save | QMessageBox::Apply | QMessageBox::Cancel, this);
    question.button(QMessageBox::Save)->setText(tr("Keep Mine"));
    question.button(QMessageBox::Apply)->setText(tr("Keep the Other Program's"));
    question.setDefaultButton(QMessageBox::Cancel);
    question.setDetailedText(SaveDetails(thePreview));
    switch (question.exec()) {
    case QMessageBox::Save:
        return ConflictChoice::KeepMine;
    case QMessageBox::Apply:
        return ConflictChoice::KeepTheirs;
    default:
        return std::nullopt;
    }
}

void MainWindow::WarnNotSaved(const QString &theFileName, const QString &theReason)
{
    QMessageBox::warning(this, tr("Save configuration"),
                         tr("The file %1 could not be saved.\n\n%2").arg(theFileName, theReason));
}

FileOutcome<> MainWindow::WhenFree(const std::function<FileOutcome<>()> &theStep)
{
    // Another run's save takes milliseconds; one that takes longer hangs, and is named.
    constexpr int WaitMilliseconds = 1000;
    constexpr int PollMilliseconds = 20;
    const QDeadlineTimer deadline(WaitMilliseconds);
    FileOutcome<> outcome = theStep();
    while (outcome.IsBusy() && !deadline.hasExpired()) {
        QEventLoop pause;
        QTimer::singleShot(PollMilliseconds, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
        outcome = theStep();
    }
    return outcome;
}

bool MainWindow::WriteFile(const QString &theFileName, bool mayReplace)
{
    const FileOutcome<> savable =
        WhenFree([this, &theFileName] { return myConfig->File().CheckSavable(theFileName); });
    if (!savable) {
        WarnNotSaved(theFileName, savable.Reason());
        return false;
    }
    bool tookOtherValues = false;
    for (;;) {
        FileOutcome<SavePreview> preview = myConfig->File().PreviewSave(theFileName, myExpertMode);
        ConflictChoice choice = ConflictChoice::KeepMine;
        if (preview && !preview->Conflicts.isEmpty()) {
            const std::optional<ConflictChoice> chosen = AskConflictChoice(theFileName, *preview);
            if (!chosen) {
                return false;
            }
            choice = *chosen;
            if (choice == ConflictChoice::KeepTheirs) {
                preview = myConfig->File().PreviewSave(theFileName, myExpertMode, choice);
            }
        } else {
            const bool exists =
                preview ? preview->FileContent.has_value() : QFileInfo::exists(theFileName);
            const bool mustAsk = (exists && !mayReplace) || (preview && preview->IsChangedOutside);
            if (mustAsk && !ConfirmReplace(theFileName, preview)) {
                return false;
            }
        }
        tookOtherValues = preview && !preview->OutsideChanges.isEmpty();
        const FileOutcome<> saved = WhenFree([&] {
            return myConfig->SaveToFile(theFileName, myExpertMode, preview ? &*preview : nullptr,
                                        choice);
        });
        if (saved) {
            break;
        }
        if (!saved.IsChangedOutside()) {
            WarnNotSaved(theFileName, saved.Reason());
            return false;
        }
        mayReplace = false; // a key of both came up meanwhile: asked again, with what changed
    }
    myFileName = theFileName;
    SetTitleFileName(theFileName);
    myUnsaved->MarkSaved();
    // The pages now show the other program's values too: steps back would undo them unasked.
    if (tookOtherValues) {
        myHistory->Restart();
    } else {
        myHistory->MarkSaved();
    }
    FollowOpenFile();
    return true;
}

bool MainWindow::ConfirmUnsavedChanges()
{
    if (!myUnsaved->IsUnsaved()) {
        return true;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Unsaved changes"),
        tr("Save changes to %1?").arg(QFileInfo(myFileName).fileName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Save) {
        return WriteFile(myFileName, true);
    }
    return answer == QMessageBox::Discard;
}

void MainWindow::SetTitleFileName(const QString &theFileName)
{
    QString title = windowTitle();
    const int suffixStart = title.indexOf(QLatin1String(" <"));
    title.truncate(suffixStart >= 0 ? suffixStart : title.indexOf(QLatin1String("[*]")));
    setWindowTitle(title + QStringLiteral(" <%1>[*]").arg(QFileInfo(theFileName).fileName()));
}

void MainWindow::MenuOpenDeviceActivated()
{
    const QList<DeviceFinder::DeviceFile> found = DeviceFinder::Find();
    if (found.isEmpty()) {
        QMessageBox::information(
            this, tr("Open from instrument"),
            tr("No instrument was found.\n\nConnect the Celvari to the computer with its USB "
               "cable and switch it on. Its storage then appears as a drive that holds its "
               "settings file (CVx?????.cfg); wait until the computer shows the drive, then try "
               "again."));
        return;
    }
    int chosen = 0;
    if (found.size() > 1) {
        QStringList items;
        for (const DeviceFinder::DeviceFile &file : found) {
            items << tr("%1 (%2)").arg(file.VolumeName, QDir::toNativeSeparators(file.FilePath));
        }
        bool isChosen = false;
        const QString item = QInputDialog::getItem(
            this, tr("Open from instrument"),
            tr("Several instrument files were found. Which one shall be opened?"), items, 0, false,
            &isChosen);
        if (!isChosen) {
            return;
        }
        chosen = items.indexOf(item);
    }
    OpenFile(found.at(chosen).FilePath);
}

void MainWindow::MenuRestoreDefaultsActivated()
{
    QMessageBox question(
        QMessageBox::Question, tr("Restore device defaults"),
        tr("Set every value shown on the pages to the device's default? The units stay as they "
           "are. Undo gives the values back."),
        QMessageBox::RestoreDefaults | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Cancel);
    // The button says the command's own words, not Qt's general "Restore Defaults".
    question.button(QMessageBox::RestoreDefaults)
        ->setText(
            ui->action_RestoreDefaults->text().remove(QLatin1String("...")).remove(QChar(0x2026)));
    if (question.exec() != QMessageBox::RestoreDefaults) {
        return;
    }
    myHistory->Settle();
    const CelvariConfig defaults;
    ConfigSnapshot(defaults).Restore(*myConfig, [this](const ConfigValue *theParameter) {
        return IsShownOnPages(theParameter);
    });
    myHistory->Settle(tr("Restore device defaults"));
}

void MainWindow::MenuTakeSettingsActivated()
{
    // In the open file's folder, without the open file chosen.
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("Take settings from another file"),
                                     WindowFolders::NativeFolder(myFileName), DeviceFilters());
    if (chosen.isEmpty()) {
        return;
    }
    const QString fileName = WindowFolders::NativeFile(chosen);
    TakeSettingsDialog dialog(*ui, *myBinding, *myConfig, myExpertMode, this);
    if (!dialog.Read(fileName)) {
        QMessageBox::warning(
            this, tr("Load configuration"),
            tr("The file %1 could not be loaded.\n\n%2").arg(fileName, dialog.ErrorString()));
        return;
    }
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    myHistory->Settle();
    dialog.Apply(*myConfig);
    // One step, which Undo takes back whole.
    myHistory->Settle(tr("Take settings from %1").arg(QFileInfo(fileName).fileName()));
}

bool MainWindow::IsShownOnPages(const ConfigValue *theParameter) const
{
    if (CelvariConfig::IsUnitKey(theParameter->GetKey()) ||
        (theParameter->IsExpert() && !myExpertMode)) {
        return false;
    }
    for (const ParameterBinding::BoundEditor &bound : myBinding->Editors()) {
        if (bound.Parameter != theParameter) {
            continue;
        }
        // The pages themselves are hidden but for the current one; a hidden group is not shown.
        bool isHidden = false;
        for (const QWidget *widget = bound.Editor; widget->parentWidget() != ui->stackedWidget;
             widget = widget->parentWidget()) {
            isHidden = isHidden || widget->isHidden();
        }
        if (!isHidden) {
            return true;
        }
    }
    return false;
}

void MainWindow::CurrentToolTabChanged(int theNewIdx)
{
    if (theNewIdx != AdvancedPageIdx) {
        myCurrentPageIdx = theNewIdx;
        ui->stackedWidget->setCurrentIndex(theNewIdx);
        return;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("potentially dangerous settings"),
        tr("Changing any settings on this page might be dangerous.\n\nYou should consult "
           "the user manual of the Celvari, and be absolutely sure what you do, by "
           "changing any of this values."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
        ui->toolBox->setCurrentIndex(myCurrentPageIdx);
        return;
    }
    myCurrentPageIdx = AdvancedPageIdx;
    ui->stackedWidget->setCurrentIndex(AdvancedPageIdx);
}

void MainWindow::CurrentPageTabChanged(int theNewIdx)
{
    ui->toolBox->setCurrentIndex(theNewIdx);
}

void MainWindow::AskForLanguage()
{
    auto *english = new QLabel(
        QStringLiteral("Select this option to set the language of te program to english."));
    auto *german = new QLabel(
        QStringLiteral("Wählen Sie diese Option um das Programm in Deutsch zu starten."));
    auto *french = new QLabel(
        QStringLiteral("Sélectionnez cette option pour démarrer le programme en français."));
    auto *englishButton = new QRadioButton(QStringLiteral("English"));
    auto *germanButton = new QRadioButton(QStringLiteral("Deutsch"));
    auto *frenchButton = new QRadioButton(QStringLiteral("Français"));
    auto *okButton = new QPushButton(QStringLiteral("&Ok"));
    auto *topSpacer = new QSpacerItem(1, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto *bottomSpacer = new QSpacerItem(1, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Language / Sprache / Langue"));

    auto *grid = new QGridLayout;
    grid->setContentsMargins(15, 15, 15, 15);
    grid->addItem(topSpacer, 1, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(englishButton, 2, 1);
    grid->addWidget(english, 2, 2);
    grid->addWidget(germanButton, 3, 1);
    grid->addWidget(german, 3, 2);
    grid->addWidget(frenchButton, 4, 1);
    grid->addWidget(french, 4, 2);
    grid->addItem(bottomSpacer, 5, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(okButton, 6, 1, 1, 2, Qt::AlignCenter);

    englishButton->setChecked(true);
    dialog.setLayout(grid);
    // The choice shows where the keyboard is from the start, and Enter takes it.
    englishButton->setFocus();
    okButton->setDefault(true);
    dialog.setModal(true);
    dialog.setWindowIcon(QIcon(QStringLiteral(":/images/CelvariConfig.png")));
    dialog.setWindowFlags((dialog.windowFlags() | Qt::CustomizeWindowHint) &
                          ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    connect(okButton, &QPushButton::clicked, &dialog, &QDialog::close);

    dialog.exec();

    if (englishButton->isChecked()) {
        myLanguage = QStringLiteral("en");
    } else if (germanButton->isChecked()) {
        myLanguage = QStringLiteral("de");
    } else {
        myLanguage = QStringLiteral("fr");
    }
}

void MainWindow::GermanSelected()
{
    myLanguage = QStringLiteral("de");
    ui->action_Deutsch->setChecked(true);
    if (!myInitializing) {
        StoreSetting("Language", myLanguage, myStoredLanguage);
    }
    ShowRestartNotice();
}

void MainWindow::EnglishSelected()
{
    myLanguage = QStringLiteral("en");
    ui->action_English->setChecked(true);
    if (!myInitializing) {
        StoreSetting("Language", myLanguage, myStoredLanguage);
    }
    ShowRestartNotice();
}

void MainWindow::FrenchSelected()
{
    myLanguage = QStringLiteral("fr");
    ui->action_Francais->setChecked(true);
    if (!myInitializing) {
        StoreSetting("Language", myLanguage, myStoredLanguage);
    }
    ShowRestartNotice();
}

void MainWindow::ShowRestartNotice()
{
    if (myInitializing) {
        return;
    }
    QMessageBox notice(
        QMessageBox::Warning, QStringLiteral("Warning | Warnung | Attention "),
        QStringLiteral("The program must be restarted, to activate the new language.<br><br>"
                       "Das Programm muss neu gestartet werden um die neue Sprache zu "
                       "aktivieren.<br><br>"
                       "Le programme doit être redémarré pour activer la nouvelle "
                       "langue.<br><br>"),
        QMessageBox::Ok);
    notice.exec();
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
