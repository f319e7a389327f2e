#include "app/filequestions.h"

#include "app/windowfolders.h"
#include "config/configchange.h"
#include "config/confignotice.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

bool FileQuestions::ConfirmReplace(QWidget &theWindow, const QString &theFileName,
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
                         text, QMessageBox::Save | QMessageBox::Cancel, &theWindow);
    question.setDefaultButton(QMessageBox::Cancel);
    question.setDetailedText(
        thePreview ? SaveDetails(*thePreview)
                   : tr("The changes could not be determined: %1").arg(thePreview.Reason()));
    return question.exec() == QMessageBox::Save;
}

std::optional<ConflictChoice> FileQuestions::AskConflictChoice(QWidget &theWindow,
                                                               const QString &theFileName,
                                                               const SavePreview &thePreview)
{
    QMessageBox question(
        QMessageBox::Question, tr("File changed"),
        tr("You and another program both changed %1 in the file %2 since it was opened.\n\n"
           "Which values shall the file keep?")
            .arg(thePreview.Conflicts.join(QStringLiteral(", ")),
                 QFileInfo(theFileName).fileName()),
        QMessageBox::Save | QMessageBox::Apply | QMessageBox::Cancel, &theWindow);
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

bool FileQuestions::AskReload(QWidget &theWindow, const QString &theFileName,
                              const SavePreview &thePreview)
{
    QMessageBox question(
        QMessageBox::Question, tr("File changed by another program"),
        tr("Another program changed %1, and your changes here are not saved.\n\nKeep editing: "
           "your changes stay, and Save asks before it replaces the other program's changes.\n"
           "Reload: the pages show the file's new values; your changes are dropped.")
            .arg(QFileInfo(theFileName).fileName()),
        QMessageBox::NoButton, &theWindow);
    QPushButton *keep = question.addButton(tr("&Keep editing"), QMessageBox::RejectRole);
    QPushButton *reload = question.addButton(tr("&Reload"), QMessageBox::DestructiveRole);
    question.setDefaultButton(keep);
    question.setEscapeButton(keep);
    question.setDetailedText(
        tr("Changed by the other program:") + QLatin1Char('\n') +
        ConfigNotice::ChangeLines(thePreview.OutsideChanges).join(QLatin1Char('\n')));
    question.exec();
    return question.clickedButton() == reload;
}

void FileQuestions::WarnNotLoaded(QWidget &theWindow, const QString &theFileName,
                                  const QString &theReason)
{
    QMessageBox::warning(&theWindow, tr("Load configuration"),
                         tr("The file %1 could not be loaded.\n\n%2").arg(theFileName, theReason));
}

void FileQuestions::WarnNotSaved(QWidget &theWindow, const QString &theFileName,
                                 const QString &theReason)
{
    QMessageBox::warning(&theWindow, tr("Save configuration"),
                         tr("The file %1 could not be saved.\n\n%2").arg(theFileName, theReason));
}

QString FileQuestions::SaveDetails(const SavePreview &thePreview)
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
