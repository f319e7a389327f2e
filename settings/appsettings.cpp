#include "settings/appsettings.h"

#include "settings/languagecatalogues.h"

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
    if (!QFileInfo(theDir).isDir()) {
        return false;
    }
    QTemporaryFile probe(QDir(theDir).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();
}

// Where installers put programs: a file there outlives the package (a purge leaves it behind)
// and is shared by every user, so the program never keeps its settings there.
bool IsSystemFolder(const QString &theDir)
{
    const QString dir = QDir::cleanPath(QDir::fromNativeSeparators(theDir)) + QLatin1Char('/');
#ifdef Q_OS_WIN
    // The Program Files folders, wherever this Windows keeps them.
    for (const char *variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty() &&
            dir.startsWith(QDir::cleanPath(QDir::fromNativeSeparators(folder)) + QLatin1Char('/'),
                           Qt::CaseInsensitive))
            return true;
    }
    return false;
#else
    for (const char *prefix :
         {"/usr/", "/bin/", "/sbin/", "/opt/", "/snap/", "/app/", "/Applications/"}) {
        if (dir.startsWith(QLatin1String(prefix))) {
            return true;
        }
    }
    return false;
#endif
}

// Installed into a prefix (a package, /usr/local, ~/.local): its bin/ holds many programs, and the
// file would outlive the installation there.
bool IsInstalledWithData(const QString &theProgramDir)
{
    return QFileInfo(LanguageCatalogues::InstalledFolder(theProgramDir)).isDir();
}

// Whether the settings are kept beside the program in theProgramDir: tried with a file where
// mayTry, else judged from the permissions.
bool IsKeptBesideProgram(const QString &theProgramDir, bool mayTry)
{
    if (IsSystemFolder(theProgramDir) || IsInstalledWithData(theProgramDir)) {
        return false;
    }
    const QString besideProgram = theProgramDir + QLatin1Char('/') + SettingsFileName;
    if (QFileInfo::exists(besideProgram)) {
        return mayTry ? CanWriteFile(besideProgram) : QFileInfo(besideProgram).isWritable();
    }
    const QFileInfo folder(theProgramDir);
    return mayTry ? CanCreateFileIn(theProgramDir) : folder.isDir() && folder.isWritable();
}

QString UserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

} // namespace

QString AppSettings::ApplicationName()
{
    return QStringLiteral("CelvariConfig");
}

QString AppSettings::FilePath()
{
    return FilePathFor(QCoreApplication::applicationDirPath());
}

QString AppSettings::FilePathFor(const QString &theProgramDir)
{
    if (IsKeptBesideProgram(theProgramDir, true)) {
        return theProgramDir + QLatin1Char('/') + SettingsFileName;
    }
    QDir().mkpath(UserFolder());
    return UserFolder() + QLatin1Char('/') + SettingsFileName;
}

QString AppSettings::LookUpFilePath()
{
    return LookUpFilePathFor(QCoreApplication::applicationDirPath());
}

QString AppSettings::LookUpFilePathFor(const QString &theProgramDir)
{
    return (IsKeptBesideProgram(theProgramDir, false) ? theProgramDir : UserFolder()) +
           QLatin1Char('/') + SettingsFileName;
}
