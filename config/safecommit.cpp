#include "safecommit.h"

#include "configfilereader.h"
#include "scratchcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVector>

#include <algorithm>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h> // Windows.h without its min and max macros
#endif

namespace
{

#ifdef Q_OS_UNIX
// Whether this process may give a new file the owner and group of theStatus: only root may give
// a file away, and an ordinary user only a group of their own.
bool MayKeepOwner(const struct stat &theStatus)
{
    if (geteuid() == 0) {
        return true;
    }
    if (theStatus.st_uid != geteuid()) {
        return false;
    }
    QVector<gid_t> groups(std::max(getgroups(0, nullptr), 0));
    groups.resize(std::max(getgroups(int(groups.size()), groups.data()), 0));
    return theStatus.st_gid == getegid() || groups.contains(theStatus.st_gid);
}

// QSaveFile's new file belongs to whoever saves: it gets the old file's owner, group and mode as
// far as the system allows. A change of owner clears the set-user and set-group bits, so the
// mode comes last.
void KeepOwner(int theHandle, const struct stat &theStatus)
{
    if (fchown(theHandle, theStatus.st_uid, theStatus.st_gid) != 0) {
        (void)!fchown(theHandle, uid_t(-1), theStatus.st_gid);
    }
    (void)!fchmod(theHandle, theStatus.st_mode & 07777);
}
#endif

// A save is on the card only once the folder's new entry is: a card pulled right after the
// rename may still hold the old file. Why that failed, or a null text.
QString FlushFolder(const QString &theFileName)
{
#ifdef Q_OS_WIN
    // Windows flushes no folder by handle; flushing the renamed file writes its entry through.
    const HANDLE file = CreateFileW(
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(theFileName).utf16()),
        GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool isFlushed = file != INVALID_HANDLE_VALUE && FlushFileBuffers(file);
    const QString error = isFlushed ? QString() : qt_error_string(int(GetLastError()));
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
    }
    return error;
#else
    const int folder = ::open(QFile::encodeName(QFileInfo(theFileName).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0) {
        const QString error = qt_error_string(errno);
        if (folder >= 0) {
            ::close(folder);
        }
        return error;
    }
    ::close(folder);
    return QString();
#endif
}
// QSaveFile names its temporary file after the file, with a dot and six letters.
constexpr int SaveFileSuffixLength = 7;

// The longest name of a file in theFolder, in bytes.
qint64 MaxNameLength(const QString &theFolder)
{
#ifdef Q_OS_UNIX
    const long length = pathconf(QFile::encodeName(theFolder).constData(), _PC_NAME_MAX);
    if (length > 0) {
        return length;
    }
#else
    Q_UNUSED(theFolder);
#endif
    return 255; // NTFS, FAT's long names and the common Unix file systems
}

} // namespace

// Root passes every permission check of the system, so the owner's write bit is looked at here.
FileOutcome<> SafeCommit::CheckReplaceable(const QString &theFileName)
{
    const QFileInfo info(theFileName);
    if (theFileName.isEmpty()) {
        return FileFailure(tr("The file does not exist."));
    }
    if (!info.absoluteDir().exists()) {
        return FileFailure(tr("The folder of the file is gone; the device may have been removed. "
                              "Nothing was written."));
    }
    if (!info.exists()) {
        return {};
    }
    if (info.isDir()) {
        return FileFailure(tr("The path is a folder, not a file."));
    }
    if (!info.isFile()) {
        return FileFailure(tr("The path is not a regular file."));
    }
    if (!info.permissions().testFlag(QFileDevice::WriteOwner)) {
        return FileFailure(tr("The file is read-only."));
    }
    if (QFile::encodeName(info.fileName()).size() + SaveFileSuffixLength >
        MaxNameLength(info.absolutePath())) {
        return FileFailure(
            tr("The file could not be written: %1. A save writes a temporary file beside it "
               "whose name is %2 bytes longer; give the file a shorter name.")
                .arg(qt_error_string(ENAMETOOLONG))
                .arg(SaveFileSuffixLength));
    }
#ifdef Q_OS_UNIX
    // Asks what an open for writing would, without opening the device's file before the commit.
    if (::access(QFile::encodeName(theFileName).constData(), W_OK) != 0) {
        return FileFailure::NotWritten(qt_error_string(errno));
    }
#endif
    return {};
}

QString SafeCommit::OwnerChange(const QString &theFileName)
{
#ifdef Q_OS_UNIX
    struct stat status = {};
    if (::stat(QFile::encodeName(theFileName).constData(), &status) == 0 && !MayKeepOwner(status)) {
        const QFileInfo info(theFileName);
        return tr("The file belongs to %1 (group %2); after this save it belongs to you.")
            .arg(info.owner(), info.group());
    }
#else
    Q_UNUSED(theFileName);
#endif
    return QString();
}

FileOutcome<> SafeCommit::Write(const QString &theFileName, const QByteArray &theContent,
                                const std::optional<QByteArray> &theExpected)
{
#ifdef Q_OS_UNIX
    struct stat status = {};
    const bool keepsOwner =
        theExpected && ::stat(QFile::encodeName(theFileName).constData(), &status) == 0;
#endif
    QSaveFile file(theFileName);
    // Unbuffered, so that a failed write names the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return FileFailure::NotWritten(file.errorString());
    }
#ifdef Q_OS_UNIX
    if (keepsOwner) {
        KeepOwner(file.handle(), status);
    }
#endif
    if (!ScratchCopy::WriteAll(file, theContent)) {
        return FileFailure::NotWritten(file.errorString());
    }
    // The work before takes time: what another program wrote meanwhile must not be lost.
    const FileOutcome<std::optional<QByteArray>> again =
        ConfigFileReader::ReadBytesIfAny(theFileName);
    if (!again || *again != theExpected) {
        file.cancelWriting();
        return FileFailure::ChangedOutside();
    }
    if (!file.commit()) {
        return FileFailure::NotWritten(file.errorString());
    }
    const QString flushError = FlushFolder(theFileName);
    if (!flushError.isNull()) {
        return FileFailure(tr("The file may not have reached the storage: %1.")
                               .arg(FileFailure::SystemReason(flushError)),
                           FileFailure::Cause::AfterCommit);
    }
    return {};
}
