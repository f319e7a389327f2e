#include "app/windowsettings.h"

#include "settings/appsettings.h"

#include <QSettings>
#include <QWidget>

namespace
{

// The language of a settings file that names none, until the pilot chooses one.
const QLatin1String NoLanguage("??");

} // namespace

WindowSettings::WindowSettings()
{
    const QSettings settings(AppSettings::FilePath(), QSettings::IniFormat);
    // Null when the file lacks the key, so that close writes it.
    myStoredDirectory = settings.value(QStringLiteral("Global/Directory")).toString();
    myStoredLanguage = settings.value(QStringLiteral("Global/Language")).toString();
    myExpertMode = settings.value(QStringLiteral("ExpertMode/ExpertMode"), false).toBool();
    // A hand-edited Directory that QSettings cannot read as one text starts where "." does.
    myDirectory = myStoredDirectory.isEmpty() ? QStringLiteral(".") : myStoredDirectory;
    myLanguage =
        settings.contains(QStringLiteral("Global/Language")) ? myStoredLanguage : NoLanguage;
}

void WindowSettings::StoreDirectory(const QString &theDirectory)
{
    myDirectory = theDirectory;
    Store("Directory", myDirectory, myStoredDirectory);
}

bool WindowSettings::HasLanguage() const
{
    return myLanguage != NoLanguage;
}

void WindowSettings::StoreLanguage(const QString &theLanguage)
{
    myLanguage = theLanguage;
    Store("Language", myLanguage, myStoredLanguage);
}

void WindowSettings::StoreChanged()
{
    if (myDirectory != myStoredDirectory) {
        Store("Directory", myDirectory, myStoredDirectory);
    }
    if (myLanguage != myStoredLanguage) {
        Store("Language", myLanguage, myStoredLanguage);
    }
}

void WindowSettings::RestoreGeometry(QWidget &theWindow)
{
    theWindow.restoreGeometry(QSettings(AppSettings::FilePath(), QSettings::IniFormat)
                                  .value(QStringLiteral("Window/Geometry"))
                                  .toByteArray());
}

void WindowSettings::StoreGeometry(const QWidget &theWindow)
{
    QSettings settings(AppSettings::FilePath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Window/Geometry"), theWindow.saveGeometry());
}

void WindowSettings::Store(const char *theKey, const QString &theValue, QString &theStored)
{
    QSettings settings(AppSettings::FilePath(), QSettings::IniFormat);
    const QString key = QStringLiteral("Global/%1").arg(QLatin1String(theKey));
    // The file as it is now, which another window may have changed: a rewrite (and its flush)
    // only where it differs.
    if (settings.value(key).toString() != theValue || !settings.contains(key)) {
        settings.setValue(key, theValue);
        settings.sync();
    }
    theStored = theValue;
}
