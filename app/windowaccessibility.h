#ifndef WINDOWACCESSIBILITY_H
#define WINDOWACCESSIBILITY_H

#include <QHash>
#include <QObject>

class QLabel;
class QWidget;
class Ui_MainWindow;

// What a screen reader and a keyboard user need beyond the form: the page shown marked on the
// page list, the unit spoken with its editor, Enter on a button as Space.
class WindowAccessibility : public QObject
{
    Q_OBJECT

public:
    // For the window built from theUi, with its editors bound; belongs to theWindow.
    static void Install(QWidget &theWindow, Ui_MainWindow &theUi);

    // Moves the focus to the first editor of thePage that takes it.
    static void FocusFirstEditor(QWidget &thePage);

protected:
    bool eventFilter(QObject *theWatched, QEvent *theEvent) override;

private:
    using QObject::QObject;
    void MarkCurrentPage(Ui_MainWindow &theUi);
    void DescribeUnits(QWidget &thePages);
    void DescribeWithUnit(QWidget *theEditor);

    // The unit label beside each editor that has one.
    QHash<QObject *, const QLabel *> myUnitOf;
};

#endif // WINDOWACCESSIBILITY_H
