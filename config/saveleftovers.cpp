/*
 * Lists the given file's folder once and deletes each entry whose name fits QSaveFile's pattern,
 * that is no symbolic link and that was last modified more than StaleSeconds ago.
 */
#include "saveleftovers.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace
{

constexpr int RandomLength = 6;

// theName is theFileName, a dot and six ASCII letters, as QSaveFile names its files.
bool IsSaveFileName(const QString &theName, const QString &theFileName)
{
    const auto isLetter = [](QChar theCharacter) {
        return (theCharacter >= QLatin1Char('a') && theCharacter <= QLatin1Char('z')) ||
               (theCharacter >= QLatin1Char('A') && theCharacter <= QLatin1Char('Z'));
    };
    const QStringView random = QStringView(theName).right(RandomLength);
    // The size is compared first, because at() needs an index inside the name: CVx12345.cfg has 12
    // characters, so its leftover has 12 + 1 + 6 = 19.
    return theName.size() == theFileName.size() + 1 + RandomLength &&
           theName.startsWith(theFileName) && theName.at(theFileName.size()) == QLatin1Char('.') &&
           std::all_of(random.cbegin(), random.cend(), isLetter);
}

} // namespace

void SaveLeftovers::Remove(const QString &theFileName)
{
    const QFileInfo file(theFileName);
    const QString name = file.fileName();
    // Without a name, as for a path that ends in a slash, a dot and six letters alone would match,
    // and .bashrc would be deleted.
    if (name.isEmpty()) {
        return;
    }
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-StaleSeconds);
    QDirIterator entries(file.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo candidate = entries.fileInfo();
        if (IsSaveFileName(candidate.fileName(), name) && !candidate.isSymLink() &&
            candidate.lastModified().toUTC() < staleBefore) {
            QFile::remove(candidate.absoluteFilePath());
        }
    }
}
