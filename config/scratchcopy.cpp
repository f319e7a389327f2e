#include "scratchcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ScratchCopy::ScratchCopy(const QByteArray &theContent)
    : myFolder(Folder() + QStringLiteral("/CelvariConfig-XXXXXX"))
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

// QSettings flushes even a copy to disk; the session's runtime folder, where the desktop has
// one, and else Linux's shared memory folder are kept in memory, so there that costs nothing. A
// temporary folder named in TMPDIR is the user's choice and comes before the shared memory.
QString ScratchCopy::Folder()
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
