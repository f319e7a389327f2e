#include "cli/commandline.h"
#include "config/scratchcopy.h"
#include "settings/appsettings.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char **argv)
{
#ifdef SIGXFSZ
    // A write beyond the file size limit (ulimit -f) then fails with its reason, and the old file
    // stays, instead of the process being killed mid save.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // The window's name, whose settings folder this program reads.
    QCoreApplication::setApplicationName(AppSettings::ApplicationName());
    QCoreApplication app(argc, argv);
    ScratchCopy::RemoveStaleFolders();
    return CommandLine().Run(QCoreApplication::arguments());
}
