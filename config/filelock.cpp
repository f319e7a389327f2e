#include "filelock.h"

#include "scratchcopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <map>
#include <memory>

namespace
{

// Another run holds a lock for the time of one save; far longer means it hangs.
constexpr int WaitMilliseconds = 20000;

struct HeldLock {
    std::unique_ptr<QLockFile> File;
    int Count = 0;
};

// The locks this process holds, by lock file name. The program reads and writes files on its
// main thread only.
std::map<QString, HeldLock> &HeldLocks()
{
    static std::map<QString, HeldLock> locks;
    return locks;
}

} // namespace

FileLock::FileLock(const QString &theFileName) : myLockFileName(LockFileName(theFileName))
{
    HeldLock &held = HeldLocks()[myLockFileName];
    if (held.Count > 0) {
        ++held.Count;
        return;
    }
    held.File = std::make_unique<QLockFile>(myLockFileName);
    if (held.File->tryLock(WaitMilliseconds)) {
        held.Count = 1;
        return;
    }
    switch (held.File->error()) {
    case QLockFile::LockFailedError:
        myError = tr("Another run of this program keeps the file locked. Nothing was written.");
        break;
    default:
        myError =
            tr("The lock file %1 cannot be made.").arg(QDir::toNativeSeparators(myLockFileName));
        break;
    }
    HeldLocks().erase(myLockFileName);
}

FileLock::~FileLock()
{
    if (!myError.isNull()) {
        return;
    }
    const auto held = HeldLocks().find(myLockFileName);
    if (--held->second.Count == 0) {
        HeldLocks().erase(held);
    }
}

QString FileLock::LockFileName(const QString &theFileName)
{
    const QFileInfo file(theFileName);
    // A file that does not exist yet has no canonical name; its folder has.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString name = file.exists()      ? file.canonicalFilePath()
                         : folder.isEmpty() ? file.absoluteFilePath()
                                            : folder + QLatin1Char('/') + file.fileName();
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    return ScratchCopy::BaseFolder() +
           QStringLiteral("/CelvariConfig-%1.lock").arg(QString::fromLatin1(hash.toHex()));
}
