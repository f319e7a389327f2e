#include "app/mainwindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.celvari.CelvariConfig"));
    int exitCode = 0;
    {
        MainWindow window;
        window.show();
        window.OpenFileFromArguments(QApplication::arguments());
        exitCode = app.exec();
    }
    return exitCode;
}
