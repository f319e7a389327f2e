#ifndef SAVEQUESTIONS_H
#define SAVEQUESTIONS_H

#include "config/fileoutcome.h"
#include "config/savepreview.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class QWidget;

// What a save asks and says over the window: the replace question with what the file loses, the
// choice between two programs' values of one key, and why nothing was saved.
class SaveQuestions
{
    Q_DECLARE_TR_FUNCTIONS(SaveQuestions)

public:
    // The replace question for theFileName; false when the pilot cancels.
    static bool ConfirmReplace(QWidget &theWindow, const QString &theFileName,
                               const FileOutcome<SavePreview> &thePreview);
    // Which values the file keeps of the keys that both the pilot and another program changed;
    // none when the pilot cancels.
    static std::optional<ConflictChoice> AskConflictChoice(QWidget &theWindow,
                                                           const QString &theFileName,
                                                           const SavePreview &thePreview);
    static void WarnNotSaved(QWidget &theWindow, const QString &theFileName,
                             const QString &theReason);

private:
    // The details of a question: what another program changed, what the save changes.
    static QString SaveDetails(const SavePreview &thePreview);
};

#endif // SAVEQUESTIONS_H
