#include "saveleftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

void SaveLeftovers::Remove(const QString &theFileName)
{
    const QFileInfo file(theFileName);
    if (file.fileName().isEmpty()) {
        return;
    }
    const QRegularExpression ownName(QLatin1Char('^') +
                                     QRegularExpression::escape(file.fileName()) +
                                     QStringLiteral("\\.[A-Za-z]{6}$"));
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-StaleSeconds);
    const QFileInfoList candidates = file.absoluteDir().entryInfoList(
        {file.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &candidate : candidates) {
        if (!candidate.isSymLink() && ownName.match(candidate.fileName()).hasMatch() &&
            candidate.lastModified().toUTC() < staleBefore) {
            QFile::remove(candidate.absoluteFilePath());
        }
    }
}
