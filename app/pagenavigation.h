#ifndef PAGENAVIGATION_H
#define PAGENAVIGATION_H

#include <QObject>

class QWidget;
class Ui_MainWindow;

// The eight pages: the page list and the pages kept in step, both reachable by keyboard, and the
// question before the advanced page is shown.
class PageNavigation : public QObject
{
    Q_OBJECT

public:
    // For the pages of theUi; belongs to theWindow, which takes the next and previous page keys.
    PageNavigation(Ui_MainWindow &theUi, QWidget &theWindow);

    void ShowFirstPage();
    // The page list chose theIndex: the page is shown, the advanced one after the pilot agreed.
    void ShowChosenPage(int theIndex);

private:
    void MakePagesReachable();
    void StepPage(int theStep);

    Ui_MainWindow &myUi;
    QWidget &myWindow;
    int myCurrentPageIdx = 0;
};

#endif // PAGENAVIGATION_H
