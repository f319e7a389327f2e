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
#ifdef Q_OS_WIN
    // Windows watches a file through a handle on its folder, which keeps a card from being
    // ejected and the folder from being removed: the file's time and size are looked at instead.
    myLooking.setInterval(1000);
    connect(&myLooking, &QTimer::timeout, this, &OutsideChangeWatch::LookAtFile);
#else
    connect(&myWatcher, &QFileSystemWatcher::fileChanged, this, &OutsideChangeWatch::Noticed);
    // The folder tells when a deleted or renamed-away file comes back.
    connect(&myWatcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!myWatcher.files().contains(myFileName) && QFileInfo::exists(myFileName)) {
            Noticed();
        }
    });
#endif
}

void OutsideChangeWatch::Watch(const QString &theFileName)
{
    const QString fileName = QFileInfo(theFileName).absoluteFilePath();
    if (fileName == myFileName) {
        return;
    }
    if (!myWatcher.files().isEmpty()) {
        myWatcher.removePaths(myWatcher.files());
    }
    if (!myWatcher.directories().isEmpty()) {
        myWatcher.removePaths(myWatcher.directories());
    }
    myFileName = fileName;
    Rewatch();
}

void OutsideChangeWatch::Noticed()
{
    mySettling.start();
}

void OutsideChangeWatch::Rewatch()
{
#ifdef Q_OS_WIN
    const QFileInfo file(myFileName);
    mySeenTime = file.lastModified();
    mySeenSize = file.exists() ? file.size() : -1;
    myLooking.start();
#else
    // A file replaced by rename is a new file, which the watcher has let go.
    if (!myWatcher.files().contains(myFileName) && QFileInfo::exists(myFileName)) {
        myWatcher.addPath(myFileName);
    }
    const QString folder = QFileInfo(myFileName).absolutePath();
    if (!myWatcher.directories().contains(folder)) {
        myWatcher.addPath(folder);
    }
#endif
}

#ifdef Q_OS_WIN
void OutsideChangeWatch::LookAtFile()
{
    const QFileInfo file(myFileName);
    const qint64 size = file.exists() ? file.size() : -1;
    if (size == mySeenSize && file.lastModified() == mySeenTime)
        return;
    mySeenTime = file.lastModified();
    mySeenSize = size;
    Noticed();
}
#endif
