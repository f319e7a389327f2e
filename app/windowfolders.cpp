#include "app/windowfolders.h"

#include "app/devicefinder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString WindowFolders::NativeFile(const QString &theFileName)
{
    return QDir::toNativeSeparators(QFileInfo(theFileName).absoluteFilePath());
}

QString WindowFolders::NativeFolder(const QString &theFileName)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(theFileName).absolutePath());
    // A root ("E:\", "/") ends with its separator already.
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

QString WindowFolders::LoadDialogStart(const QString &theStoredDirectory)
{
    const QFileInfo stored(theStoredDirectory);
    const QString folder = stored.isDir() ? stored.absoluteFilePath() : stored.absolutePath();
    // "." is the program's folder where Windows starts a program from its Start menu.
    if (QFileInfo(folder) != QFileInfo(QCoreApplication::applicationDirPath())) {
        return stored.absoluteFilePath();
    }
    const QList<DeviceFinder::DeviceFile> found = DeviceFinder::Find();
    if (!found.isEmpty()) {
        return found.first().FilePath;
    }
    // Where the system names a documents folder that is not there, the dialog would fall back on
    // the current folder, the program's own.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
