#ifndef FILEQUESTIONS_H
#define FILEQUESTIONS_H

#include "config/fileoutcome.h"
#include "config/savepreview.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class QWidget;

// What the window asks and says about the open file: the replace question with what the file
// loses, the choice between two programs' values of one key, keep editing or reload after another
// program's change, and why nothing was loaded or saved.
class FileQuestions
{
    Q_DECLARE_TR_FUNCTIONS(FileQuestions)

public:
    // The replace question for theFileName; false when the pilot cancels.
    static bool ConfirmReplace(QWidget &theWindow, const QString &theFileName,
                               const FileOutcome<SavePreview> &thePreview);
    // Which values the file keeps of the keys that both the pilot and another program changed;
    // none when the pilot cancels.
    static std::optional<ConflictChoice> AskConflictChoice(QWidget &theWindow,
                                                           const QString &theFileName,
                                                           const SavePreview &thePreview);
    // Another program changed theFileName while the pilot's changes are unsaved: true when the
    // pilot chooses to reload, false to keep editing.
    static bool AskReload(QWidget &theWindow, const QString &theFileName,
                          const SavePreview &thePreview);
    static void WarnNotLoaded(QWidget &theWindow, const QString &theFileName,
                              const QString &theReason);
    static void WarnNotSaved(QWidget &theWindow, const QString &theFileName,
                             const QString &theReason);

private:
    // The details of a question: what another program changed, what the save changes.
    static QString SaveDetails(const SavePreview &thePreview);
};

#endif // FILEQUESTIONS_H
