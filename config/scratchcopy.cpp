#include "scratchcopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

namespace
{

const QLatin1String FolderPrefix("CelvariConfig-");

// Whether theFolder, named after a process, is the user's own and that process has ended.
bool IsLeftBehind(const QFileInfo &theFolder)
{
    bool isNumber = false;
    const qint64 id = theFolder.fileName().section(QLatin1Char('-'), 1, 1).toLongLong(&isNumber);
    if (!isNumber || id <= 0 || theFolder.isSymLink()) {
        return false;
    }
#ifdef Q_OS_UNIX
    return theFolder.ownerId() == getuid() && kill(pid_t(id), 0) != 0 && errno == ESRCH;
#else
    // Without a portable way to ask whether a process runs, every folder is kept.
    return false;
#endif
}

} // namespace

ScratchCopy::ScratchCopy(const QByteArray &theContent)
    : myFolder(BaseFolder() + QLatin1Char('/') + FolderPrefix +
               QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"))
{
    if (!myFolder.isValid()) {
        myError = myFolder.errorString();
        return;
    }
    QFile file(FileName());
    // Unbuffered, so that a failed write names the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, theContent)) {
        myError = file.errorString();
    }
}

QString ScratchCopy::FileName() const
{
    return myFolder.filePath(QStringLiteral("copy.cfg"));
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
    const QFileInfoList folders = QDir(BaseFolder())
                                      .entryInfoList({FolderPrefix + QStringLiteral("*-??????")},
                                                     QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
        if (IsLeftBehind(folder)) {
            QDir(folder.absoluteFilePath()).removeRecursively();
        }
    }
}

// QSettings flushes even a copy to disk; the session's runtime folder, where the desktop has
// one, and else Linux's shared memory folder are kept in memory, so there that costs nothing. A
// temporary folder named in TMPDIR is the user's choice and comes before the shared memory.
QString ScratchCopy::BaseFolder()
{
    QString folder = QDir::tempPath();
#ifdef Q_OS_LINUX
    const auto isUsable = [](const QString &thePath) {
        const QFileInfo info(thePath);
        return !thePath.isEmpty() && info.isDir() && info.isWritable();
    };
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString sharedMemory = QStringLiteral("/dev/shm");
    if (isUsable(runtimeFolder)) {
        folder = runtimeFolder;
    } else if (!qEnvironmentVariableIsSet("TMPDIR") && isUsable(sharedMemory)) {
        folder = sharedMemory;
    }
#endif
    return folder;
}
