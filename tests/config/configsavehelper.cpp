// A child process for the save tests: loads FILE, sets QNH_Pa to QNH (or KEY=VALUE) and saves
// FILE again.
// With MAXBYTES, no file of the process may grow beyond MAXBYTES bytes, as on a full disk.
// With "hold" for QNH, it takes the lock of FILE as a save does, says "held" and keeps it until
// it is ended.
// Exit code: 0 saved, 1 not loaded, 2 not saved (the reason on stderr), 3 wrong arguments.

#include "config/celvariconfig.h"
#include "config/filelock.h"

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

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
    if (arguments.at(2) == QLatin1String("hold")) {
        if (!lock.Outcome()) {
            std::fprintf(stderr, "%s\n", qPrintable(lock.Outcome().Reason()));
            return 2;
        }
        std::puts("held");
        std::fflush(stdout);
        for (;;) {
            pause();
        }
    }
    CelvariConfig config;
    const FileOutcome<> loaded = config.LoadFromFile(fileName, true);
    if (!loaded) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.Reason()));
        return 1;
    }
    const QString assignment = arguments.at(2);
    if (assignment.contains(QLatin1Char('='))) {
        config.Find(assignment.section(QLatin1Char('='), 0, 0))
            ->SetFileText(assignment.section(QLatin1Char('='), 1), ConfigValue::Strict);
    } else {
        config.QNH_Pa()->SetValue(assignment.toInt());
    }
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
