#include "app/mainwindow.h"
#include "cli/commandline.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    // Checking and batch changes run without a display, over SSH or from a script.
    if (CommandLine::IsRequested(arguments)) {
        QCoreApplication app(argc, argv);
        return CommandLine().Run(QCoreApplication::arguments());
    }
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
