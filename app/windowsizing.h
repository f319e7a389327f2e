#ifndef WINDOWSIZING_H
#define WINDOWSIZING_H

#include <QSize>

class QMainWindow;
class Ui_MainWindow;

// The window's size at start-up. The form's sizes in pixels suit the normal font; with a larger
// one, captions, lists, group boxes and page titles are given what their texts need.
class WindowSizing
{
public:
    // The form's size, or larger where the current font needs it, but never larger than the
    // screen. Raises the minimums of the form's widgets where their texts need more.
    static QSize StartSize(QMainWindow &theWindow, Ui_MainWindow &theUi);
};

#endif // WINDOWSIZING_H
