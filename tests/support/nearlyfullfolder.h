#ifndef NEARLYFULLFOLDER_H
#define NEARLYFULLFOLDER_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

// A small file system of its own (tmpfs) on theFolder with only theFreeKiB left, for saves whose
// scratch copy runs out of room; unmounted again with the object. Mounting needs root.
class NearlyFullFolder
{
public:
    NearlyFullFolder(const QString &theFolder, int theFreeKiB, int theSizeKiB = 64)
        : myFolder(theFolder)
    {
        myIsMounted =
            QDir().mkpath(theFolder) &&
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=%1k,mode=700").arg(theSizeKiB),
                               QStringLiteral("tmpfs"), theFolder}) == 0;
        QFile filler(theFolder + QStringLiteral("/filler"));
        myIsFilled = myIsMounted && filler.open(QIODevice::WriteOnly) &&
                     filler.write(QByteArray((theSizeKiB - theFreeKiB) * 1024, '\0')) ==
                         (theSizeKiB - theFreeKiB) * 1024;
    }
    ~NearlyFullFolder()
    {
        if (myIsMounted) {
            QProcess::execute(QStringLiteral("umount"), {myFolder});
        }
    }
    NearlyFullFolder(const NearlyFullFolder &) = delete;
    NearlyFullFolder &operator=(const NearlyFullFolder &) = delete;

    // Whether the file system could be mounted here (it needs root and mount rights).
    bool IsMounted() const { return myIsMounted; }
    bool IsFilled() const { return myIsFilled; }

private:
    QString myFolder;
    bool myIsMounted = false;
    bool myIsFilled = false;
};

#endif // NEARLYFULLFOLDER_H
