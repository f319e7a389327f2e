#ifndef EDITCOMMANDS_H
#define EDITCOMMANDS_H

#include <QObject>

class CelvariConfig;
class ConfigValue;
class EditHistory;
class FileCommands;
class ParameterBinding;
class QWidget;
class Ui_MainWindow;

// The commands that change the values on the pages as a whole, each one step of the edit
// history: Undo and Redo themselves, Restore device defaults, Take settings from another file.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    // Connects the Edit menu of the window built from theUi; belongs to theWindow.
    EditCommands(CelvariConfig &theConfig, const ParameterBinding &theBinding,
                 EditHistory &theHistory, const FileCommands &theFiles, bool isExpertMode,
                 Ui_MainWindow &theUi, QWidget &theWindow);

private:
    void ConnectHistory();
    void RestoreDefaults();
    void TakeSettings();
    bool IsShownOnPages(const ConfigValue *theParameter) const;

    CelvariConfig &myConfig;
    const ParameterBinding &myBinding;
    EditHistory &myHistory;
    const FileCommands &myFiles;
    const bool myExpertMode;
    Ui_MainWindow &myUi;
    QWidget &myWindow;
};

#endif // EDITCOMMANDS_H
