#include "app/editcommands.h"

#include "app/filecommands.h"
#include "app/filequestions.h"
#include "app/takesettingsdialog.h"
#include "app/windowfolders.h"
#include "binding/edithistory.h"
#include "binding/parameterbinding.h"
#include "config/celvariconfig.h"
#include "config/configsnapshot.h"
#include "config/configvalue.h"
#include "ui_mainwindow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

EditCommands::EditCommands(CelvariConfig &theConfig, const ParameterBinding &theBinding,
                           EditHistory &theHistory, const FileCommands &theFiles, bool isExpertMode,
                           Ui_MainWindow &theUi, QWidget &theWindow)
    : QObject(&theWindow), myConfig(theConfig), myBinding(theBinding), myHistory(theHistory),
      myFiles(theFiles), myExpertMode(isExpertMode), myUi(theUi), myWindow(theWindow)
{
    connect(myUi.action_RestoreDefaults, &QAction::triggered, this, &EditCommands::RestoreDefaults);
    connect(myUi.action_TakeSettings, &QAction::triggered, this, &EditCommands::TakeSettings);
    ConnectHistory();
}

void EditCommands::ConnectHistory()
{
    connect(myUi.action_Undo, &QAction::triggered, &myHistory, &EditHistory::Undo);
    connect(myUi.action_Redo, &QAction::triggered, &myHistory, &EditHistory::Redo);
    QUndoStack &stack = myHistory.Stack();
    connect(&stack, &QUndoStack::canUndoChanged, myUi.action_Undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, myUi.action_Redo, &QAction::setEnabled);
    QAction *undo = myUi.action_Undo;
    connect(&stack, &QUndoStack::undoTextChanged, this, [undo](const QString &theStepName) {
        undo->setText(theStepName.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(theStepName));
    });
    QAction *redo = myUi.action_Redo;
    connect(&stack, &QUndoStack::redoTextChanged, this, [redo](const QString &theStepName) {
        redo->setText(theStepName.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(theStepName));
    });
}

void EditCommands::RestoreDefaults()
{
    QMessageBox question(
        QMessageBox::Question, tr("Restore device defaults"),
        tr("Set every value shown on the pages to the device's default? The units stay as they "
           "are. Undo gives the values back."),
        QMessageBox::RestoreDefaults | QMessageBox::Cancel, &myWindow);
    question.setDefaultButton(QMessageBox::Cancel);
    // The button says the command's own words, not Qt's general "Restore Defaults".
    question.button(QMessageBox::RestoreDefaults)
        ->setText(
            myUi.action_RestoreDefaults->text().remove(QLatin1String("...")).remove(QChar(0x2026)));
    if (question.exec() != QMessageBox::RestoreDefaults) {
        return;
    }
    myHistory.Settle();
    const CelvariConfig defaults;
    ConfigSnapshot(defaults).Restore(
        myConfig, [this](const ConfigValue *theParameter) { return IsShownOnPages(theParameter); });
    myHistory.Settle(tr("Restore device defaults"));
}

void EditCommands::TakeSettings()
{
    // In the open file's folder, without the open file chosen.
    const QString chosen = QFileDialog::getOpenFileName(
        &myWindow, tr("Take settings from another file"),
        WindowFolders::NativeFolder(myFiles.FileName()), FileCommands::DeviceFilters());
    if (chosen.isEmpty()) {
        return;
    }
    const QString fileName = WindowFolders::NativeFile(chosen);
    TakeSettingsDialog dialog(myUi, myBinding, myConfig, myExpertMode, &myWindow);
    if (!dialog.Read(fileName)) {
        FileQuestions::WarnNotLoaded(myWindow, fileName, dialog.ErrorString());
        return;
    }
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    myHistory.Settle();
    dialog.Apply(myConfig);
    // One step, which Undo takes back whole.
    myHistory.Settle(tr("Take settings from %1").arg(QFileInfo(fileName).fileName()));
}

bool EditCommands::IsShownOnPages(const ConfigValue *theParameter) const
{
    if (CelvariConfig::IsUnitKey(theParameter->GetKey()) ||
        (theParameter->IsExpert() && !myExpertMode)) {
        return false;
    }
    for (const ParameterBinding::BoundEditor &bound : myBinding.Editors()) {
        if (bound.Parameter != theParameter) {
            continue;
        }
        // The pages themselves are hidden but for the current one; a hidden group is not shown.
        bool isHidden = false;
        for (const QWidget *widget = bound.Editor; widget->parentWidget() != myUi.stackedWidget;
             widget = widget->parentWidget()) {
            isHidden = isHidden || widget->isHidden();
        }
        if (!isHidden) {
            return true;
        }
    }
    return false;
}
