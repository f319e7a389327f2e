#include "binding/edithistory.h"

#include "config/celvariconfig.h"

#include <QApplication>
#include <QTimer>
#include <QUndoCommand>
#include <QWidget>

namespace
{

// One settled edit: the values before and after it.
class EditStep : public QUndoCommand
{
public:
    EditStep(EditHistory &theHistory, const ConfigSnapshot &theBefore,
             const ConfigSnapshot &theAfter, const QString &theName, QWidget *theEditor,
             int theFocusSpell)
        : QUndoCommand(theName), myHistory(theHistory), myBefore(theBefore), myAfter(theAfter),
          myEditor(theEditor), myFocusSpell(theFocusSpell)
    {
    }

    void undo() override { myHistory.Restore(myBefore); }
    // The stack also calls this as a step is pushed; it then writes back values that are already
    // in place.
    void redo() override { myHistory.Restore(myAfter); }
    int id() const override { return 1; }

    bool mergeWith(const QUndoCommand *theOther) override
    {
        const auto *other = static_cast<const EditStep *>(theOther);
        if (!myEditor || myEditor != other->myEditor || myFocusSpell != other->myFocusSpell) {
            return false;
        }
        myAfter = other->myAfter;
        // Typed back to where it began: nothing left to undo.
        setObsolete(myAfter == myBefore);
        return true;
    }

private:
    EditHistory &myHistory;
    ConfigSnapshot myBefore;
    ConfigSnapshot myAfter;
    QPointer<QWidget> myEditor;
    int myFocusSpell;
};

// The editor's accessible name where it has one: it tells apart the editors whose captions are
// alike (the four unit lists' "Unit"); else its caption.
QString StepNameOf(const QWidget *theEditor)
{
    return theEditor->accessibleName().isEmpty() ? ParameterBinding::CaptionOf(theEditor)
                                                 : theEditor->accessibleName();
}

} // namespace

EditHistory::EditHistory(CelvariConfig &theConfig, const ParameterBinding &theBinding)
    : myConfig(theConfig), myBinding(theBinding), myValues(theConfig)
{
    myConfig.ConnectValueChanges(this, &EditHistory::ParameterChanged);
    connect(qApp, &QApplication::focusChanged, this, [this] { ++myFocusSpell; });
}

void EditHistory::ParameterChanged()
{
    if (myIsRestoring || myIsPending) {
        return;
    }
    myIsPending = true;
    myPendingEditor = EditorOf(QApplication::focusWidget());
    // One edit can move several parameters (a clamp, a unit's editors): all make one step.
    QTimer::singleShot(0, this, [this] { Settle(); });
}

QWidget *EditHistory::EditorOf(QWidget *theWidget) const
{
    for (QWidget *widget = theWidget; widget; widget = widget->parentWidget()) {
        for (const ParameterBinding::BoundEditor &bound : myBinding.Editors()) {
            if (bound.Editor == widget) {
                return widget;
            }
        }
    }
    return nullptr;
}

void EditHistory::Settle(const QString &theName)
{
    myIsPending = false;
    const ConfigSnapshot after(myConfig);
    if (after == myValues) {
        return;
    }
    const bool isNamed = !theName.isEmpty();
    auto *step = new EditStep(*this, myValues, after, isNamed ? theName : StepName(after),
                              isNamed ? nullptr : myPendingEditor.data(), myFocusSpell);
    myValues = after;
    myStack.push(step);
}

QString EditHistory::StepName(const ConfigSnapshot &theAfter) const
{
    // The editor in the focus, else the first one whose parameter changed.
    const ParameterBinding::BoundEditor *named = nullptr;
    for (const ParameterBinding::BoundEditor &bound : myBinding.Editors()) {
        if (bound.Editor == myPendingEditor) {
            return StepNameOf(bound.Editor);
        }
        if (!named && !myValues.IsSame(theAfter, myConfig.Parameters().indexOf(bound.Parameter))) {
            named = &bound;
        }
    }
    return named ? StepNameOf(named->Editor) : QString();
}

void EditHistory::Restore(const ConfigSnapshot &theSnapshot)
{
    myIsRestoring = true;
    theSnapshot.Restore(myConfig);
    myIsRestoring = false;
    // Read back from the parameters, not copied from theSnapshot: a value that a setter adjusted
    // must not pass for a new edit later.
    myValues = ConfigSnapshot(myConfig);
}

void EditHistory::Restart()
{
    // A timer still queued then finds no difference and records nothing.
    myIsPending = false;
    myValues = ConfigSnapshot(myConfig);
    myStack.clear();
    ++myFocusSpell;
}

void EditHistory::MarkSaved()
{
    // Settled after the mark, a waiting edit would make the saved values look unsaved.
    Settle();
    myStack.setClean();
}

void EditHistory::Undo()
{
    Settle();
    // The next edit in the same editor must not merge into the step then on top.
    ++myFocusSpell;
    myStack.undo();
}

void EditHistory::Redo()
{
    Settle();
    ++myFocusSpell;
    myStack.redo();
}
