#include "app/outsidechangewatch.h"

#include <QFileInfo>

OutsideChangeWatch::OutsideChangeWatch(QObject *theParent) : QObject(theParent)
{
    // A program writes a file in several steps; it is read once they are done.
    mySettling.setSingleShot(true);
    mySettling.setInterval(300);
    connect(&mySettling, &QTimer::timeout, this, [this] {
        Rewatch();
        emit Changed();
    });
    connect(&myWatcher, &QFileSystemWatcher::fileChanged, this, &OutsideChangeWatch::Noticed);
    // The folder tells when a deleted or renamed-away file comes back.
    connect(&myWatcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!myWatcher.files().contains(myFileName) && QFileInfo::exists(myFileName))
            Noticed();
    });
}

void OutsideChangeWatch::Watch(const QString &theFileName)
{
    const QString fileName = QFileInfo(theFileName).absoluteFilePath();
    if (fileName == myFileName)
        return;
    if (!myWatcher.files().isEmpty())
        myWatcher.removePaths(myWatcher.files());
    if (!myWatcher.directories().isEmpty())
        myWatcher.removePaths(myWatcher.directories());
    myFileName = fileName;
    Rewatch();
}

void OutsideChangeWatch::Noticed()
{
    mySettling.start();
}

void OutsideChangeWatch::Rewatch()
{
    // A file replaced by rename is a new file, which the watcher has let go.
    if (!myWatcher.files().contains(myFileName) && QFileInfo::exists(myFileName))
        myWatcher.addPath(myFileName);
    const QString folder = QFileInfo(myFileName).absolutePath();
    if (!myWatcher.directories().contains(folder))
        myWatcher.addPath(folder);
}
