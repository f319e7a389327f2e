#include "filelock.h"

#include "scratchcopy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <map>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h> // Windows.h without its min and max macros
#endif

namespace
{

constexpr int PollMilliseconds = 50;

#ifdef Q_OS_WIN
using Handle = HANDLE;
const Handle NoHandle = INVALID_HANDLE_VALUE;
#else
using Handle = int;
const Handle NoHandle = -1;
#endif

struct HeldLock {
    Handle File = NoHandle;
    int Count = 0;
};

// The locks this process holds, by lock file name: one handle for each, since a POSIX lock
// ends when any handle of its file in the process is closed. The program reads and writes files
// on its main thread only.
std::map<QString, HeldLock> &HeldLocks()
{
    static std::map<QString, HeldLock> locks;
    return locks;
}

Handle OpenLockFile(const QString &theName)
{
#ifdef Q_OS_WIN
    return CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(theName).utf16()),
                       GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
#else
    return ::open(QFile::encodeName(theName).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
#endif
}

void CloseLockFile(Handle theFile)
{
#ifdef Q_OS_WIN
    CloseHandle(theFile);
#else
    ::close(theFile);
#endif
}

QString LastSystemError()
{
#ifdef Q_OS_WIN
    return qt_error_string(int(GetLastError()));
#else
    return qt_error_string(errno);
#endif
}

// Windows has no POSIX locks and POSIX systems no LockFileEx; both end with their process.
// Whether the lock was taken; theHolder gets the process that holds it, where the system tells.
bool TryLock(Handle theFile, qint64 &theHolder)
{
#ifdef Q_OS_WIN
    OVERLAPPED whole = {};
    theHolder = 0;
    return LockFileEx(theFile, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                      &whole);
#else
    struct flock range = {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    if (::fcntl(theFile, F_SETLK, &range) == 0) {
        return true;
    }
    theHolder = ::fcntl(theFile, F_GETLK, &range) == 0 && range.l_type != F_UNLCK ? range.l_pid : 0;
    return false;
#endif
}

} // namespace

FileLock::FileLock(const QString &theFileName, int theWaitMilliseconds)
{
    const FileOutcome<QString> name = LockFileName(theFileName);
    if (!name) {
        myOutcome = name.Failure();
        return;
    }
    myLockFileName = *name;
    HeldLock &held = HeldLocks()[myLockFileName];
    if (held.Count > 0) {
        ++held.Count;
        return;
    }
    held.File = OpenLockFile(myLockFileName);
    if (held.File == NoHandle) {
        myOutcome = FileFailure(tr("The lock file %1 cannot be made: %2.")
                                    .arg(QDir::toNativeSeparators(myLockFileName),
                                         FileFailure::SystemReason(LastSystemError())));
        HeldLocks().erase(myLockFileName);
        return;
    }
    const QDeadlineTimer deadline(theWaitMilliseconds);
    qint64 holder = 0;
    while (!TryLock(held.File, holder)) {
        if (deadline.hasExpired()) {
            myOutcome = FileFailure(
                holder > 0 ? tr("Another run of this program (process %1) is writing the file. "
                                "Nothing was written.")
                                 .arg(holder)
                           : tr("Another run of this program is writing the file. Nothing was "
                                "written."),
                FileFailure::Cause::Busy);
            CloseLockFile(held.File);
            HeldLocks().erase(myLockFileName);
            return;
        }
        QThread::msleep(PollMilliseconds);
    }
    held.Count = 1;
}

FileLock::~FileLock()
{
    if (!myOutcome) {
        return;
    }
    const auto held = HeldLocks().find(myLockFileName);
    if (--held->second.Count == 0) {
        CloseLockFile(held->second.File); // which releases the lock
        HeldLocks().erase(held);
    }
}

FileOutcome<QString> FileLock::LockFileName(const QString &theFileName)
{
    const FileOutcome<QString> folder = ScratchCopy::OwnFolder();
    if (!folder) {
        return folder;
    }
    const QFileInfo file(theFileName);
    // A file that does not exist yet has no canonical name; its folder has.
    const QString canonicalFolder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString name = file.exists() ? file.canonicalFilePath()
                         : canonicalFolder.isEmpty()
                             ? file.absoluteFilePath()
                             : canonicalFolder + QLatin1Char('/') + file.fileName();
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    return *folder + QStringLiteral("/%1.lock").arg(QString::fromLatin1(hash.toHex()));
}
