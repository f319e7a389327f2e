#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class CelvariConfig;
class EditHistory;
class FileCommands;
class HelpWindow;
class LanguageSwitch;
class OpenRequests;
class PageNavigation;
class ParameterBinding;
class UnsavedState;
class Ui_MainWindow;
class WindowSettings;

// The editor's one window: the pages of the form, bound to the parameter set. Its slots are the
// form's interface; each hands over to the binding or to the class that does the work (the file
// commands, the edit commands, the pages, the language), which the window owns as Qt children.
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
    void BuildForm();
    void ShowFirstUnits();
    void BindParameters();
    // The editors whose signals reach the window's slots below the commands.
    void ConnectEditorSlots();
    void ShowFirstPage();
    void ConnectCommands();
    // The commands beyond Load, Save and the languages; the keyboard and screen reader aids;
    // the window's geometry.
    void ConnectOtherCommands();

    void ShowHelp();

    std::unique_ptr<Ui_MainWindow> ui;
    std::unique_ptr<CelvariConfig> myConfig;
    std::unique_ptr<ParameterBinding> myBinding;
    std::unique_ptr<EditHistory> myHistory;
    std::unique_ptr<UnsavedState> myUnsaved;
    std::unique_ptr<WindowSettings> mySettings;
    LanguageSwitch *myLanguages = nullptr;
    PageNavigation *myPages = nullptr;
    FileCommands *myFiles = nullptr;
    OpenRequests *myRequests = nullptr;
    QPointer<HelpWindow> myHelp;
};

#endif // MAINWINDOW_H
