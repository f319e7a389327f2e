// A child process for the save tests: loads FILE, sets QNH_Pa to QNH and saves FILE again.
// With MAXBYTES, no file of the process may grow beyond MAXBYTES bytes, as on a full disk.
// Exit code: 0 saved, 1 not loaded, 2 not saved (the reason on stderr), 3 wrong arguments.

#include "config/celvariconfig.h"
#include "config/filelock.h"

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: configsavehelper FILE QNH [MAXBYTES]\n", stderr);
        return 3;
    }
    const QString fileName = arguments.at(1);
    // Taken before any limit is set, as a load-modify-write of this program takes it.
    const FileLock lock(fileName, FileLock::ConsoleWaitMilliseconds);
    CelvariConfig config;
    const FileOutcome<> loaded = config.LoadFromFile(fileName, true);
    if (!loaded) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.Reason()));
        return 1;
    }
    config.QNH_Pa()->SetValue(arguments.at(2).toInt());
    if (arguments.size() > 3) {
        std::signal(SIGXFSZ, SIG_IGN); // a write beyond the limit fails instead of ending us
        const rlim_t maxBytes = arguments.at(3).toULongLong();
        const rlimit limit{maxBytes, maxBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    const FileOutcome<> saved = config.SaveToFile(fileName, true);
    if (!saved) {
        std::fprintf(stderr, "%s\n", qPrintable(saved.Reason()));
        return 2;
    }
    return 0;
}
