#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "config/fileoutcome.h"
#include "config/savepreview.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>

class CelvariConfig;
class ConfigValue;
class EditHistory;
class HelpWindow;
class OutsideChangeWatch;
class ParameterBinding;
class RecentFiles;
class QActionGroup;
class Ui_MainWindow;
struct SavePreview;

// The editor's one window: the pages of the form, bound to the parameter set.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The parameter set the pages are bound to (tests and benchmarks drive it directly).
    CelvariConfig *Config() const { return myConfig.get(); }

    // The same way in as the Load command, for a file from the file manager or the command line.
    void OpenFile(const QString &theFileName);
    void OpenFileFromArguments(const QStringList &theArguments);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void MenuLoadActivated();
    void MenuSaveActivated();

    void FrenchSelected();
    void EnglishSelected();
    void GermanSelected();

    void CurrentToolTabChanged(int theNewIdx);
    void CurrentPageTabChanged(int theNewIdx);

    void UnitAltiChanged(int theNewUnitIdx);
    void UnitSpeedChanged(int theNewUnitIdx);
    void UnitVarioChanged(int theNewUnitIdx);
    void UnitPressureChanged(int theNewUnitIdx);

    void AudioRaiseTresholdChangedGui(double theValue);
    void AudioRaiseTresholdChangedCfg(int theValue);
    void AudioSinkTresholdChangedGui(double theValue);
    void AudioSinkTresholdChangedCfg(int theValue);
    void AudioSinkAlarmChangedGui(double theValue);
    void AudioSinkAlarmChangedCfg(int theValue);
    void AudioPreThermChangedGui(double theValue);
    void AudioPreThermChangedCfg(int theValue);
    void LoggingStartVarioChangedGui(double theValue);
    void LoggingStartVarioChangedCfg(int theValue);
    void LoggingStopVarioChangedGui(double theValue);
    void LoggingStopVarioChangedCfg(int theValue);
    void LoggingStartAltiChangedGui(int theValue);
    void LoggingStartAltiChangedCfg(int theValue);
    void LoggingStopAltiChangedGui(int theValue);
    void LoggingStopAltiChangedCfg(int theValue);
    void QnhChangedGui(double theValue);
    void QnhChangedCfg(int theValue);
    void PressureOffsetChangedGui(double theValue);
    void PressureOffsetChangedCfg(int theValue);
    void LoggingStartSpeedChangedGui(double theValue);
    void LoggingStartSpeedChangedCfg(int theValue);
    void LoggingStopSpeedChangedGui(double theValue);
    void LoggingStopSpeedChangedCfg(int theValue);

    void AudioRaisePitchChangedGui(int theValue);
    void AudioRaisePitchChangedCfg(int theValue);
    void UtcOffsetValueChangedGui(int theValue);
    void UtcOffsetChangedCfg(int theValue);

    void AudioHystB0ChangedGui(QString theValue);
    void AudioHystB1ChangedGui(QString theValue);
    void AudioHystB2ChangedGui(QString theValue);
    void AudioHystB3ChangedGui(QString theValue);
    void AudioRsTrFactB0ChangedGui(QString theValue);
    void AudioRsTrFactB1ChangedGui(QString theValue);
    void AudioRsTrFactB2ChangedGui(QString theValue);
    void AudioRsTrFactB3ChangedGui(QString theValue);
    void AudioFiltersChangedCfg(quint64 theValue);

    void AudioFlagsChangedRaiseGui(bool isChecked);
    void AudioFlagsChangedAlarmGui(bool isChecked);
    void AudioFlagsChangedPreThermGui(bool isChecked);
    void AudioFlagsChangedModulationModeGui(int theMode);
    void AudioFlagsChangedCfg(int theValue);

private:
    // The steps of the constructor, in their order.
    void ReadAppSettings();
    void InstallTranslator();
    void BuildForm();
    void ShowFirstUnits();
    void MakePagesReachable();
    void StepPage(int theStep);
    bool HasUnsavedChanges() const;
    void ShowModified();
    void BindParameters();
    // The editors whose signals reach the window's slots below the commands.
    void ConnectEditorSlots();
    void ShowFirstPage();
    void ConnectCommands();

    void StoreSetting(const char *theKey, const QString &theValue, QString &theStored);
    void StoreChangedSettings();
    void AskForLanguage();
    void SelectLanguageAction();
    void ShowRestartNotice();

    // The commands beyond Load and Save.
    void ConnectWorkflowCommands();
    void MenuOpenDeviceActivated();
    void MenuSaveAsActivated();
    void MenuRestoreDefaultsActivated();
    void MenuTakeSettingsActivated();

    // Help, About, the recent files, the watch on the open file, the window's geometry.
    void ConnectDesktopCommands();
    void StoreGeometry();
    void ShowHelp();
    // The file now open was loaded or saved: it is watched and heads the recent files.
    void FollowOpenFile();
    void FileChangedOutside();
    // Loads theFileName without asking about unsaved changes; false, after saying why, when it
    // cannot.
    bool LoadFile(const QString &theFileName);

    bool ConfirmUnsavedChanges();
    // The replace question for theFileName; false when the pilot cancels.
    bool ConfirmReplace(const QString &theFileName, const FileOutcome<SavePreview> &thePreview);
    // Which values the file keeps of the keys that both the pilot and another program changed;
    // none when the pilot cancels.
    std::optional<ConflictChoice> AskConflictChoice(const QString &theFileName,
                                                    const SavePreview &thePreview);
    // Saves to theFileName, which then is the open file; warns and changes nothing on failure,
    // before any question where it can tell. Asks first when the file exists (unless
    // mayReplace), another program changed or deleted it, or both changed one key; and again
    // when such a key comes up while the question is open.
    bool WriteFile(const QString &theFileName, bool mayReplace);
    void WarnNotSaved(const QString &theFileName, const QString &theReason);
    // Runs theStep again while another run of this program is writing the file, for a moment,
    // without blocking the event loop.
    static FileOutcome<> WhenFree(const std::function<FileOutcome<>()> &theStep);
    bool IsShownOnPages(const ConfigValue *theParameter) const;
    void SetTitleFileName(const QString &theFileName);
    void ReportAdjustedValues();
    static QString DeviceFilters();
    // The details of the replace question: what another program changed, what the save changes.
    static QString SaveDetails(const SavePreview &thePreview);

    bool myExpertMode = false;
    bool myInitializing = true;
    int myCurrentPageIdx = 0;
    QString myDirectory;
    QString myFileName;
    QString myLanguage;
    // Directory and Language as the settings file gave them or this window last stored them.
    QString myStoredDirectory;
    QString myStoredLanguage;
    QTranslator myTranslator;
    std::unique_ptr<Ui_MainWindow> ui;
    std::unique_ptr<CelvariConfig> myConfig;
    std::unique_ptr<ParameterBinding> myBinding;
    std::unique_ptr<EditHistory> myHistory;
    QActionGroup *myLanguageGroup = nullptr;
    // The values as last loaded or saved; empty until the first load.
    QStringList mySavedValues;
    RecentFiles *myRecentFiles = nullptr;
    OutsideChangeWatch *myWatch = nullptr;
    QPointer<HelpWindow> myHelp;
    // The file's bytes when the pilot chose to keep editing over another program's change: that
    // change is not asked about again.
    QByteArray myKeptOverOutside;
};

#endif // MAINWINDOW_H
