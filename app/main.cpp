#include "app/mainwindow.h"
#include "cli/commandline.h"
#include "config/scratchcopy.h"
#include "settings/appsettings.h"

#include <QApplication>

#include <csignal>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
#ifdef SIGXFSZ
    // A write beyond the file size limit (ulimit -f) then fails with its reason, and the old file
    // stays, instead of the process being killed mid save.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QCoreApplication::setApplicationName(AppSettings::ApplicationName());
    // Checking and batch changes run without a display, over SSH or from a script.
    if (CommandLine::IsRequested(arguments)) {
        QCoreApplication app(argc, argv);
        ScratchCopy::RemoveStaleFolders();
        return CommandLine().Run(QCoreApplication::arguments());
    }
    QApplication app(argc, argv);
    ScratchCopy::RemoveStaleFolders();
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
