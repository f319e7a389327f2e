#include "safecommit.h"

#include "configfilereader.h"
#include "scratchcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QVector>

#include <algorithm>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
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

// A new file belongs to whoever saves: it gets the old file's owner, group and mode as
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
// A save's new file is named after the file, with a dot and six letters.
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

// The name of a new file beside theTarget: its name, a dot and six letters, which tell a
// killed save's leftover apart.
QString TemporaryName(const QString &theTarget)
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString name = theTarget + QLatin1Char('.');
    for (int index = 0; index < SaveFileSuffixLength - 1; ++index) {
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    }
    return name;
}

// Whether theFile's bytes reached the storage.
bool SyncFile(QFile &theFile)
{
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(theFile.handle())));
#else
    return ::fsync(theFile.handle()) == 0;
#endif
}

// Puts theFrom in theTo's place in one step; why that failed, or a null text. Windows' rename
// does not replace a file, its MoveFileEx does.
QString Rename(const QString &theFrom, const QString &theTo)
{
#ifdef Q_OS_WIN
    // A file that another process (a reader, a virus scanner, the indexer) holds open for a
    // moment cannot be replaced until it lets go.
    constexpr int Attempts = 20;
    constexpr int PauseMilliseconds = 50;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(
                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(theFrom).utf16()),
                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(theTo).utf16()),
                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            break;
        }
        const DWORD error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
            attempt == Attempts) {
            return qt_error_string(int(error));
        }
        Sleep(PauseMilliseconds);
    }
#else
    if (::rename(QFile::encodeName(theFrom).constData(), QFile::encodeName(theTo).constData()) !=
        0) {
        return qt_error_string(errno);
    }
#endif
    return QString();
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
    // Asks what an open for writing would, without opening the device's file before the commit;
    // the new file beside it needs the folder too.
    if (::access(QFile::encodeName(theFileName).constData(), W_OK) != 0 ||
        ::access(QFile::encodeName(QFileInfo(info.canonicalFilePath()).absolutePath()).constData(),
                 W_OK | X_OK) != 0) {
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

QString SafeCommit::OtherNames(const QString &theFileName)
{
    qint64 links = 1;
#ifdef Q_OS_WIN
    const HANDLE file = CreateFileW(
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(theFileName).utf16()), 0,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr);
    BY_HANDLE_FILE_INFORMATION information = {};
    if (file != INVALID_HANDLE_VALUE) {
        if (GetFileInformationByHandle(file, &information)) {
            links = information.nNumberOfLinks;
        }
        CloseHandle(file);
    }
#else
    struct stat status = {};
    if (::stat(QFile::encodeName(theFileName).constData(), &status) == 0) {
        links = qint64(status.st_nlink);
    }
#endif
    if (links <= 1) {
        return QString();
    }
    // Writing in place would keep the links, but a card pulled or a run killed meanwhile would
    // leave a file that is neither the old one nor the new one.
    return tr("The file has another name (a hard link), %1 in all; the other names keep the old "
              "content, since a save puts a new file in the file's place.")
        .arg(links - 1);
}

FileOutcome<> SafeCommit::Write(const QString &theFileName, const QByteArray &theContent,
                                const std::optional<QByteArray> &theExpected,
                                const std::function<FileOutcome<>(const QString &)> &theCheck)
{
    // The new file goes beside the file that a link names, and replaces that file, not the link.
    const QFileInfo info(theFileName);
    const QString target = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    QFile file;
    for (int attempt = 0; !file.isOpen(); ++attempt) {
        file.setFileName(TemporaryName(target));
        // Unbuffered, so that a failed write names the system's reason.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
            (attempt == 9 || !QFileInfo::exists(file.fileName()))) {
            return FileFailure::NotWritten(file.errorString());
        }
    }
    const auto failed = [&file](const FileFailure &theFailure) {
        file.close();
        file.remove();
        return theFailure;
    };
#ifdef Q_OS_UNIX
    struct stat status = {};
    if (theExpected && ::stat(QFile::encodeName(target).constData(), &status) == 0) {
        KeepOwner(file.handle(), status);
    }
#endif
    if (!ScratchCopy::WriteAll(file, theContent) || !SyncFile(file)) {
        return failed(FileFailure::NotWritten(file.errorString()));
    }
    file.close();
    // What replaces the file is what the file that was written reads as, not what was meant to
    // be written.
    const FileOutcome<> checked = theCheck(file.fileName());
    if (!checked) {
        return failed(checked.Failure());
    }
    // The work before takes time: what another program wrote meanwhile must not be lost.
    const FileOutcome<std::optional<QByteArray>> again = ConfigFileReader::ReadBytesIfAny(target);
    if (!again || *again != theExpected) {
        return failed(FileFailure::ChangedOutside());
    }
    const QString renameError = Rename(file.fileName(), target);
    if (!renameError.isNull()) {
        return failed(FileFailure::NotWritten(renameError));
    }
    const QString flushError = FlushFolder(target);
    if (!flushError.isNull()) {
        return FileFailure(tr("The file may not have reached the storage: %1.")
                               .arg(FileFailure::SystemReason(flushError)),
                           FileFailure::Cause::AfterCommit);
    }
    return {};
}
