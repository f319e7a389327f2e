#ifndef FILECOMMANDS_H
#define FILECOMMANDS_H

#include "config/fileoutcome.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class CelvariConfig;
class EditHistory;
class OutsideChangeWatch;
class QMainWindow;
class RecentFiles;
class Ui_MainWindow;
class UnsavedState;
class WindowSettings;

// The commands on the open file: Load, Open from instrument, Save and Save as, the question about
// unsaved changes, and what the window does when another program changes the file.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    // Connects Open from instrument, Save as and the recent files of the window built from theUi;
    // belongs to theWindow.
    FileCommands(CelvariConfig &theConfig, EditHistory &theHistory, UnsavedState &theUnsaved,
                 WindowSettings &theSettings, Ui_MainWindow &theUi, QMainWindow &theWindow);

    // The file loaded or saved last; empty until then.
    QString FileName() const { return myFileName; }
    // The file dialogs' choice of the device's files.
    static QString DeviceFilters();

    // Until a file is loaded, only Load, the language menu and Quit can be used.
    void ShowNoFileOpen();
    // The Load command: asks for a file and opens it.
    void Load();
    // Opens theFileName after the question about unsaved changes.
    void Open(const QString &theFileName);
    void Save();
    // Asks whether to save unsaved changes first; false when the pilot cancels, or the save fails.
    bool ConfirmUnsavedChanges();

    // How long a save waits for another run of this program to finish writing the file before it
    // names that run (tests shorten it).
    void SetBusyWait(std::chrono::milliseconds theWait) { myBusyWait = theWait; }

private:
    void OpenFromInstrument();
    void SaveAs();
    // Loads theFileName without asking about unsaved changes; false, after saying why, when it
    // cannot.
    bool LoadFile(const QString &theFileName);
    void ReportAdjustedValues();
    // Saves to theFileName, which then is the open file; warns and changes nothing on failure,
    // before any question where it can tell. Asks first when the file exists (unless
    // mayReplace), another program changed or deleted it, or both changed one key; and again
    // when such a key comes up while the question is open.
    bool WriteFile(const QString &theFileName, bool mayReplace);
    // Runs theStep again while another run of this program is writing the file, for a moment,
    // without blocking the event loop.
    FileOutcome<> WhenFree(const std::function<FileOutcome<>()> &theStep) const;
    // The file now open was loaded or saved: it is watched and heads the recent files.
    void FollowOpenFile();
    void FileChangedOutside();
    void SetTitleFileName(const QString &theFileName);
    void SetFileCommandsEnabled(bool isEnabled);

    CelvariConfig &myConfig;
    EditHistory &myHistory;
    UnsavedState &myUnsaved;
    WindowSettings &mySettings;
    Ui_MainWindow &myUi;
    QMainWindow &myWindow;
    RecentFiles *myRecentFiles;
    OutsideChangeWatch *myWatch;
    QString myFileName;
    // Another run's save takes milliseconds; one that takes longer hangs, and is named.
    std::chrono::milliseconds myBusyWait{1000};
    // The file's bytes when the pilot chose to keep editing over another program's change: that
    // change is not asked about again.
    QByteArray myKeptOverOutside;
};

#endif // FILECOMMANDS_H
