#include "app/filecommands.h"

#include "app/devicefinder.h"
#include "app/filequestions.h"
#include "app/outsidechangewatch.h"
#include "app/recentfiles.h"
#include "app/windowfolders.h"
#include "app/windowsettings.h"
#include "binding/edithistory.h"
#include "binding/unsavedstate.h"
#include "config/celvariconfig.h"
#include "config/confignotice.h"
#include "config/savepreview.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

#include <optional>

FileCommands::FileCommands(CelvariConfig &theConfig, EditHistory &theHistory,
                           UnsavedState &theUnsaved, WindowSettings &theSettings,
                           Ui_MainWindow &theUi, QMainWindow &theWindow)
    : QObject(&theWindow), myConfig(theConfig), myHistory(theHistory), myUnsaved(theUnsaved),
      mySettings(theSettings), myUi(theUi), myWindow(theWindow),
      myRecentFiles(new RecentFiles(*theUi.menu_Recent)), myWatch(new OutsideChangeWatch(this))
{
    connect(myUi.action_OpenDevice, &QAction::triggered, this, &FileCommands::OpenFromInstrument);
    connect(myUi.action_SaveAs, &QAction::triggered, this, &FileCommands::SaveAs);
    connect(myRecentFiles, &RecentFiles::FileChosen, this, &FileCommands::Open);
    connect(myWatch, &OutsideChangeWatch::Changed, this, &FileCommands::FileChangedOutside);
}

QString FileCommands::DeviceFilters()
{
    return QStringLiteral("%1;; %2").arg(tr("Celvari config (CVx?????.cfg)"),
                                         tr("Force config (CVxforce.cfg)"));
}

void FileCommands::ShowNoFileOpen()
{
    SetFileCommandsEnabled(false);
}

void FileCommands::SetFileCommandsEnabled(bool isEnabled)
{
    for (QWidget *widget :
         {static_cast<QWidget *>(myUi.toolBox), static_cast<QWidget *>(myUi.stackedWidget),
          static_cast<QWidget *>(myUi.btnSave)}) {
        widget->setEnabled(isEnabled);
    }
    for (QAction *action :
         {myUi.action_Save, myUi.action_SaveAs, myUi.action_RestoreDefaults,
          myUi.action_TakeSettings, myUi.action_NextPage, myUi.action_PreviousPage}) {
        action->setEnabled(isEnabled);
    }
}

void FileCommands::Load()
{
    const QString fileName = QFileDialog::getOpenFileName(
        &myWindow, tr("load configuration"), WindowFolders::LoadDialogStart(mySettings.Directory()),
        DeviceFilters());
    if (fileName.isEmpty()) {
        return;
    }
    Open(fileName);
}

void FileCommands::Open(const QString &theFileName)
{
    if (!ConfirmUnsavedChanges()) {
        return;
    }
    LoadFile(theFileName);
}

void FileCommands::OpenFromInstrument()
{
    const QList<DeviceFinder::DeviceFile> found = DeviceFinder::Find();
    if (found.isEmpty()) {
        QMessageBox::information(
            &myWindow, tr("Open from instrument"),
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
            &myWindow, tr("Open from instrument"),
            tr("Several instrument files were found. Which one shall be opened?"), items, 0, false,
            &isChosen);
        if (!isChosen) {
            return;
        }
        chosen = items.indexOf(item);
    }
    Open(found.at(chosen).FilePath);
}

bool FileCommands::LoadFile(const QString &theFileName)
{
    const QString fileName = WindowFolders::NativeFile(theFileName);
    const bool isExpert = mySettings.IsExpertMode();
    // As the device reads the file: what it lacks takes the default, not the last file's value.
    const FileOutcome<> loaded =
        myConfig.LoadFromFile(fileName, isExpert, ConfigFile::OntoDefaults);
    if (!loaded) {
        FileQuestions::WarnNotLoaded(myWindow, fileName, loaded.Reason());
        return false;
    }
    myFileName = fileName;
    mySettings.StoreDirectory(fileName);
    SetTitleFileName(fileName);
    SetFileCommandsEnabled(true);
    // Compared after the editors took the values: a value an editor clamped counts too. What
    // the load adjusted is not in the file yet.
    myUnsaved.MarkSaved(myConfig.File().LoadNoticeKeys(isExpert));
    myHistory.Restart();
    FollowOpenFile();
    ReportAdjustedValues();
    return true;
}

void FileCommands::ReportAdjustedValues()
{
    // Compared now, after the editors took the values: a value an editor clamped counts too.
    const QStringList lines = myConfig.File().LoadNoticeLines(mySettings.IsExpertMode());
    if (lines.isEmpty()) {
        return;
    }
    QMessageBox::warning(&myWindow, tr("Lines not taken as they stand"),
                         tr("Not every line of the file was taken as it stands:\n\n%1\n\n"
                            "The pages show the values as taken; the next save writes them.")
                             .arg(ConfigNotice::Joined(lines)));
}

void FileCommands::Save()
{
    mySettings.StoreDirectory(WindowFolders::NativeFolder(myFileName));
    WriteFile(myFileName, false);
}

void FileCommands::SaveAs()
{
    const QString filter = QStringLiteral("%1;; %2").arg(DeviceFilters(), tr("All files (*)"));
    const QString chosen = QFileDialog::getSaveFileName(
        &myWindow, tr("Save configuration as"), myFileName, filter, nullptr,
        // The replace question below says more than the dialog's own one.
        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) {
        return;
    }
    const QString fileName = WindowFolders::NativeFile(chosen);
    if (WriteFile(fileName, false)) {
        mySettings.StoreDirectory(WindowFolders::NativeFolder(fileName));
    }
}

FileOutcome<> FileCommands::WhenFree(const std::function<FileOutcome<>()> &theStep) const
{
    constexpr int PollMilliseconds = 20;
    const QDeadlineTimer deadline(myBusyWait);
    FileOutcome<> outcome = theStep();
    while (outcome.IsBusy() && !deadline.hasExpired()) {
        QEventLoop pause;
        QTimer::singleShot(PollMilliseconds, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
        outcome = theStep();
    }
    return outcome;
}

bool FileCommands::WriteFile(const QString &theFileName, bool mayReplace)
{
    const bool isExpert = mySettings.IsExpertMode();
    const FileOutcome<> savable =
        WhenFree([this, &theFileName] { return myConfig.File().CheckSavable(theFileName); });
    if (!savable) {
        FileQuestions::WarnNotSaved(myWindow, theFileName, savable.Reason());
        return false;
    }
    bool tookOtherValues = false;
    for (;;) {
        FileOutcome<SavePreview> preview = myConfig.File().PreviewSave(theFileName, isExpert);
        ConflictChoice choice = ConflictChoice::KeepMine;
        if (preview && !preview->Conflicts.isEmpty()) {
            const std::optional<ConflictChoice> chosen =
                FileQuestions::AskConflictChoice(myWindow, theFileName, *preview);
            if (!chosen) {
                return false;
            }
            choice = *chosen;
            if (choice == ConflictChoice::KeepTheirs) {
                preview = myConfig.File().PreviewSave(theFileName, isExpert, choice);
            }
        } else {
            const bool exists =
                preview ? preview->FileContent.has_value() : QFileInfo::exists(theFileName);
            const bool mustAsk = (exists && !mayReplace) || (preview && preview->IsChangedOutside);
            if (mustAsk && !FileQuestions::ConfirmReplace(myWindow, theFileName, preview)) {
                return false;
            }
        }
        tookOtherValues = preview && !preview->OutsideChanges.isEmpty();
        const FileOutcome<> saved = WhenFree([&] {
            return myConfig.SaveToFile(theFileName, isExpert, preview ? &*preview : nullptr,
                                       choice);
        });
        if (saved) {
            break;
        }
        if (!saved.IsChangedOutside()) {
            FileQuestions::WarnNotSaved(myWindow, theFileName, saved.Reason());
            return false;
        }
        mayReplace = false; // a key of both came up meanwhile: asked again, with what changed
    }
    myFileName = theFileName;
    SetTitleFileName(theFileName);
    myUnsaved.MarkSaved();
    // The pages now show the other program's values too: steps back would undo them unasked.
    if (tookOtherValues) {
        myHistory.Restart();
    } else {
        myHistory.MarkSaved();
    }
    FollowOpenFile();
    return true;
}

bool FileCommands::ConfirmUnsavedChanges()
{
    if (!myUnsaved.IsUnsaved()) {
        return true;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        &myWindow, tr("Unsaved changes"),
        tr("Save changes to %1?").arg(QFileInfo(myFileName).fileName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Save) {
        return WriteFile(myFileName, true);
    }
    return answer == QMessageBox::Discard;
}

void FileCommands::FollowOpenFile()
{
    myWatch->Watch(myFileName);
    myRecentFiles->Add(myFileName);
    myKeptOverOutside.clear();
}

void FileCommands::FileChangedOutside()
{
    // Not in the middle of another question (the save's own one looks at the file again).
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(500, this, &FileCommands::FileChangedOutside);
        return;
    }
    const FileOutcome<SavePreview> preview =
        myConfig.File().PreviewSave(myFileName, mySettings.IsExpertMode());
    if (!preview) {
        // A card pulled out, a folder taken away: said, and the pages stay as they are.
        myWindow.statusBar()->showMessage(preview.Reason());
        return;
    }
    if (!preview->IsChangedOutside) {
        return; // the editor's own save, or nothing that differs
    }
    if (preview->IsDeleted) {
        myWindow.statusBar()->showMessage(
            tr("Deleted by another program; Save writes the file again."));
        return;
    }
    if (!myUnsaved.IsUnsaved()) {
        if (LoadFile(myFileName)) {
            myWindow.statusBar()->showMessage(
                tr("Changed by another program; the pages show the new values."));
        }
        return;
    }
    if (preview->FileContent == myKeptOverOutside) {
        return;
    }
    if (FileQuestions::AskReload(myWindow, myFileName, *preview)) {
        if (LoadFile(myFileName)) {
            myWindow.statusBar()->showMessage(tr("Loaded again with the other program's values."));
        }
        return;
    }
    myKeptOverOutside = preview->FileContent.value_or(QByteArray());
    myWindow.statusBar()->showMessage(tr("Changed by another program; your changes are kept."));
}

void FileCommands::SetTitleFileName(const QString &theFileName)
{
    QString title = myWindow.windowTitle();
    const int suffixStart = title.indexOf(QLatin1String(" <"));
    title.truncate(suffixStart >= 0 ? suffixStart : title.indexOf(QLatin1String("[*]")));
    myWindow.setWindowTitle(title +
                            QStringLiteral(" <%1>[*]").arg(QFileInfo(theFileName).fileName()));
}
