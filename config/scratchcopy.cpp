#include "scratchcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ScratchCopy::ScratchCopy(const QByteArray &theContent) : myFolder(FolderTemplate())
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
// one, is kept in memory, so there that costs nothing.
QString ScratchCopy::FolderTemplate()
{
    QString folder = QDir::tempPath();
#ifdef Q_OS_LINUX
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeFolder.isEmpty() && QFileInfo(runtimeFolder).isDir()) {
        folder = runtimeFolder;
    }
#endif
    return folder + QStringLiteral("/CelvariConfig-XXXXXX");
}
