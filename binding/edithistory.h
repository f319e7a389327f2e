#ifndef EDITHISTORY_H
#define EDITHISTORY_H

#include "binding/parameterbinding.h"
#include "config/configsnapshot.h"

#include <QObject>
#include <QPointer>
#include <QUndoStack>

class CelvariConfig;
class QWidget;

// The undo history of the pages. It records at the level of the parameters: once an edit has
// settled, one step holds the values before and after it, and undoing puts the values back
// exactly through the parameters' setters, whatever the editors show.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    // Watches every parameter of theConfig; theBinding names the steps after their editors.
    EditHistory(CelvariConfig &theConfig, const ParameterBinding &theBinding);

    QUndoStack &Stack() { return myStack; }

    // The values now are where the history starts, as after a load.
    void Restart();
    // The values now are the ones in the file.
    void MarkSaved();
    // Records an edit that has not settled yet as its own step, named theName when given.
    void Settle(const QString &theName = QString());
    void Undo();
    void Redo();

    // Gives the values of theSnapshot back to the parameters; for the steps.
    void Restore(const ConfigSnapshot &theSnapshot);

private:
    void ParameterChanged();
    QWidget *EditorOf(QWidget *theWidget) const;
    QString StepName(const ConfigSnapshot &theAfter) const;

    CelvariConfig &myConfig;
    const ParameterBinding &myBinding;
    QUndoStack myStack;
    // The values the last step ends with (or the load or save).
    ConfigSnapshot myValues;
    bool myIsRestoring = false;
    bool myIsPending = false;
    // The editor that had the focus when the pending edit began.
    QPointer<QWidget> myPendingEditor;
    // Counts focus changes and steps: steps of one editor merge only within one count.
    int myFocusSpell = 0;
};

#endif // EDITHISTORY_H
