#include "settings/languagecatalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace
{

bool LoadFromFirst(QTranslator &theCatalogue, const QString &theName, const QStringList &theFolders)
{
    for (const QString &folder : theFolders) {
        if (theCatalogue.load(theName, folder)) {
            return true;
        }
    }
    return false;
}

} // namespace

QStringList LanguageCatalogues::ProgramFolders(const QString &theProgramDir)
{
    return {theProgramDir, InstalledFolder(theProgramDir)};
}

QString LanguageCatalogues::InstalledFolder(const QString &theProgramDir)
{
    return theProgramDir + QStringLiteral("/../share/celvariconfig/translations");
}

QStringList LanguageCatalogues::QtFolders(const QString &theProgramDir)
{
    return QStringList(QLibraryInfo::path(QLibraryInfo::TranslationsPath)) +
           ProgramFolders(theProgramDir);
}

void LanguageCatalogues::Install(const QString &theLanguage, QTranslator &theProgramCatalogue,
                                 QObject *theOwner)
{
    const QString programDir = QCoreApplication::applicationDirPath();
    // Installed first, so that the program's own catalogue, installed after it, is asked first.
    auto *qtCatalogue = new QTranslator(theOwner);
    if (LoadFromFirst(*qtCatalogue, QStringLiteral("qtbase_%1").arg(theLanguage),
                      QtFolders(programDir))) {
        QCoreApplication::installTranslator(qtCatalogue);
    } else {
        delete qtCatalogue;
    }

    // A missing catalogue leaves the texts in English; nothing to report.
    (void)LoadFromFirst(theProgramCatalogue, QStringLiteral("CelvariConfig_%1").arg(theLanguage),
                        ProgramFolders(programDir));
    QCoreApplication::installTranslator(&theProgramCatalogue);
}
