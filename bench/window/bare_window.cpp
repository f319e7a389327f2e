// The form alone in a plain QMainWindow: the yardstick for the editor's start-up cost and memory.
#include "ui_mainwindow.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    Ui_MainWindow ui;
    ui.setupUi(&window);
    window.show();
    return app.exec();
}
