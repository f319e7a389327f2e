#include "app/recentfiles.h"

#include "settings/appsettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace
{

const QLatin1String RecentKey("Recent/Files");

} // namespace

RecentFiles::RecentFiles(QMenu &theMenu) : QObject(&theMenu), myMenu(theMenu)
{
    connect(&myMenu, &QMenu::aboutToShow, this, &RecentFiles::FillMenu);
    FillMenu();
}

QStringList RecentFiles::Files() const
{
    // Read each time: another window of the editor may have opened a file meanwhile.
    return QSettings(AppSettings::FilePath(), QSettings::IniFormat)
        .value(RecentKey)
        .toStringList()
        .mid(0, MaxCount);
}

void RecentFiles::Add(const QString &theFileName)
{
    const QString fileName = QDir::toNativeSeparators(QFileInfo(theFileName).absoluteFilePath());
    QStringList files = Files();
    files.removeAll(fileName);
    files.prepend(fileName);
    QSettings settings(AppSettings::FilePath(), QSettings::IniFormat);
    settings.setValue(RecentKey, files.mid(0, MaxCount));
    settings.sync();
    FillMenu();
}

void RecentFiles::FillMenu()
{
    myMenu.clear();
    const QStringList files = Files();
    for (int index = 0; index < files.size(); ++index) {
        const QString &fileName = files.at(index);
        const QFileInfo file(fileName);
        QString shown =
            QStringLiteral("%1  %2").arg(file.fileName(), QDir::toNativeSeparators(file.path()));
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *action = myMenu.addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(shown));
        // A card that is not in the drive: there, but not to be chosen.
        action->setEnabled(file.isFile());
        connect(action, &QAction::triggered, this, [this, fileName] { emit FileChosen(fileName); });
    }
    myMenu.setEnabled(!files.isEmpty());
}
