#ifndef FILELOCK_H
#define FILELOCK_H

#include "fileoutcome.h"

#include <QCoreApplication>
#include <QString>

// Keeps this program's other processes and windows from writing a file while one of them reads,
// changes and writes it. The lock is the system's own on a lock file in the program's own
// folder, never beside the file, where the instrument would find it: it ends with the process
// that holds it, however that ends, and a lock file left behind is simply taken again. A
// process that holds the lock may take it again: then it only counts, so a save inside a locked
// load-modify-write does not wait for itself.
class FileLock
{
    Q_DECLARE_TR_FUNCTIONS(FileLock)

public:
    // Waits up to theWaitMilliseconds for another run to release the file; a window passes no
    // wait, so that it never freezes.
    explicit FileLock(const QString &theFileName, int theWaitMilliseconds = 0);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Whether the lock is held, and why not.
    const FileOutcome<> &Outcome() const { return myOutcome; }

    // The lock file's name for theFileName: the same for every name of one file.
    static FileOutcome<QString> LockFileName(const QString &theFileName);

    // Long enough for another run's save, short enough for a script to go on.
    static constexpr int ConsoleWaitMilliseconds = 10000;

private:
    QString myLockFileName;
    FileOutcome<> myOutcome;
};

#endif // FILELOCK_H
