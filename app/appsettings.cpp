#include "appsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace
{

const QLatin1String SettingsFileName("CelvariConfig.ini");

// Tried rather than judged from permission bits, which say little for root or network drives.
bool CanWriteFile(const QString &thePath)
{
    QFile file(thePath);
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool CanCreateFileIn(const QString &theDir)
{
    if (!QFileInfo(theDir).isDir())
        return false;
    QTemporaryFile probe(QDir(theDir).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();
}

} // namespace

QString AppSettings::FilePath()
{
    return FilePathFor(QCoreApplication::applicationDirPath());
}

QString AppSettings::FilePathFor(const QString &theProgramDir)
{
    const QString besideProgram = theProgramDir + QLatin1Char('/') + SettingsFileName;
    const bool usable = QFileInfo::exists(besideProgram) ? CanWriteFile(besideProgram)
                                                         : CanCreateFileIn(theProgramDir);
    if (usable)
        return besideProgram;

    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(userDir);
    return userDir + QLatin1Char('/') + SettingsFileName;
}
