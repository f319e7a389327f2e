#include "scratchcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{

const QLatin1String CopyPrefix("copy-");

// Whether theFolder, named after a process, is the user's own and that process has ended.
bool IsLeftBehind(const QFileInfo &theFolder)
{
    bool isNumber = false;
    const qint64 id = theFolder.fileName().section(QLatin1Char('-'), 1, 1).toLongLong(&isNumber);
    if (!isNumber || id <= 0 || theFolder.isSymLink()) {
        return false;
    }
#ifdef Q_OS_UNIX
    return kill(pid_t(id), 0) != 0 && errno == ESRCH;
#else
    // Without a portable way to ask whether a process runs, every folder is kept.
    return false;
#endif
}

// The places that may hold the program's own folder, best first: the session's runtime folder
// (in memory, this user's alone), then the temporary folder that the user named, then the
// system's.
QStringList BaseFolders()
{
#ifdef Q_OS_UNIX
    return {qEnvironmentVariable("XDG_RUNTIME_DIR"), qEnvironmentVariable("TMPDIR"),
            QStringLiteral("/tmp")};
#else
    // Windows gives every user a temporary folder of their own (TMP, TEMP), and local
    // application data.
    return {qEnvironmentVariable("TMP"), qEnvironmentVariable("TEMP"),
            qEnvironmentVariable("LOCALAPPDATA")};
#endif
}

QString OwnFolderName(const QString &theBase)
{
#ifdef Q_OS_UNIX
    // The user's number in the name: another user's folder in a shared /tmp is never ours.
    return QDir::cleanPath(theBase) + QStringLiteral("/CelvariConfig-%1").arg(geteuid());
#else
    return QDir::cleanPath(theBase) + QStringLiteral("/CelvariConfig");
#endif
}

#ifdef Q_OS_UNIX
// Whether theName is a real folder of this user (not a link to one) that, withClosedMode, no
// one else may enter.
bool IsOwnFolder(const QByteArray &theName, bool withClosedMode)
{
    struct stat status = {};
    return ::lstat(theName.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (!withClosedMode || (status.st_mode & 077) == 0);
}
#endif

// The program's own folder under theBase, made if it is missing, or why it cannot be used.
FileOutcome<QString> OwnFolderUnder(const QString &theBase)
{
    const QFileInfo base(theBase);
    if (theBase.isEmpty() || base.isRelative() || QDir(theBase).isRoot() || !base.isDir()) {
        return FileFailure(
            ScratchCopy::tr("%1 is no folder").arg(QDir::toNativeSeparators(theBase)));
    }
#ifdef Q_OS_UNIX
    const QString folder = OwnFolderName(theBase);
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        return FileFailure(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), qt_error_string(errno)));
    }
    // A folder of ours that others may enter is closed to them first.
    if (IsOwnFolder(name, false) && !IsOwnFolder(name, true)) {
        (void)!::chmod(name.constData(), 0700);
    }
    if (!IsOwnFolder(name, true)) {
        return FileFailure(ScratchCopy::tr("%1 is not a folder of yours alone")
                               .arg(QDir::toNativeSeparators(folder)));
    }
    if (::access(name.constData(), R_OK | W_OK | X_OK) != 0) {
        return FileFailure(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), qt_error_string(errno)));
    }
#else
    const QString folder = OwnFolderName(theBase);
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
        return FileFailure(
            ScratchCopy::tr("%1 cannot be written").arg(QDir::toNativeSeparators(folder)));
    }
#endif
    return folder;
}

} // namespace

ScratchCopy::ScratchCopy(const QByteArray &theContent)
{
    const FileOutcome<QString> base = OwnFolder();
    if (!base) {
        myOutcome = base.Failure();
        return;
    }
    myFolder.emplace(*base + QLatin1Char('/') + CopyPrefix +
                     QString::number(QCoreApplication::applicationPid()) +
                     QStringLiteral("-XXXXXX"));
    if (!myFolder->isValid()) {
        myOutcome = NotWhole(myFolder->errorString());
        return;
    }
    QFile file(FileName());
    // Unbuffered, so that a failed write names the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, theContent)) {
        myOutcome = NotWhole(file.errorString());
    }
}

QString ScratchCopy::FileName() const
{
    return myFolder ? myFolder->filePath(QStringLiteral("copy.cfg")) : QString();
}

bool ScratchCopy::WriteAll(QFileDevice &theFile, const QByteArray &theContent)
{
    qint64 written = 0;
    while (written < theContent.size()) {
        const qint64 part =
            theFile.write(theContent.constData() + written, theContent.size() - written);
        if (part <= 0) {
            return false;
        }
        written += part;
    }
    return theFile.flush();
}

void ScratchCopy::RemoveStaleFolders()
{
    // Looked for, never made: a run that saves nothing leaves no trace.
    QString own;
    for (const QString &base : BaseFolders()) {
        if (!base.isEmpty() && QFileInfo(base).isDir()) {
            own = OwnFolderName(base);
            break;
        }
    }
#ifdef Q_OS_UNIX
    if (own.isEmpty() || !IsOwnFolder(QFile::encodeName(own), false)) {
        return;
    }
#else
    if (own.isEmpty() || !QFileInfo(own).isDir()) {
        return;
    }
#endif
    const QFileInfoList folders = QDir(own).entryInfoList({CopyPrefix + QStringLiteral("*-??????")},
                                                          QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
        if (IsLeftBehind(folder)) {
            QDir(folder.absoluteFilePath()).removeRecursively();
        }
    }
}

FileOutcome<QString> ScratchCopy::OwnFolder()
{
    QStringList problems;
    for (const QString &base : BaseFolders()) {
        if (base.isEmpty()) {
            continue;
        }
        const FileOutcome<QString> folder = OwnFolderUnder(base);
        if (folder) {
            return folder;
        }
        problems.append(folder.Reason());
    }
    return FileFailure(tr("No folder for temporary files can be used (%1).")
                           .arg(problems.join(QStringLiteral("; "))));
}

FileFailure ScratchCopy::NotWhole(const QString &theSystemReason)
{
    const FileOutcome<QString> folder = OwnFolder();
    return FileFailure(tr("The temporary copy in %1 could not be written whole: %2.")
                           .arg(QDir::toNativeSeparators(folder ? *folder : QString()),
                                FileFailure::SystemReason(theSystemReason)));
}
