#ifndef FILELOCK_H
#define FILELOCK_H

#include <QCoreApplication>
#include <QString>

// Keeps this program's other processes and windows from writing a file while one of them reads,
// changes and writes it. The lock file lies with the scratch copies (runtime, shared memory or
// temporary folder), never beside the file, where the instrument would find it. A process that
// holds the lock may take it again: then it only counts, so a save inside a locked
// load-modify-write does not wait for itself.
class FileLock
{
    Q_DECLARE_TR_FUNCTIONS(FileLock)

public:
    explicit FileLock(const QString &theFileName);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Why the lock could not be taken, or a null text when it is held.
    QString Error() const { return myError; }

    // The lock file's name for theFileName: the same for every name of one file.
    static QString LockFileName(const QString &theFileName);

private:
    QString myLockFileName;
    QString myError;
};

#endif // FILELOCK_H
