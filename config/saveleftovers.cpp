#include "saveleftovers.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{

constexpr int RandomLength = 6;

// theName is theFileName, a dot and six ASCII letters, as a save names its new file.
bool IsSaveFileName(QByteArrayView theName, QByteArrayView theFileName)
{
    const auto isLetter = [](char theCharacter) {
        return (theCharacter >= 'a' && theCharacter <= 'z') ||
               (theCharacter >= 'A' && theCharacter <= 'Z');
    };
    const QByteArrayView random = theName.last(std::min<qsizetype>(RandomLength, theName.size()));
    return theName.size() == theFileName.size() + 1 + RandomLength &&
           theName.startsWith(theFileName) && theName.at(theFileName.size()) == '.' &&
           std::all_of(random.begin(), random.end(), isLetter);
}

} // namespace

void SaveLeftovers::Remove(const QString &theFileName)
{
    const QFileInfo file(theFileName);
    const QString name = file.fileName();
    if (name.isEmpty()) {
        return;
    }
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-StaleSeconds);
#ifdef Q_OS_UNIX
    // The folder's names alone, and a look only at a file whose name matches: QDirIterator looks
    // at every entry of a card full of flight logs.
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    const QByteArray fileName = QFile::encodeName(name);
    DIR *entries = ::opendir(folder.constData());
    if (!entries) {
        return;
    }
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArrayView entryName(entry->d_name);
        if (!IsSaveFileName(entryName, fileName)) {
            continue;
        }
        const QByteArray path = folder + '/' + entryName.toByteArray();
        struct stat status = {};
        // A time in whole seconds is taken as late as it can be, so that no file goes sooner
        // than it would by its exact time.
        if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
            QDateTime::fromSecsSinceEpoch(qint64(status.st_mtime) + 1, Qt::UTC) < staleBefore) {
            ::unlink(path.constData());
        }
    }
    ::closedir(entries);
#else
    QDirIterator entries(file.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo candidate = entries.fileInfo();
        if (IsSaveFileName(QFile::encodeName(candidate.fileName()), QFile::encodeName(name)) &&
            !candidate.isSymLink() && candidate.lastModified().toUTC() < staleBefore) {
            QFile::remove(candidate.absoluteFilePath());
        }
    }
#endif
}
